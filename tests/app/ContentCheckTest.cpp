/*
 * Damages temporary copies of the game's content, one fault per copy, and checks that the content
 * check returns 1 and names the fault in its report. A table row edits a fresh copy through its
 * write, remove and edit helpers, and the check's status and text come back as a pair to compare.
 * The last test hands damaged copies to a scripted run of the game and looks for the logged line
 * instead. The source folder "content" is found relative to the current folder, so the tests must
 * run from the folder that holds it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/ContentCheck.h"
#include "app/Harness.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

/// A copy of the game's content, damaged in one place.
class DamagedContent {
  public:
    // Copying the whole folder per instance keeps one case's damage away from the next case and
    // from the source content.
    DamagedContent() { fs::copy("content", dir_.Content(), fs::copy_options::recursive); }
    fs::path Root() const { return dir_.Content(); }
    // The path starts at the content folder and may climb out of it: some cases use
    // "../outside/..." to put a real file beside the content.
    void Write(const std::string& relative, const std::string& text) const { dir_.Write(relative, text); }
    // Removing a path that does not exist is no error here, so a mistyped name damages nothing and
    // shows up as a case whose status stays 0.
    void Remove(const std::string& relative) const { fs::remove_all(Root() / relative); }
    // Rewrites the file whole, with sorted keys and the library's own indentation. An edit that
    // has to keep the rest of the text as it was goes through ReplaceInFile.
    void EditJson(const std::string& relative, const std::function<void(nlohmann::json&)>& edit) const {
        nlohmann::json j = nlohmann::json::parse(std::ifstream(Root() / relative));
        edit(j);
        Write(relative, j.dump(2));
    }
    /// The check's exit status and report; deep: every picture decoded in full.
    std::pair<int, std::string> Check(bool deep = false) const {
        CommandLine cl;
        cl.options.content = Root();
        cl.deep = deep;
        std::ostringstream out;
        int status = CheckContent(cl, out);
        return {status, out.str()};
    }

  private:
    testing_support::TempContent dir_;
};

// Replaces the first occurrence alone, so from must be long enough to pick the right place. A text
// that is not found fails the test here, but the assertion returns from this helper only: the
// caller goes on with an unedited copy.
template <class Content>
void ReplaceInFile(const Content& c, const std::string& relative, const std::string& from,
                   const std::string& to) {
    std::ifstream in(c.Root() / relative);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << relative << " has no " << from;
    c.Write(relative, text.replace(at, from.size(), to));
}

// One row of the table: apply gets a copy of its own, and what labels the failure message.
struct Damage {
    const char* what;
    std::function<void(const DamagedContent&)> apply;
    /// A line of the report that names the fault.
    const char* reported;
};

// Where the end of a message depends on a parser or on the exact place, the expected text stops
// early, as in "scenes/PuzzleGame.json: ", because it is searched for as a part of the report.
const Damage kDamages[] = {
    {"a scene name that leaves the content folder",
     [](auto& c) {
         // From the scenes folder, two steps up lead beside the content folder, where the next
         // line puts secret.json. As the file exists, the name has to be refused for its place and
         // not for a missing file.
         c.EditJson("build.json", [](nlohmann::json& j) { j["scenes"][3] = "../../outside/secret"; });
         c.Write("../outside/secret.json", R"({"objects": []})");
     },
     "build.json: scene \"../../outside/secret\" is not a file inside the content's scenes folder"},
    {"a flowchart identifier that leads out of the string tables' folder",
     [](auto& c) {
         // Three steps up from story/lang pass lang, story and the content folder itself.
         ReplaceInFile(c, "story/demo.story", "@flowchart demo", "@flowchart ../../../outside/pwn");
     },
     "the identifier names a string table outside story/lang"},
    {"a flowchart source that leaves the content folder",
     [](auto& c) {
         // Sources are named from the content folder, so one step up is enough to leave it; the
         // file written next makes sure that there is something to find.
         ReplaceInFile(c, "scenes/StoryDemo.json", "\"story/demo.story\"", "\"../outside/secret.story\"");
         c.Write("../outside/secret.story", "== Start\n: secret\n");
     },
     "scenes/StoryDemo.json: Flowchart source \"../outside/secret.story\" leaves the content folder"},
    {"an empty gallery list",
     [](auto& c) {
         c.EditJson("puzzle/data/Gallery.json",
                    [](nlohmann::json& j) { j["List"] = nlohmann::json::array(); });
     },
     "puzzle/data/Gallery.json: the gallery needs at least 3 pictures, it has 0"},
    {"a missing tile", [](auto& c) { c.Remove("puzzle/tiles/sunset_lake/tile-1.png"); },
     "puzzle/tiles/sunset_lake/tile-1.png"},
    {"an unknown camera",
     [](auto& c) { ReplaceInFile(c, "scenes/PuzzleGame.json", "\"Main Camera\"", "\"No Camera\""); },
     "scenes/PuzzleGame.json: "},
    {"a name that is a number",
     [](auto& c) { ReplaceInFile(c, "scenes/PuzzleGame.json", "\"name\": \"Main Camera\"", "\"name\": 5"); },
     "name: expected a text"},
    {"a type that is a number",
     [](auto& c) { ReplaceInFile(c, "scenes/PuzzleGame.json", "\"type\": \"ViewFitter\"", "\"type\": 7"); },
     "a component needs a \"type\""},
    {"a field of the wrong type",
     [](auto& c) {
         ReplaceInFile(c, "scenes/PuzzleGame.json", "\"camera\": \"Main Camera\"", "\"camera\": [[1]]");
     },
     "scenes/PuzzleGame.json: "},
    {"a picture whose header is damaged",
     [](auto& c) {
         std::ifstream in(c.Root() / "art/panel.png", std::ios::binary);
         std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
         // Offset 24 comes after 8 bytes of signature, 4 of length, 4 of chunk type and 4 each of
         // width and height. The checksum is left as it was, so it no longer matches the header.
         bytes[24] = 3;  // the bit depth, under the header's checksum
         c.Write("art/panel.png", bytes);
     },
     "art/panel.png: the picture does not decode: "},
    {"a border beyond the picture",
     [](auto& c) { c.Write("art/panel.png.meta", R"({"border": [1e30, -4, 10, 10]})"); },
     "art/panel.png.meta: \"border\" reaches outside the picture; limited to it"},
    {"a language resource that is not well-formed",
     [](auto& c) { c.Write("Resources/Languages/thai.xml", "<a><e key='k'>x</e></a><b/>"); },
     "Resources/Languages/thai.xml: missing or not well-formed XML"},
    {"a missing language resource", [](auto& c) { c.Remove("Resources/Languages/thai.xml"); },
     "Resources/Languages/thai.xml: missing or not well-formed XML"},
    {"a language text that is not UTF-8",
     [](auto& c) { ReplaceInFile(c, "Resources/Languages/spanish.xml", "key=", "k\xff=\"1\" key="); },
     "Resources/Languages/spanish.xml: line "},
    {"a string table with a quotation mark that is not closed",
     [](auto& c) {
         // The place 2:9 is the opening quotation mark: on the second line, "c1.001" takes columns
         // 1 to 6 and the two commas 7 and 8.
         c.Write("story/lang/c1.csv", "id,description,spanish\r\nc1.001,,\"Hola.\r\nc1.002,,x\r\n");
     },
     "story/lang/c1.csv:2:9: this quotation mark is not closed"},
    {"a toolkit label without its thai text",
     [](auto& c) {
         // The last comma stays, so the row keeps its four fields and the thai one is empty rather
         // than absent.
         ReplaceInFile(c, "Resources/Toolkit/labels.csv", "Reiniciar,Restart,Reiniciar,เริ่มใหม่",
                       "Reiniciar,Restart,Reiniciar,");
     },
     "Resources/Toolkit/labels.csv: no thai text for \"restart\""},
    {"an unlock of an achievement that the catalogue does not know",
     [](auto& c) {
         // One letter away from a known name, so that the report has a suggestion to make.
         ReplaceInFile(c, "story/Capitulo1.story", "UnlockArchivement CgkIwgENZCDkNRXoZV",
                       "UnlockArchivement tantrun");
     },
     "story/Capitulo1.story:54:45: error: no achievement \"tantrun\" in the catalogue (did you mean "
     "\"tantrum\"?)"},
    {"a template that holds itself",
     [](auto& c) {
         // No scene is changed to use this template, so the check has to find and build it by
         // itself.
         c.Write("templates/Loop.json",
                 R"({"template": {"name": "Loop", "children": [{"template": "templates/Loop.json"}]}})");
     },
     "template \"templates/Loop.json\" cannot be built"},
    {"a scene nested too deep",
     [](auto& c) { c.Write("scenes/PuzzleGame.json", std::string(100000, '[') + std::string(100000, ']')); },
     "scenes/PuzzleGame.json: nested deeper than 200 levels at line 1"},
};

// The baseline for the table below: a status of 1 there means something only while the undamaged
// copy gives 0.
TEST(ContentCheck, TheGamesContentIsOk) {
    DamagedContent c;
    auto [status, report] = c.Check();
    EXPECT_EQ(status, 0) << report;
    EXPECT_NE(report.find("content ok: "), std::string::npos) << report;
}

TEST(ContentCheck, ReportsEachDamageWithFileAndPlace) {
    for (const Damage& d : kDamages) {
        DamagedContent c;
        d.apply(c);
        auto [status, report] = c.Check();
        EXPECT_EQ(status, 1) << d.what << "\n" << report;
        EXPECT_NE(report.find(d.reported), std::string::npos) << d.what << "\n" << report;
    }
}

// By default the check reads each picture's header; the deep check, which CI runs, decodes the pixels too.
TEST(ContentCheck, TheDeepCheckDecodesEachPicture) {
    DamagedContent c;
    std::ifstream in(c.Root() / "art/panel.png", std::ios::binary);
    // 64 bytes hold the 8 of the signature and the 25 of the header chunk, so the size can still
    // be read while the pixel data is cut off.
    std::string head(64, '\0');
    in.read(head.data(), 64);
    c.Write("art/panel.png", head);
    auto [status, report] = c.Check(true);
    EXPECT_EQ(status, 1) << report;
    EXPECT_NE(report.find("art/panel.png: the picture does not decode: "), std::string::npos) << report;
}

// At run time a broken requirement is one log line and an inert component, never a crash.
TEST(ContentCheck, BrokenRequirementsLeaveThePuzzleRunning) {
    // Pairs of a text expected in the output and the damage that causes it.
    const std::pair<const char*, std::function<void(const DamagedContent&)>> cases[] = {
        {"CameraDataManager on ",
         [](auto& c) {
             // The match runs on over the line break to "handlers" to pick one certain camera
             // field, so it depends on the scene file's exact spacing.
             ReplaceInFile(c, "scenes/PuzzleGame.json", "\"camera\": \"Main Camera\",\n     \"handlers\"",
                           "\"camera\": \"No Camera\",\n     \"handlers\"");
         }},
        {"Gallery: the gallery list holds no pictures",
         [](auto& c) {
             c.EditJson("puzzle/data/Gallery.json",
                        [](nlohmann::json& j) { j["List"] = nlohmann::json::array(); });
         }},
        {"puzzle/tiles/sunset_lake/tile-1.png",
         [](auto& c) { c.Remove("puzzle/tiles/sunset_lake/tile-1.png"); }},
    };
    for (auto& [logged, damage] : cases) {
        DamagedContent c;
        damage(c);
        CommandLine cl;
        cl.options.content = c.Root();
        // Both puzzle scenes are loaded, because the damage may show in either, and the click
        // makes the damaged game take input as well.
        std::istringstream script("load PuzzleMenu\nframes 5\nload PuzzleGame\nframes 5\nclick Piece-0\n");
        std::ostringstream out;
        Harness(cl, script, out).Run();
        EXPECT_NE(out.str().find(logged), std::string::npos) << out.str();
    }
}

}  // namespace
