/*
 * Carries out script commands on a running engine: device and settings changes, scene loads,
 * simulated input, and printed reports on scenes, texts and fields. A row of the table near the
 * end ties a command's words to a handler, which gets the Harness and the parsed ScriptArgs. Bad
 * arguments end in a ScriptError with a readable message, and results go out through
 * Harness::Line. What one command leaves for the next lives in the engine or the modules called,
 * not here. Some handlers run a frame themselves and others leave that to a later command, so the
 * order in a script matters.
 */
#include <cfloat>
#include <climits>
#include <cmath>

#include "app/AdsFill.h"
#include "app/Backends.h"
#include "app/GameServices.h"
#include "app/Harness.h"
#include "app/HarnessCommand.h"
#include "app/LayoutCheck.h"
#include "app/StoryCommands.h"
#include "app/StoryReload.h"
#include "app/UiAccess.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/Utf8.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentPath.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "toolkit/Flowchart.h"

namespace {

// At the default frame duration of 1/60 second this is ten seconds. The usage text of wait states
// the number too, so both must change together.
constexpr int64_t kDefaultWaitFrames = 600;
constexpr int64_t kMaxDragSteps = 10'000;
/// Pixels; far beyond any screen, short of float trouble.
constexpr double kMaxDragDistance = 1e6;
// The usage text of seconds states this limit as well.
constexpr double kMaxSeconds = 3600;
// Seconds divides by the frame duration and loops until time has advanced, so the lower limit must
// stay above zero.
constexpr double kMinFrameDuration = 1e-4, kMaxFrameDuration = 10;

// Keeps a printed text on one output line: a line break becomes a backslash and an n, so a label
// with A above B prints as A\nB.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// The match is exact, so Space with a capital is unknown. A name missing here gives nullopt, which
// the key command turns into an error; a key added here also belongs in the usage text of key.
std::optional<engine::Key> KeyNamed(const std::string& name) {
    static const std::pair<const char*, engine::Key> kKeys[] = {
        {"space", engine::Key::Space}, {"return", engine::Key::Return},       {"escape", engine::Key::Escape},
        {"left", engine::Key::Left},   {"right", engine::Key::Right},         {"up", engine::Key::Up},
        {"down", engine::Key::Down},   {"backspace", engine::Key::Backspace}, {"tab", engine::Key::Tab},
        {"v", engine::Key::V}};
    for (auto& [n, k] : kKeys)
        if (name == n)
            return k;
    return std::nullopt;
}

// A text that is not UTF-8 (a story or another program may hold one) is shown with U+FFFD, not refused.
std::string Dumped(const nlohmann::json& j, int indent = -1) {
    // An indent of -1 puts the whole value on one line, while PrintTree passes 2 for a readable
    // block. The library's default handler would throw at the first bad byte.
    return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Builds the JSON of one object and calls itself for the children, so the result nests as deep as
// the scene does. An inactive object is not filtered out here but marked by its active entry.
nlohmann::json TreeOf(const engine::SceneObject& o) {
    nlohmann::json j;
    j["name"] = o.name;
    j["active"] = o.ActiveSelf();
    engine::Vec3 p = o.GetTransform().Position();
    j["position"] = {p.x, p.y, p.z};
    nlohmann::json components = nlohmann::json::array();
    for (auto& c : o.Components()) {
        nlohmann::json cj;
        cj["type"] = c->Type().name;
        // The field writers take the untyped pointer that the type's own fromObject yields, not
        // the Component pointer, so both must come from the same type.
        void* self = c->Type().fromObject(c.get());
        for (auto& f : c->Type().fields)
            cj[f.name] = f.write(self);
        components.push_back(std::move(cj));
    }
    j["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (size_t i = 0; i < o.ChildCount(); ++i)
        children.push_back(TreeOf(*o.Child(i)));
    j["children"] = std::move(children);
    return j;
}

// Splits at the first dot: Door.open.now gives Door and open.now. Either part may come back empty,
// since just the dot is required. Without a dot, the error shows the form the caller expected.
std::pair<std::string, std::string> TypeAndMember(const std::string& spec, const char* expected) {
    size_t dot = spec.find('.');
    if (dot == std::string::npos)
        throw ScriptError{std::string("expected ") + expected};
    return {spec.substr(0, dot), spec.substr(dot + 1)};
}

void DeviceLanguage(Harness& h, const ScriptArgs& a) {
    // A name that LanguageFromName does not know is no error here; the device language is then set
    // to Unknown.
    auto lang = engine::LanguageFromName(a.Word(0));
    h.GetEngine().GetDevice().SetLanguage(lang.value_or(engine::SystemLanguage::Unknown));
}

void DeviceDate(Harness& h, const ScriptArgs& a) {
    // A date with a time holds a space, so the rest of the line is passed on and not just the
    // first word.
    if (!h.GetEngine().GetDevice().SetDate(a.Rest(0)))
        throw ScriptError{"bad date, expected YYYY-MM-DD HH:MM: " + a.Rest(0)};
}

void DeviceSeed(Harness& h, const ScriptArgs& a) {
    // The number is read as a signed 64-bit value, so the range ends at INT64_MAX, and starting at
    // 0 means the cast to unsigned cannot change it.
    h.GetEngine().GetDevice().Seed(static_cast<uint64_t>(a.Whole(0, "the seed", 0, INT64_MAX)));
}

void DeviceBackground(Harness& h, const ScriptArgs&) {
    h.GetEngine().GetInput().Inject({.kind = engine::InputEvent::Kind::Background});
    h.Frames(1);
}

void Store(Harness& h, const ScriptArgs& a) {
    if (a.Word(0) != "google" && a.Word(0) != "other")
        throw ScriptError{"store is google or other"};
    h.GetEngine().GetDevice().SetStore(a.Word(0));
}

void AdsFill(Harness&, const ScriptArgs& a) {
    // The rate is a share, so 0.25 stands for a quarter of the loads.
    SetAdsFill(static_cast<float>(a.Number(0, "the fill rate", 0, 1)));
}

void SettingsSet(Harness& h, const ScriptArgs& a) {
    engine::Settings& s = h.GetEngine().GetSettings();
    const std::string& key = a.Word(0);
    const std::string& kind = a.Word(1);
    // The kind must be spelled out because a value such as 5 could be meant as an int, a float or
    // a string. The INT_MIN and INT_MAX limits make the cast to int lossless, and a string takes
    // the rest of the line, so it may hold spaces.
    if (kind == "int")
        s.SetInt(key, static_cast<int>(a.Whole(2, "the value", INT_MIN, INT_MAX)));
    else if (kind == "float")
        s.SetFloat(key, a.Float(2, "the value"));
    else if (kind == "string")
        s.SetString(key, a.Rest(2));
    else
        throw ScriptError{"settings set KEY int|float|string VALUE"};
}

void SettingsDelete(Harness& h, const ScriptArgs& a) {
    h.GetEngine().GetSettings().DeleteKey(a.Word(0));
}

// A target that parses as a whole number is a build index, so 2 means the third scene of the build
// list; anything else is a scene name. Both forms are checked against the build list before the
// load, so a mistyped target throws and no load is asked for.
void LoadScene(Harness& h, const std::string& target) {
    engine::SceneManager& scenes = h.GetEngine().GetScenes();
    int64_t index = 0;
    if (ScriptArgs::ParseWhole(target, index)) {
        // The comparison is made in 64 bits, ahead of the cast to int: 4294967296 is refused here,
        // while casting first could have turned it into 0.
        if (index < 0 || index >= static_cast<int64_t>(scenes.BuildList().size()))
            throw ScriptError{"no scene at build index " + target};
        scenes.LoadScene(static_cast<int>(index));
    } else {
        if (scenes.BuildIndexOf(target) < 0)
            throw ScriptError{"no scene named " + target + " in the build list"};
        scenes.LoadScene(target);
    }
    h.Frames(1);
}

void Start(Harness& h, const ScriptArgs&) {
    // The text 0 takes the index path of LoadScene, so an empty build list ends in its error about
    // the build index.
    LoadScene(h, "0");
}

void Load(Harness& h, const ScriptArgs& a) {
    LoadScene(h, a.Rest(0));
}

void Frames(Harness& h, const ScriptArgs& a) {
    h.Frames(a.Whole(0, "frames", 0, Harness::kMaxFrames));
}

// Runs whole frames until unscaled time has moved on far enough, so a paused game does not hold it
// up. With frames of 0.5 seconds, a request for 1.2 seconds takes three frames and ends at 1.5.
void Seconds(Harness& h, const ScriptArgs& a) {
    engine::Engine& e = h.GetEngine();
    double seconds = a.Number(0, "seconds", 0, kMaxSeconds);
    // The number of frames is limited as well as the time, because short frames multiply it: 3600
    // seconds at 0.0001 each would be 36 million frames.
    if (seconds / e.Options().frameDuration > static_cast<double>(Harness::kMaxFrames))
        throw ScriptError{"seconds " + a.Word(0) + " would run more than " +
                          std::to_string(Harness::kMaxFrames) + " frames"};
    // The microsecond taken off absorbs rounding in the summed frame times. Without it, a sum
    // landing just below the target would cost one more frame.
    double target = e.UnscaledNow() + seconds - 1e-6;
    // The quit test lets a game that ends itself stop the loop before the target time.
    while (e.UnscaledNow() < target && !e.QuitRequested())
        e.Frame();
}

void FrameDuration(Harness& h, const ScriptArgs& a) {
    h.GetEngine().SetFrameDuration(
        static_cast<float>(a.Number(0, "dt", kMinFrameDuration, kMaxFrameDuration)));
}

// The object's name is a single word here, because the second word is the frame limit; Click and
// Load take the rest of the line instead.
void Wait(Harness& h, const ScriptArgs& a) {
    int64_t limit = a.Count() > 1 ? a.Whole(1, "frames", 1, Harness::kMaxFrames) : kDefaultWaitFrames;
    // The search comes before the frame, so an object that is already there costs no frame. With a
    // limit of 3 there are four searches and three frames: at i = 3 the last search has failed and
    // the error is thrown.
    for (int64_t i = 0; !h.GetEngine().GetScenes().Find(a.Word(0)); ++i) {
        if (i == limit)
            throw ScriptError{"no active object named " + a.Word(0) + " after " + std::to_string(limit) +
                              " frames"};
        h.Frames(1);
    }
}

void Click(Harness& h, const ScriptArgs& a) {
    h.Click(a.Rest(0));
}

// The index tells where the optional step count stands: 3 for drag, after NAME DX DY, and 2 for
// dragto, after NAME TARGET. The usage text of drag repeats the default of 10.
int64_t DragSteps(const ScriptArgs& a, size_t i) {
    return a.Count() > i ? a.Whole(i, "steps", 1, kMaxDragSteps) : 10;
}

void Drag(Harness& h, const ScriptArgs& a) {
    auto dx = static_cast<float>(a.Number(1, "dx", -kMaxDragDistance, kMaxDragDistance));
    auto dy = static_cast<float>(a.Number(2, "dy", -kMaxDragDistance, kMaxDragDistance));
    int64_t steps = DragSteps(a, 3);
    h.Drag(h.Object(a.Word(0)), dx, dy, steps);
}

void DragTo(Harness& h, const ScriptArgs& a) {
    int64_t steps = DragSteps(a, 2);
    engine::SceneObject& from = h.Object(a.Word(0));
    // Both points are taken before the drag moves anything, and their difference is the way to go:
    // from (100, 300) to (250, 200) gives 150 and -100.
    auto start = ScreenPointOf(h.GetEngine(), from);
    auto end = ScreenPointOf(h.GetEngine(), h.Object(a.Word(1)));
    // Either object may lack a screen point, and then there is no distance to drag.
    if (!start || !end)
        throw ScriptError{"no place on screen"};
    h.Drag(from, end->x - start->x, end->y - start->y, steps);
}

void Type(Harness& h, const ScriptArgs& a) {
    // The text is the rest of the line, so it may hold spaces. A false result is reported as a
    // missing input field, and then no frame runs.
    if (!TypeInto(h.GetEngine(), h.Object(a.Word(0)), a.Rest(1)))
        throw ScriptError{a.Word(0) + " has no input field"};
    h.Frames(1);
}

void Key(Harness& h, const ScriptArgs& a) {
    auto key = KeyNamed(a.Word(0));
    if (!key)
        throw ScriptError{"unknown key " + a.Word(0)};
    engine::Input& input = h.GetEngine().GetInput();
    // Down and up are injected together and no frame runs here, so a script needs a later command
    // that runs frames for the game to act on the key.
    input.Inject({.kind = engine::InputEvent::Kind::KeyDown, .key = *key});
    input.Inject({.kind = engine::InputEvent::Kind::KeyUp, .key = *key});
}

// Turns the words after TYPE.METHOD into the kind of Value the method declares. The numbers stand
// for none, bool, int, float and string in that order, and any other number for a scene object
// found by name. The casts and comparisons matter, since they decide which type the Value holds.
engine::Value CallArgument(Harness& h, const engine::MethodInfo& m, const ScriptArgs& a) {
    const std::string& argument = a.Word(1);
    switch (m.argument) {
        case 0:
            return {};
        case 1:
            if (argument != "true" && argument != "false")
                throw ScriptError{"expected true or false"};
            return argument == "true";
        case 2:
            return static_cast<int>(a.Whole(1, "the argument", INT_MIN, INT_MAX));
        case 3:
            return a.Float(1, "the argument");
        case 4:
            return a.Rest(1);
        default:
            return engine::Ref<engine::SceneObject>(&h.Object(argument));
    }
}

void Call(Harness& h, const ScriptArgs& a) {
    auto [type, method] = TypeAndMember(a.Word(0), "TYPE.METHOD");
    engine::Component* c = h.FirstComponent(type, "");
    const engine::MethodInfo* m = c->Type().FindMethod(method);
    if (!m)
        throw ScriptError{c->Type().name + " has no method " + method};
    engine::Value arg = CallArgument(h, *m, a);
    engine::Value result;
    engine::InvokeMethod(*c, c->Type(), m->name, arg, &result);
    // Index 0 is the empty Value, as CallArgument returns for a method without an argument, so a
    // method that yields nothing prints no result line.
    if (result.index() != 0)
        h.Line("result " + a.Word(0) + " = " + engine::ToString(result));
}

void Screenshot(Harness& h, const ScriptArgs& a) {
    const std::filesystem::path& folder = h.Options().screenshots;
    if (folder.empty())
        throw ScriptError{"screenshot needs --screenshots DIR"};
    // The result is empty when the name would lead out of the folder, and the command then stops
    // before any folder is made.
    auto file = engine::PathInside(folder, a.Rest(0));
    if (!file)
        throw ScriptError{"screenshot FILE must stay inside the screenshots folder"};
    // FILE may name subfolders, such as menu/first.png, and they must exist before the backend
    // writes the picture.
    std::filesystem::create_directories(file->parent_path());
    std::string error;
    if (!h.GetEngine().GetBackend().Screenshot(*file, error))
        throw ScriptError{error};
    h.Line("screenshot " + file->string());
}

void PrintSettings(Harness& h, const ScriptArgs&) {
    for (auto& e : h.GetEngine().GetSettings().All())
        h.Line("setting " + e.key + " " + engine::Settings::KindName(e.kind) + " " + e.value);
}

void PrintScenes(Harness& h, const ScriptArgs&) {
    engine::SceneManager& scenes = h.GetEngine().GetScenes();
    engine::Scene* active = scenes.ActiveScene();
    // The active scene is recognised by its address, so two loaded scenes with the same name are
    // still told apart.
    for (engine::Scene* s : scenes.LoadedScenes())
        h.Line("scene " + s->Name() + " index=" + std::to_string(s->BuildIndex()) +
               " active=" + (s == active ? "yes" : "no"));
}

void PrintSelected(Harness& h, const ScriptArgs&) {
    h.Line("selected " + SelectedName(h.GetEngine()));
    h.Line("first-selected " + FirstSelectedName(h.GetEngine()));
}

void PrintTree(Harness& h, const ScriptArgs& a) {
    // With NAME, a single object replaces this array. Without it, the output is an array of root
    // objects: those of the loaded scenes first, then those of the kept scene.
    nlohmann::json j = nlohmann::json::array();
    if (a.Count() > 0) {
        j = TreeOf(h.Object(a.Rest(0)));
    } else {
        engine::SceneManager& scenes = h.GetEngine().GetScenes();
        for (engine::Scene* s : scenes.LoadedScenes())
            for (auto& root : s->Roots())
                j.push_back(TreeOf(*root));
        for (auto& root : scenes.KeptScene().Roots())
            j.push_back(TreeOf(*root));
    }
    h.Line(Dumped(j, 2));
}

void PrintText(Harness& h, const ScriptArgs& a) {
    // A button's label sits on a child, so the first display below NAME counts when NAME has none.
    std::string name = a.Rest(0), shown;
    // The callback cannot end the walk, so this flag makes the rest of it do nothing. It also
    // settles the choice on one object: Text is tried before RichText, and RichText before
    // InputField.
    bool found = false;
    h.Object(name).Visit(
        [&](const engine::SceneObject& o) {
            for (const char* display : {"Text", "RichText", "InputField"}) {
                const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(display);
                if (found || !type)
                    continue;
                for (auto& c : o.Components()) {
                    if (!type->isInstance(c.get()))
                        continue;
                    nlohmann::json v = type->FindField("text")->write(type->fromObject(c.get()));
                    // A string is printed bare, with bad UTF-8 repaired; a value of another kind
                    // is printed as JSON.
                    shown = v.is_string() ? engine::utf8::Repaired(v.get<std::string>()) : Dumped(v);
                    found = true;
                    break;
                }
            }
        },
        false);
    if (!found)
        throw ScriptError{name + " has no text display"};
    h.Line("text " + name + " = " + Escape(shown));
}

void PrintField(Harness& h, const ScriptArgs& a) {
    auto [type, field] = TypeAndMember(a.Word(0), "TYPE.FIELD");
    engine::Component* c = h.FirstComponent(type, a.Rest(1));
    const engine::FieldInfo* f = c->Type().FindField(field);
    if (!f)
        throw ScriptError{c->Type().name + " has no field " + field};
    // The value is printed as JSON, so a string keeps its quotes here, unlike in print text.
    h.Line("field " + a.Word(0) + " = " + Dumped(f->write(c->Type().fromObject(c))));
}

void Screen(Harness& h, const ScriptArgs& a) {
    // The cast tells which backend is running: the size can be set on the null backend, and for
    // another one the pointer is null and the command throws.
    auto* null = dynamic_cast<engine::NullBackend*>(&h.GetEngine().GetBackend());
    if (!null)
        throw ScriptError{"screen works without --screenshots; drawn runs take --window WxH"};
    int width = 0, height = 0;
    if (!ParseWindowSize(a.Word(0), width, height))
        throw ScriptError{"screen needs WxH, for example 720x1560"};
    null->SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

void CheckLayoutNow(Harness& h, const ScriptArgs&) {
    LayoutReport report = CheckLayout(h.GetEngine());
    // Problems are printed and not thrown, so the script goes on after them. The ok line with its
    // counts appears just when there are none.
    for (const std::string& p : report.problems)
        h.Line("layout: " + p);
    if (report.problems.empty())
        h.Line("layout ok: " + std::to_string(report.controls) + " controls, " +
               std::to_string(report.pieces) + " pieces");
}

void Reload(Harness& h, const ScriptArgs&) {
    engine::Engine& e = h.GetEngine();
    auto flowcharts = e.GetScenes().FindObjectsOfType<toolkit::Flowchart>(true);
    if (flowcharts.empty())
        throw ScriptError{"no flowchart is loaded"};
    // All flowcharts are read again before the single frame below, so that frame meets the new
    // stories together.
    for (toolkit::Flowchart* f : flowcharts)
        h.Line("reload " + ReloadStory(*f, e.GetAssets(), e.GetSettings()).said);
    h.Frames(1);
}

void Quit(Harness& h, const ScriptArgs&) {
    h.Quit();
}

// One row per command; the usage lists them in this order.
constexpr HarnessCommand kCommands[] = {
    {"device language", "NAME", "the device language by its English name (Thai, French...)", DeviceLanguage},
    {"device date", "YYYY-MM-DD [HH:MM]", "the local date and time", DeviceDate},
    {"device seed", "N", "repeatable random numbers from now on", DeviceSeed},
    {"device background", "", "the app goes to the background, then a frame runs", DeviceBackground},
    {"store", "google|other", "the build's store", Store},
    {"ads fill", "0..1", "the share of advert loads that are filled", AdsFill},
    {"signin", "ok|fail|never", "how sign-ins to the game service end from now on", SignInCommand},
    {"report", "ACHIEVEMENT [PERCENT]", "report progress (default 100) through the social platform",
     ReportProgressCommand},
    {"settings set", "KEY int|float|string VALUE", "store a setting", SettingsSet},
    {"settings delete", "KEY", "remove a setting", SettingsDelete},
    {"start", "", "load the first scene of the build list and run a frame", Start},
    {"load", "NAME|INDEX", "load a scene and run a frame", Load},
    {"frames", "N", "run N frames", Frames},
    {"seconds", "S",
     "run frames until S seconds have passed, also while game time stands still (at most 3600)", Seconds},
    {"dt", "SECONDS", "the duration of each frame from now on (default 1/60)", FrameDuration},
    {"wait", "NAME [MAXFRAMES]", "run frames until an active object NAME exists (default 600)", Wait},
    {"click", "NAME", "press and release on the object, then run a frame", Click},
    {"drag", "NAME DX DY [STEPS]", "drag the object by DX, DY pixels in STEPS frames (default 10)", Drag},
    {"dragto", "NAME TARGET [STEPS]", "drag the object onto another", DragTo},
    {"type", "NAME [TEXT]", "type into the input field on the object and end the edit", Type},
    {"key", "KEY", "press a key: space return escape left right up down backspace tab v", Key},
    {"wheel", "N", "turn the mouse wheel N notches (-20..20), positive away from the player", Wheel},
    {"call", "TYPE.METHOD [ARG]", "call a public method of the first active component of TYPE", Call},
    {"screenshot", "FILE", "draw the frame to FILE, inside the --screenshots folder", Screenshot},
    {"print settings", "", "every stored setting", PrintSettings},
    {"print achievements", "", "each achievement, locked or unlocked, from the game service's store",
     PrintAchievements},
    {"print scenes", "", "the loaded scenes", PrintScenes},
    {"print selected", "", "the selected and first-selected UI objects", PrintSelected},
    {"print tree", "[NAME]", "the object tree (of one object) as JSON", PrintTree},
    {"print text", "NAME", "the text shown on the object or below it", PrintText},
    {"print field", "TYPE.FIELD [NAME]", "a field of the first active component of TYPE", PrintField},
    {"advance", "", "tap the dialogue: complete the line being written, else go on", Advance},
    {"choose", "N", "take choice N (from 1) of the menu shown", Choose},
    {"read", "[LINES]",
     "tap through the lines until a choice, an input or a quiet story (at most LINES lines)", Read},
    {"print variables", "[FLOWCHART]", "the story variables, sorted: variable NAME TYPE VALUE",
     PrintVariables},
    {"print flowchart", "", "the block and item number where each flowchart stands", PrintFlowchart},
    {"print history", "", "the lines and choices of the history backlog, oldest first", PrintHistory},
    {"print state", "",
     "the story's state: where each block stands, how many lines it can step back, the counts of lines shown "
     "and choices taken, who is on stage, the music",
     PrintState},
    {"rollback", "N", "step the story back N lines (1..100), to that line's state and stage", Rollback},
    {"screen", "WxH", "the screen size of an undrawn run; scenes loaded later fit it", Screen},
    {"check layout", "", "controls and resting pieces that leave the screen or lie on each other",
     CheckLayoutNow},
    {"reload", "",
     "read the loaded flowcharts' story files again and go on at the same block and line (live preview)",
     Reload},
    {"quit", "", "end the run", Quit},
};

}  // namespace

// The span points into the constant table above, which lasts for the whole run, so a caller may
// keep it.
std::span<const HarnessCommand> HarnessCommands() {
    return kCommands;
}
