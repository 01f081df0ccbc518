/*
 * Turns scene and template JSON into trees of SceneObjects, gathering faults in the data as
 * one-line messages so that the rest can still be built. ParseJson limits the nesting before
 * anything walks the tree; Build then makes an object, its components and, by recursion, its
 * children. References wait in the list filled by Defer until Resolve runs, because FindObject can
 * search only a finished tree. A nested template gets its own builder in BuildTemplate, so its
 * references are resolved within its copy before that copy joins the outer tree.
 */
#include "engine/scene/SceneFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

// The parts one after the other, in one string grown in place.
template <class... Parts>
std::string Joined(const Parts&... parts) {
    std::string joined;
    ((joined += parts), ...);
    return joined;
}

}  // namespace

SceneBuilder::SceneBuilder(std::string file, const Scene* scene, Assets& assets)
    : file_(std::move(file)), scene_(scene), assets_(assets) {}

// An empty place is left out together with its colon, as for a root object whose data is not a
// JSON object: "file: reason".
void SceneBuilder::Error(const std::string& place, const std::string& reason) {
    errors_.push_back(file_ + ": " + (place.empty() ? "" : place + ": ") + reason);
}

// Counts each entry as one without checking that it can be built, and a template reference as one
// however many objects the template holds. Build raises built_ by the same rule, so the two
// numbers can be compared for progress; entries that fail leave Built() lower.
size_t SceneBuilder::CountObjects(const nlohmann::json& object) {
    size_t n = 1;
    if (object.is_object() && object.contains("children") && object["children"].is_array())
        for (auto& c : object["children"])
            n += CountObjects(c);
    return n;
}

bool SceneBuilder::ReadJson(const std::filesystem::path& file, const std::string& shownName,
                            nlohmann::json& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = shownName + ": cannot be read";
        return false;
    }
    // An empty file gives an empty text, which ParseJson then refuses as invalid JSON.
    std::stringstream text;
    text << in.rdbuf();
    return ParseJson(text.str(), shownName, out, error);
}

namespace {

// The line where the nesting first goes deeper than the limit, or 0; strings are skipped.
size_t LineTooDeep(std::string_view text, int limit) {
    int depth = 0;
    size_t line = 1;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\n')
            ++line;
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return line;
        } else if (c == ']' || c == '}') {
            // Unbalanced closing brackets may take the depth below zero; reporting them is left to
            // the parser.
            --depth;
        }
    }
    return 0;
}

// Finds why text is not JSON, and where, without an exception: the reader's own reasons, and numbers beyond
// the range of a double, which the reader reports without a place.
class FirstError : public nlohmann::json_sax<nlohmann::json> {
  public:
    // Keeps a view, not a copy: the text must outlive this object.
    explicit FirstError(std::string_view text) : text_(text) {}
    const std::string& Reason() const { return reason_; }

    // The value callbacks return true to keep the parser going until it meets the first error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception& e) override {
        std::string what = e.what();
        // Syntax errors already carry "at line N, column M", so the message is kept from there on
        // and the library's prefix is dropped.
        if (auto at = what.find("at line"); at != std::string::npos) {
            reason_ = what.substr(at);
            return false;
        }
        // Otherwise the place is worked out from the position, capped at the end of the text. For
        // "ab\ncd" and position 5, one line break comes before it, so the line is 2, and the
        // column is 5 - 3 = 2.
        std::string_view before = text_.substr(0, std::min(position, text_.size()));
        size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
        size_t lineStart = before.rfind('\n');
        size_t column = before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
        auto bracket = what.find("] ");
        reason_ = "at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                  (bracket == std::string::npos ? what : what.substr(bracket + 2));
        // Returning false ends the parse, so the first reason is the one kept.
        return false;
    }

  private:
    std::string_view text_;
    std::string reason_;
};

}  // namespace

