/*
 * Drives the story language server inside the test process and checks its diagnostics, jumps,
 * completions and hovers. SetUp writes a small chapter to a temporary content folder and opens it;
 * Send passes each message through the wire format and back before the server handles it, and
 * Request and Open pick the result or the diagnostics out of the replies. Positions count from 0,
 * as the protocol does, so the expected numbers depend on the exact lines of the sample story. The
 * last test tries the framing alone, without a server.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/LanguageServer.h"
#include "support/TestEngine.h"

namespace {

using json = nlohmann::json;

// A chapter with a character of two portraits, two variables, two blocks and a translated line, in a content
// folder of its own (with the game's achievements).
class LanguageServerTest : public testing::Test {
  protected:
    // The files have to be in place before Open, since opening the story makes the server check it
    // at once.
    void SetUp() override {
        dir_.Write("build.json", R"({"scenes": []})");
        std::filesystem::create_directories(dir_.Content() / "Resources/GameServices");
        std::filesystem::create_directories(dir_.Content() / "story/art");
        std::filesystem::copy("content/story/art/mira", dir_.Content() / "story/art/mira");
        std::filesystem::copy_file("content/Resources/GameServices/achievements.json",
                                   dir_.Content() / "Resources/GameServices/achievements.json");
        // The table leaves two gaps that the hover test relies on: t.001 has no thai text, and
        // t.002 has no row.
        dir_.Write("story/lang/t.csv",
                   "id,description,spanish,english,portuguese,thai,english_hash,portuguese_hash,thai_hash\r\n"
                   "t.001,,¡Hola!,Hello!,Olá!,,,,\r\n");
        uri_ = "file://" + (dir_.Content() / "story/t.story").string();
        Open(kStory);
    }

    static constexpr const char* kStory =
        "@flowchart t\n"
        "@character Lia portraits=neutral,happy art=story/art/mira\n"
        "@var Tries = 0\n"
        "@var Name = \"\"\n"
        "== Start\n"
        "Lia (happy): ¡Hola!   #t.001\n"
        "-> Later\n"
        "== Later\n"
        ": Fin.   #t.002\n";

    // With request false the message carries no id and is a notification. The server may still
    // return messages for it, such as the diagnostics after an opening.
    std::vector<json> Send(const std::string& method, json params, bool request = true) {
        json message = {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
        if (request)
            message["id"] = ++id_;
        // Through the base layer and back, as a client's bytes arrive.
        std::stringstream wire;
        WriteLspMessage(wire, message);
        auto read = ReadLspMessage(wire);
        EXPECT_TRUE(read && *read == message);
        return server_.Handle(*read);
    }
    // Gives the result of the single reply. An error reply has no result and also reads as null,
    // so the tests of errors call Send directly.
    json Request(const std::string& method, int line, int character) {
        auto replies = Send(method, {{"textDocument", {{"uri", uri_}}},
                                     {"position", {{"line", line}, {"character", character}}}});
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? json() : replies[0]["result"];
    }
    // Opening is a notification, yet exactly one message is expected back: the diagnostics
    // published for the document. Tests call this again to replace the text that SetUp opened.
    json Open(const std::string& text) {
        auto replies =
            Send("textDocument/didOpen",
                 {{"textDocument", {{"uri", uri_}, {"languageId", "story"}, {"version", 1}, {"text", text}}}},
                 false);
        EXPECT_EQ(replies.size(), 1u);
        return replies.empty() ? json() : replies[0]["params"]["diagnostics"];
    }
    static std::vector<std::string> Labels(const json& items) {
        std::vector<std::string> labels;
        for (auto& i : items)
            labels.push_back(i["label"]);
        return labels;
    }

    testing_support::TempContent dir_;
    // The server gets the game's own folder, while the opened story lies in dir_; the translations
    // that the hover test expects are those of the table in dir_.
    LanguageServer server_{"content"};
    std::string uri_;
    int id_ = 0;
};

TEST_F(LanguageServerTest, InitializesAndShutsDownAsTheProtocolAsks) {
    auto replies =
        Send("initialize", {{"processId", nullptr}, {"rootUri", nullptr}, {"capabilities", json::object()}});
    ASSERT_EQ(replies.size(), 1u);
    const json& capabilities = replies[0]["result"]["capabilities"];
    // In the protocol, 1 means that each change carries the whole text, which is how the changes
    // below are sent.
    EXPECT_EQ(capabilities["textDocumentSync"]["change"], 1);
    EXPECT_TRUE(capabilities["definitionProvider"]);
    EXPECT_TRUE(capabilities["hoverProvider"]);
    EXPECT_TRUE(capabilities.contains("completionProvider"));

    auto unknown = Send("textDocument/rename", json::object());
    ASSERT_EQ(unknown.size(), 1u);
    // JSON-RPC's code for an unknown method; the two calls after it expect the code for bad
    // parameters, once for a wrong type and once for none at all.
    EXPECT_EQ(unknown[0]["error"]["code"], -32601);
    EXPECT_EQ(Send("textDocument/definition", {{"textDocument", 5}})[0]["error"]["code"], -32602);
    EXPECT_EQ(Send("textDocument/hover", json::object())[0]["error"]["code"], -32602);
    EXPECT_EQ(server_.Handle(json::array({1, 2})), std::vector<json>{})
        << "not a message, and nothing to answer";

    EXPECT_EQ(Send("shutdown", nullptr)[0]["result"], nullptr);
    // Shutdown alone does not end the server: the exit status stays empty until the exit
    // notification, and is 0 because shutdown came first.
    EXPECT_FALSE(server_.ExitStatus());
    Send("exit", nullptr, false);
    EXPECT_EQ(server_.ExitStatus(), 0);
}

TEST_F(LanguageServerTest, DiagnosesEachChangeAtItsPlaceAndClearsWhenMended) {
    EXPECT_EQ(Open(kStory), json::array());

    // The two added lines are 9 and 10.
    std::string broken = std::string(kStory) + "Lía (sad): ¿Y ahora?\n-> Nowhere\n";
    auto replies = Send(
        "textDocument/didChange",
        {{"textDocument", {{"uri", uri_}, {"version", 2}}}, {"contentChanges", {{{"text", broken}}}}}, false);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0]["method"], "textDocument/publishDiagnostics");
    const json& diagnostics = replies[0]["params"]["diagnostics"];
    ASSERT_FALSE(diagnostics.empty());
    const json& last = diagnostics.back();
    EXPECT_EQ(last["message"], "jump to a missing block \"Nowhere\"");
    EXPECT_EQ(last["severity"], 1);
    EXPECT_EQ(last["range"]["start"], json({{"line", 10}, {"character", 3}}));
    // The end is exclusive: "Nowhere" starts at character 3, after "-> ", and its 7 letters lead
    // to 10.
    EXPECT_EQ(last["range"]["end"], json({{"line", 10}, {"character", 10}}));

    std::string unknownAchievement = std::string(kStory) + "call ChapterManager.UnlockArchivement teamwrk\n";
    auto linted = Send("textDocument/didChange",
                       {{"textDocument", {{"uri", uri_}, {"version", 3}}},
                        {"contentChanges", {{{"text", unknownAchievement}}}}},
                       false);
    ASSERT_EQ(linted[0]["params"]["diagnostics"].size(), 1u) << linted[0].dump();
    EXPECT_EQ(linted[0]["params"]["diagnostics"][0]["range"]["start"]["line"], 9);
    EXPECT_NE(linted[0]["params"]["diagnostics"][0]["message"].get<std::string>().find(
                  "no achievement \"teamwrk\""),
              std::string::npos);

    // Closing publishes an empty list, so that an editor drops the marks it still shows.
    auto closed = Send("textDocument/didClose", {{"textDocument", {{"uri", uri_}}}}, false);
    EXPECT_EQ(closed[0]["params"]["diagnostics"], json::array());
}

TEST_F(LanguageServerTest, GoesToABlocksHeading) {
    // Character 5 lies inside "Later" in "-> Later"; the answer is the name in the heading, after
    // "== ".
    json at = Request("textDocument/definition", 6, 5);
    EXPECT_EQ(at["uri"], uri_);
    EXPECT_EQ(at["range"]["start"], json({{"line", 7}, {"character", 3}}));
    EXPECT_EQ(Request("textDocument/definition", 5, 0), nullptr);
}

TEST_F(LanguageServerTest, CompletesWhatTheStoryAndTheContentDeclare) {
    Open(std::string(kStory) + "$\nLia (\n");
    EXPECT_EQ(Labels(Request("textDocument/completion", 9, 1)), (std::vector<std::string>{"Tries", "Name"}));
    EXPECT_EQ(Labels(Request("textDocument/completion", 10, 5)),
              (std::vector<std::string>{"neutral", "happy"}));
    // After "-> " the list is the general one, where variables carry their "$"; after a typed "$"
    // they come without it.
    auto anywhere = Labels(Request("textDocument/completion", 6, 3));
    for (const char* expected : {"Start", "Later", "Lia", "$Tries", "achievement_teamwork"})
        EXPECT_NE(std::find(anywhere.begin(), anywhere.end(), expected), anywhere.end()) << expected;
}

TEST_F(LanguageServerTest, HoverShowsALinesTranslations) {
    json hover = Request("textDocument/hover", 5, 2);
    EXPECT_EQ(
        hover["contents"]["value"],
        "**t.001**\n\nspanish: ¡Hola!\n\nenglish: Hello!\n\nportuguese: Olá!\n\nthai: (not translated)");
    EXPECT_NE(Request("textDocument/hover", 8, 2)["contents"]["value"].get<std::string>().find(
                  "not in the string table"),
              std::string::npos);
    EXPECT_EQ(Request("textDocument/hover", 4, 2), nullptr);
}

TEST(LanguageServerFraming, ReadsHeadersInAnyCaseAndStopsAtTheEnd) {
    // Two messages back to back: the first body is 2 bytes, and the next header follows with no
    // gap. The second promises 3 bytes and has 1, which reads as the end.
    std::stringstream wire("content-length: 2\r\nContent-Type: x\r\n\r\n{}Content-Length: 3\r\n\r\n{");
    EXPECT_EQ(ReadLspMessage(wire), json::object());
    EXPECT_EQ(ReadLspMessage(wire), std::nullopt);
    std::stringstream garbage("Content-Length: 3\r\n\r\nabc");
    auto read = ReadLspMessage(garbage);
    // A body of the right length that is not JSON still counts as a message, with a discarded
    // value, so a caller can tell it from the end of the stream.
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->is_discarded());
}

}  // namespace
