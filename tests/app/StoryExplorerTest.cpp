#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/StoryExplorer.h"
#include "game/services/GPGSIds.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A chapter with a choice that ends on the end panel (unlocking an achievement), one that stops without it, a
// question that can be asked again once, a block that nothing reaches, and a line that lacks its thai text.
class StoryExplorerTest : public testing::Test {
  protected:
    void SetUp() override {
        content_ = fs::temp_directory_path() / ("velbrin-explore-" + std::to_string(::getpid()));
        fs::remove_all(content_);
        Write(content_ / "data/Chapters.json",
              R"({"type": "ChapterScriptables", "Chapter": [{"chapterName": "T", "langKey": "t"}]})");
        Write(content_ / "scenes/T.json", R"({"objects": [
            {"name": "Flowchart", "components": [{"type": "Flowchart", "source": "story/t.story"}]},
            {"name": "Canvas", "children": [{"name": "End", "active": false,
                                             "components": [{"type": "RepeterManager", "scene": "Menu"}]}]}]})");
        Write(content_ / "story/t.story",
              "@flowchart t\n@var name = \"\"\n== Start\n"
              "? ¿Vienes?   #t.001\n"
              "  * Sí.   #t.002\n"
              "      call ChapterManager.UnlockArchivement " +
                  std::string(GPGSIds::achievement_teamwork) +
                  "\n"
                  "      @Set Variable From Input Variable=$name\n"
                  "      : Hola, {$name}.   #t.003\n"
                  "      -> Good\n"
                  "  * No.   #t.004\n"
                  "      -> Bad\n"
                  "  * [once] ¿Qué?   #t.005\n"
                  "      -> Start\n"
                  "== Good\n@active Canvas/End true\n"
                  "== Bad\n: Adiós.   #t.006\n"
                  "== Never\n: Nadie llega.   #t.007\n");
        std::string table =
            "id,description,spanish,english,portuguese,thai,english_hash,portuguese_hash,thai_hash\n";
        for (const char* id : {"t.001", "t.002", "t.004", "t.005", "t.006", "t.007"})
            table += std::string(id) + ",,x,x,x,x,,,\n";
        table += "t.003,,\"Hola, {$name}.\",\"Hi, {$name}.\",Oi.,,,,\n";
        Write(content_ / "story/lang/t.csv", table);
    }
    void TearDown() override { fs::remove_all(content_); }

    std::pair<int, nlohmann::json> Explore() {
        CommandLine cl;
        cl.arguments = {"T"};
        cl.json = true;
        cl.options.content = content_;
        std::stringstream out;
        std::streambuf* old = std::cout.rdbuf(out.rdbuf());
        int status = RunExplore(cl);
        std::cout.rdbuf(old);
        return {status, nlohmann::json::parse(out.str())};
    }

    fs::path content_;
};

TEST_F(StoryExplorerTest, FindsDeadEndsUnreachedBlocksWitnessesAndTranslations) {
    auto [status, report] = Explore();
    const nlohmann::json& t = report["chapters"]["T"];
    EXPECT_EQ(status, 1);
    // The once-only question can be asked again a single time, so the walk ends: 2 choices first, then 2
    // more.
    EXPECT_EQ(t["paths"].get<double>(), 4);
    EXPECT_EQ(t["deadEnds"], nlohmann::json::parse(R"([["Start: No."], ["Start: ¿Qué?", "Start: No."]])"));
    EXPECT_EQ(t["unreachedBlocks"], nlohmann::json::parse(R"(["Never"])"));
    EXPECT_EQ(t["achievements"]["teamwork"], nlohmann::json::parse(R"(["Start: Sí."])"));
    EXPECT_EQ(t["translations"]["missing"], nlohmann::json::parse(R"(["t.003 thai"])"));
    EXPECT_EQ(t["translations"]["differ"], nlohmann::json::parse(R"(["t.003 portuguese: Oi."])"));
}

}  // namespace