// The depth check has to come first, since code that later walks the parsed tree, such as
// CountObjects and Build, recurses once per level.
bool SceneBuilder::ParseJson(std::string_view text, const std::string& shownName, nlohmann::json& out,
                             std::string& error) {
    if (size_t line = LineTooDeep(text, kMaxJsonDepth)) {
        error = shownName + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels at line " +
                std::to_string(line);
        return false;
    }
    // With exceptions turned off, a failed parse gives a discarded value instead of throwing. The
    // second pass with FirstError runs only then, so valid files are parsed once.
    out = nlohmann::json::parse(text, nullptr, false);
    if (!out.is_discarded())
        return true;
    FirstError first(text);
    nlohmann::json::sax_parse(text, &first);
    error = shownName + ": " + first.Reason();
    return false;
}

// Returns null when the data is not an object or its template cannot be had; other faults are
// recorded and the object is still returned. A faulty name is reported under the parent's place,
// because the object's own place is made from that name.
std::unique_ptr<SceneObject> SceneBuilder::Build(const nlohmann::json& data, const std::string& parentPlace) {
    if (!data.is_object()) {
        Error(parentPlace, "an object must be a JSON object");
        return nullptr;
    }
    std::string name = "Object";
    if (data.contains("name")) {
        if (data["name"].is_string())
            name = data["name"].get<std::string>();
        else
            Error(parentPlace, "name: expected a text");
    }
    std::string place = parentPlace.empty() ? name : parentPlace + "/" + name;
    std::unique_ptr<SceneObject> o;

    if (data.contains("template")) {
        std::string err;
        auto asset =
            data["template"].is_string() ? LoadAsset(data["template"].get<std::string>(), err) : nullptr;
        // The cast gives null for a missing asset as well as for one of another kind, so one test
        // covers both. An empty err means that the loader gave no reason, and the general message
        // is used.
        auto* t = dynamic_cast<Template*>(asset.get());
        if (!t) {
            Error(place, err.empty() ? "\"template\" must name a template file" : err);
            return nullptr;
        }
        o = BuildTemplate(*t, assets_);
        if (!o) {
            Error(place, "template \"" + t->path + "\" cannot be built");
            return nullptr;
        }
        // Without a name in the data, the copy keeps the name of the template's root.
        if (data.contains("name"))
            o->name = name;
    } else {
        o = std::make_unique<SceneObject>(name);
    }
    // Counts once for a template too: the objects inside it are counted by the builder that
    // BuildTemplate makes.
    ++built_;

    static const char* kKnown[] = {"name",  "active",     "position", "rotation",
                                   "scale", "components", "children", "template"};
    for (auto& [key, value] : data.items()) {
        bool known = false;
        for (const char* k : kKnown)
            known = known || key == k;
        if (!known)
            Error(place, "unknown key \"" + key + "\"");
    }

    // A missing key leaves the target as it is, so a template's own position, rotation or scale
    // stands unless the data sets it.
    auto readInto = [&](const char* key, auto& target) {
        if (!data.contains(key))
            return;
        std::string err = FieldCodec<std::decay_t<decltype(target)>>::Read(data[key], target, *this);
        if (!err.empty())
            Error(place, std::string(key) + ": " + err);
    };
    bool active = true;
    readInto("active", active);
    readInto("position", o->GetTransform().localPosition);
    readInto("rotation", o->GetTransform().localRotation);
    readInto("scale", o->GetTransform().localScale);
    o->SetActive(active);

    if (data.contains("components"))
        BuildComponents(*o, data["components"], place);
    if (data.contains("children")) {
        if (!data["children"].is_array()) {
            Error(place, "children: expected a list");
        } else {
            for (auto& child : data["children"]) {
                // A child that cannot be built is left out with its subtree, and its siblings are
                // still built.
                auto c = Build(child, place);
                if (c)
                    o->AddChild(std::move(c));
            }
        }
    }
    return o;
}

void SceneBuilder::BuildComponents(SceneObject& o, const nlohmann::json& list, const std::string& place) {
    if (!list.is_array()) {
        Error(place, "components: expected a list");
        return;
    }
    for (auto& data : list) {
        if (!data.is_object() || !data.contains("type") || !data["type"].is_string()) {
            Error(place, "a component needs a \"type\"");
            continue;
        }
        std::string typeName = data["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Get().Find(typeName);
        // A type registered without a way to create it gets the same message as an unknown one.
        if (!type || type->kind != TypeKind::Component || !type->createComponent) {
            Error(place, "unknown component type \"" + typeName + "\"");
            continue;
        }
        Component* c = o.AddComponent(*type);
        // Field readers take an untyped pointer, so the component is first converted to the
        // address its own type expects.
        void* self = type->fromObject(c);
        for (auto& [key, value] : data.items()) {
            if (key == "type")
                continue;
            const FieldInfo* field = type->FindField(key);
            if (!field) {
                Error(place, Joined(typeName, ": unknown field \"", key, "\""));
                continue;
            }
            // Set before the field is read so that Defer can store it with a fixup. A reference
            // that fails much later is then still reported as, say, "Root/Door: Hinge.target".
            currentPlace_ = Joined(place, ": ", typeName, ".", key);
            std::string err = ReadField(*field, self, value);
            if (!err.empty())
                Error(place, Joined(typeName, ".", key, ": ", err));
        }
        currentPlace_.clear();
    }
}

std::string SceneBuilder::ReadField(const FieldInfo& field, void* self, const nlohmann::json& value) {
    // A codec that meets a value of another type than it expects is a fault of the data, told like the rest.
    try {
        // Only the JSON library's exceptions become a message; others pass through to the caller.
        return field.read(self, value, *this);
    } catch (const nlohmann::json::exception&) {
        return "a value of the wrong type";
    }
}

void SceneBuilder::Defer(std::function<std::string()> fixup) {
    fixups_.emplace_back(currentPlace_, std::move(fixup));
}

// The list is moved out before the loop, so a fixup that calls Defer does not change the vector
// being walked; what it adds waits for another Resolve. A moved-from vector has no specified
// content, hence the clear.
void SceneBuilder::Resolve() {
    auto fixups = std::move(fixups_);
    fixups_.clear();
    for (auto& [place, fixup] : fixups) {
        std::string err = fixup();
        if (!err.empty())
            errors_.push_back(Joined(file_, ": ", place, ": ", err));
    }
}

// Template paths start below the root: "Arm/Hand" looks for Arm among the root's children, and ""
// or "." is the root itself. Scene paths start with the name of a root object instead. A missing
// step ends the search with null.
SceneObject* SceneBuilder::FindObject(std::string_view path) {
    if (templateRoot_) {
        if (path.empty() || path == ".")
            return templateRoot_;
        SceneObject* o = templateRoot_;
        while (o && !path.empty()) {
            size_t slash = path.find('/');
            o = o->FindChild(path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        return o;
    }
    return scene_ ? scene_->FindPath(path) : nullptr;
}

std::shared_ptr<Asset> SceneBuilder::LoadAsset(std::string_view path, std::string& error) {
    return assets_.Load(path, error);
}

// Calls itself through Build whenever the data names another template. The two statics are shared
// by the whole chain and have no lock, so templates must be built on one thread at a time.
std::unique_ptr<SceneObject> BuildTemplate(const Template& t, Assets& assets) {
    // A template that holds itself, directly or through others, would otherwise nest without end.
    constexpr int kMaxTemplateDepth = 32;
    static int depth = 0;
    static bool tooDeep = false;
    // Depths 0 to 31 may build; the 33rd call in a chain finds depth 32 and is refused.
    if (depth >= kMaxTemplateDepth) {
        Log::Info(t.path + ": templates nest deeper than " + std::to_string(kMaxTemplateDepth) +
                  " (does a template hold itself?)");
        tooDeep = true;
        return nullptr;
    }
    // The destructor counts down on each way out, and the outermost call clears the flag so that
    // the next template starts afresh.
    struct Nesting {
        Nesting() { ++depth; }
        ~Nesting() {
            if (--depth == 0)
                tooDeep = false;
        }
    } nesting;
    SceneBuilder builder(t.path, nullptr, assets);
    auto root = builder.Build(t.object);
    // Every template on the way down fails, so that the first one's user hears of it.
    if (tooDeep)
        return nullptr;
    if (root) {
        // The root can be set only now, as it does not exist before Build returns, and it must be
        // set before Resolve looks up paths.
        builder.SetTemplateRoot(root.get());
        builder.Resolve();
    }
    for (auto& e : builder.Errors())
        Log::Info(e);
    return root;
}

}  // namespace engine
