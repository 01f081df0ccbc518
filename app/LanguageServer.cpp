/*
 * Serves story files to an editor over the Language Server Protocol. RunLsp reads framed JSON
 * messages from standard input, passes each to Handle and writes the replies in order. Opening or
 * changing a document parses its whole text again and publishes the problems; definition,
 * completion and hover answer from that latest parse. Content folders are loaded on first use and
 * then kept, shared by the documents below them. Positions come as UTF-16 units from 0, story
 * columns as code points from 1 and strings as UTF-8 bytes, so the small helpers convert between
 * the three.
 */
#include "app/LanguageServer.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <regex>
#include <sstream>

#include "app/CommandLine.h"
#include "app/StoryLint.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Assets.h"
#include "sdk/games/AchievementCatalog.h"
#include "toolkit/Character.h"
#include "toolkit/Flowchart.h"
#include "toolkit/Localization.h"
#include "toolkit/StringTable.h"
#include "toolkit/Variable.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// The protocol's numbers.
constexpr int kSeverityError = 1;
constexpr int kCompletionFunction = 3, kCompletionVariable = 6, kCompletionClass = 7, kCompletionValue = 12,
              kCompletionEvent = 23;
// These go out just in replies to messages that carry an id.
constexpr int kMethodNotFound = -32601, kInvalidRequest = -32600, kInvalidParams = -32602;

std::string PathOfUri(const std::string& uri) {
    std::string path = uri.starts_with("file://") ? uri.substr(7) : uri;
    std::string out;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '%' && i + 2 < path.size() && std::isxdigit(static_cast<unsigned char>(path[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(path[i + 2]))) {
            out += static_cast<char>(std::stoi(path.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += path[i];
        }
    }
    return out;
}

// The result has at least one line, even for an empty text, and Diagnostics relies on that. A
// final line break adds an empty last line: a, CR LF, b, LF gives a, b and an empty string.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

// In UTF-8 the bytes 0x80 to 0xBF continue a code point, so counting the other bytes counts code
// points.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

/// The protocol counts a line's characters in UTF-16 units; the story's columns count code points from 1.
int Utf16Of(const std::string& line, int column) {
    // For a line of é, an emoji and x, column 3 is the x: é adds one unit and the emoji two, so
    // the result is 3.
    int units = 0, points = 1;
    for (size_t i = 0; i < line.size() && points < column; ++i) {
        auto c = static_cast<unsigned char>(line[i]);
        if (IsContinuation(c))
            continue;
        units += c >= 0xF0 ? 2 : 1;
        ++points;
    }
    // A column past the end keeps counting one unit per column: column 5 of the line ab gives 2 +
    // 2 = 4.
    return units + std::max(0, column - points);
}

int Utf16Length(const std::string& text) {
    int units = 0;
    for (char c : text)
        if (!IsContinuation(static_cast<unsigned char>(c)))
            units += static_cast<unsigned char>(c) >= 0xF0 ? 2 : 1;
    return units;
}

/// The byte of a line where a protocol position's character falls.
size_t ByteOf(const std::string& line, int utf16) {
    // Stops on a code point boundary: in éx, position 1 is byte 2. A position inside a surrogate
    // pair lands after the whole character, and one past the end gives the line's length.
    int units = 0;
    size_t i = 0;
    while (i < line.size() && units < utf16) {
        auto c = static_cast<unsigned char>(line[i]);
        units += c >= 0xF0 ? 2 : 1;
        ++i;
        while (i < line.size() && IsContinuation(static_cast<unsigned char>(line[i])))
            ++i;
    }
    return i;
}

// Bytes from 0x80 up count as part of a word, so names with non-ASCII letters stay whole and a
// word is not cut inside a character. The cast is needed because isalnum is undefined for negative
// values.
bool IsWordByte(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (static_cast<unsigned char>(c) & 0x80);
}

json Range(int line, int from, int to) {
    return {{"start", {{"line", line}, {"character", from}}}, {"end", {{"line", line}, {"character", to}}}};
}

json Item(const std::string& label, int kind, const std::string& detail) {
    return {{"label", label}, {"kind", kind}, {"detail", detail}};
}

}  // namespace

// One open file. The text and the file path come from the editor, and Diagnostics derives the
// lines, the story and the problems from them, so these must be renewed together.
struct LanguageServer::Document {
    std::string text;
    std::vector<std::string> lines;
    fs::path file;
    // Null until Diagnostics has run. An open message without a text leaves a document in that
    // state, so the request handlers test this before use.
    std::unique_ptr<toolkit::Flowchart> story;
    std::vector<toolkit::StoryError> problems;
};

/// A content folder: its assets (the characters' art), its achievements and its string tables.
struct LanguageServer::Content {
    fs::path root;
    std::unique_ptr<engine::Engine> engine;
    // Null when the catalogue does not load or is of another type; the error text is not passed
    // on, and completion then offers no achievements.
    std::shared_ptr<games::AchievementCatalog> achievements;

    explicit Content(const fs::path& folder) : root(folder) {
        engine::EngineOptions options;
        options.content = folder;
        options.settingsPath = ":memory:";
        engine = std::make_unique<engine::Engine>(options, std::make_unique<engine::NullBackend>());
        std::string error;
        achievements = std::dynamic_pointer_cast<games::AchievementCatalog>(
            engine->GetAssets().Load(games::AchievementCatalog::kPath, error));
    }
};

LanguageServer::LanguageServer(fs::path fallbackContent) : fallback_(std::move(fallbackContent)) {}

LanguageServer::~LanguageServer() = default;

// Finds the content folder of a file by climbing to the nearest folder that holds build.json, or
// takes the fallback. For /g/story/a.txt it tries /g/story, then /g, then the root. A folder's
// Content is built once and stays for the server's lifetime.
LanguageServer::Content& LanguageServer::ContentOf(const fs::path& file) {
    fs::path root = fallback_;
    std::error_code ec;
    for (fs::path dir = fs::absolute(file, ec).parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::exists(dir / "build.json", ec)) {
            root = dir;
            break;
        }
        // The parent of the root folder is the root itself, so without this test the loop would
        // not end.
        if (dir == dir.parent_path())
            break;
    }
    auto& content = contents_[root];
    if (!content)
        content = std::make_unique<Content>(root);
    return *content;
}

// A change value of 1 asks the editor for the whole text at each change, and Handle depends on
// that. The trigger characters $ and ( lead to the special cases in Completion.
json LanguageServer::Initialize() const {
    return {{"capabilities",
             {{"textDocumentSync", {{"openClose", true}, {"change", 1}}},
              {"definitionProvider", true},
              {"hoverProvider", true},
              {"completionProvider", {{"triggerCharacters", {"$", ">", "(", " "}}}}}},
            {"serverInfo", {{"name", "velbrin"}}}};
}

// The document must already be in the map with its text and file set, as Handle does before the
// call.
json LanguageServer::Diagnostics(const std::string& uri) {
    Document& d = *documents_[uri];
    Content& content = ContentOf(d.file);
    d.lines = SplitLines(d.text);
    // A fresh flowchart for each parse means no block or variable of the previous text survives.
    d.story = std::make_unique<toolkit::Flowchart>();
    std::error_code ec;
    // The source is relative to the content root: /g/story/a.txt under /g becomes story/a.txt.
    d.story->source = fs::proximate(d.file, content.root, ec).generic_string();
    d.problems = d.story->LoadStory(d.text, &content.engine->GetAssets());
    // What check finds in a story that parses.
    if (d.problems.empty())
        d.problems = LintStory(d.text, *d.story, content.achievements.get());
    json diagnostics = json::array();
    for (const toolkit::StoryError& e : d.problems) {
        // Story lines count from 1 and the protocol's from 0. The clamp moves a problem without a
        // line, or past the end, onto a line that exists.
        int line = std::clamp(e.pos.line - 1, 0, static_cast<int>(d.lines.size()) - 1);
        const std::string& text = d.lines[static_cast<size_t>(line)];
        int from = Utf16Of(text, std::max(1, e.pos.column));
        // The mark runs from the column to the end of the line and is at least one unit wide, so a
        // problem on an empty line covers 0 to 1.
        diagnostics.push_back({{"range", Range(line, from, std::max(from + 1, Utf16Length(text)))},
                               {"severity", kSeverityError},
                               {"source", "velbrin"},
                               {"message", e.message}});
    }
    // This is a notification, so it has no id. An empty list is sent too, because it clears the
    // marks of the previous version.
    return {{"jsonrpc", "2.0"},
            {"method", "textDocument/publishDiagnostics"},
            {"params", {{"uri", uri}, {"diagnostics", diagnostics}}}};
}

namespace {

/// The word under a position, and what stands before it on the line.
struct Cursor {
    std::string word, before;
};

// Widens the position to a whole word both ways: in the line go cave, character 5 gives the word
// cave, preceded by go and a space. A line outside the document gives two empty strings.
Cursor CursorAt(const std::vector<std::string>& lines, const json& position) {
    int line = position.value("line", 0), character = position.value("character", 0);
    if (line < 0 || static_cast<size_t>(line) >= lines.size())
        return {};
    const std::string& text = lines[static_cast<size_t>(line)];
    // The text before is cut at the start of the word, not at the cursor, so with $co half typed
    // it still ends in $ and Completion sees the variable case.
    size_t at = ByteOf(text, character), start = at, end = at;
    while (start > 0 && IsWordByte(text[start - 1]))
        --start;
    while (end < text.size() && IsWordByte(text[end]))
        ++end;
    return {text.substr(start, end - start), text.substr(0, start)};
}

}  // namespace

json LanguageServer::Definition(const json& params) {
    auto it = documents_.find(params.at("textDocument").value("uri", ""));
    if (it == documents_.end() || !it->second->story)
        return nullptr;
    Document& d = *it->second;
    Cursor c = CursorAt(d.lines, params.at("position"));
    // Names must match exactly and the first match wins. A block without a line has no place to
    // jump to and is passed over.
    for (auto& block : d.story->Blocks())
        if (block->BlockName() == c.word && block->where.line > 0) {
            int line = block->where.line - 1;
            const std::string& text = d.lines[static_cast<size_t>(line)];
            size_t name = text.find(c.word);
            int from = name == std::string::npos ? 0 : Utf16Of(text, 1 + static_cast<int>(name));
            return {{"uri", it->first}, {"range", Range(line, from, from + Utf16Length(c.word))}};
        }
    return nullptr;
}

// The text before the word picks the list: variables after $, a character's portraits after its id
// and an open bracket, otherwise blocks, characters, variables and achievements. A document that
// is not open gives an empty list, not null.
json LanguageServer::Completion(const json& params) {
    auto it = documents_.find(params.at("textDocument").value("uri", ""));
    json items = json::array();
    if (it == documents_.end() || !it->second->story)
        return items;
    Document& d = *it->second;
    Cursor c = CursorAt(d.lines, params.at("position"));
    const toolkit::Flowchart& story = *d.story;
    // Matches a word, an open bracket and nothing but blanks up to the word being typed, so guide
    // ( captures guide as the character's id.
    static const std::regex portraitOf(R"((\w+)\s*\(\s*$)");
    std::smatch speaker;
    if (c.before.ends_with("$")) {
        for (auto& v : story.Variables())
            items.push_back(Item(v->Name(), kCompletionVariable, toolkit::KindName(v->Kind())));
    } else if (std::regex_search(c.before, speaker, portraitOf)) {
        for (auto& character : story.Characters())
            if (character->id == speaker[1].str())
                for (auto& p : character->portraits)
                    items.push_back(Item(p.name, kCompletionValue, "portrait of " + character->id));
    } else {
        for (auto& block : story.Blocks())
            items.push_back(Item(block->BlockName(), kCompletionFunction, "block"));
        for (auto& character : story.Characters())
            items.push_back(Item(character->id, kCompletionClass, "character " + character->NameText()));
        // The label carries the $ here because none has been typed yet; in the first case it is
        // already on the line.
        for (auto& v : story.Variables())
            items.push_back(Item("$" + v->Name(), kCompletionVariable, toolkit::KindName(v->Kind())));
        if (auto& catalog = ContentOf(d.file).achievements)
            for (auto& a : catalog->achievements)
                items.push_back(Item(a.name, kCompletionEvent, "achievement: " + a.title.english));
    }
    return items;
}

json LanguageServer::Hover(const json& params) {
    auto it = documents_.find(params.at("textDocument").value("uri", ""));
    if (it == documents_.end() || !it->second->story)
        return nullptr;
    Document& d = *it->second;
    // A negative line becomes a huge number in this cast, and the test below then turns it away.
    size_t line = static_cast<size_t>(params.at("position").value("line", 0));
    if (line >= d.lines.size())
        return nullptr;
    static const std::regex lineId(R"(#([\w.]+)\s*$)");
    std::smatch m;
    if (!std::regex_search(d.lines[line], m, lineId))
        return nullptr;
    std::string id = m[1].str();
    Content& content = ContentOf(d.file);
    toolkit::StringTable table;
    std::string why;
    std::string shown = "**" + id + "**";
    // The table is read from disk at each hover, so an edited translation shows without a restart.
    // A table that cannot be read and an id it lacks get different messages.
    if (!table.Read(content.root / toolkit::StringTable::PathOf(d.story->localizationId), why)) {
        shown += "\n\nno string table: " + why;
    } else if (auto* entry = table.Get(id)) {
        for (const char* language : toolkit::Localization::kLanguages) {
            auto text = entry->columns.find(language);
            shown +=
                std::string("\n\n") + language + ": " +
                (text == entry->columns.end() || text->second.empty() ? "(not translated)" : text->second);
        }
    } else {
        shown += "\n\nnot in the string table yet (velbrin localise export)";
    }
    return {{"contents", {{"kind", "markdown"}, {"value", shown}}}};
}

// Takes one message and returns what to send back, possibly nothing. A message with an id is a
// request and expects an answer; one without is a notification, so an unknown method or bad
// parameters stay unanswered there.
std::vector<json> LanguageServer::Handle(const json& message) {
    std::vector<json> out;
    if (!message.is_object() || !message.contains("method") || !message["method"].is_string()) {
        if (message.is_object() && message.contains("id"))
            out.push_back({{"jsonrpc", "2.0"},
                           {"id", message["id"]},
                           {"error", {{"code", kInvalidRequest}, {"message", "not a request"}}}});
        return out;
    }
    const std::string method = message["method"];
    // Missing params become an empty object, so the at() calls below throw a JSON exception, which
    // ends as a bad params reply.
    const json params = message.value("params", json::object());
    bool request = message.contains("id");
    auto answer = [&](json result) {
        out.push_back({{"jsonrpc", "2.0"}, {"id", message["id"]}, {"result", std::move(result)}});
    };
    try {
        if (method == "initialize") {
            answer(Initialize());
        } else if (method == "shutdown") {
            shutdown_ = true;
            answer(nullptr);
        } else if (method == "exit") {
            // The exit status is 0 only if shutdown came first; RunLsp picks it up after this
            // message.
            exit_ = shutdown_ ? 0 : 1;
        } else if (method == "textDocument/didOpen" || method == "textDocument/didChange") {
            const json& doc = params.at("textDocument");
            std::string uri = doc.at("uri");
            auto& d = documents_[uri];
            if (!d)
                d = std::make_unique<Document>();
            d->file = PathOfUri(uri);
            // An open message carries the text itself, a change message a list; its last entry is
            // the newest whole text and replaces the old one.
            d->text = method == "textDocument/didOpen"
                          ? doc.at("text").get<std::string>()
                          : params.at("contentChanges").back().at("text").get<std::string>();
            out.push_back(Diagnostics(uri));
        } else if (method == "textDocument/didClose") {
            std::string uri = params.at("textDocument").at("uri");
            documents_.erase(uri);
            // The empty list removes the closed file's marks from the editor.
            out.push_back({{"jsonrpc", "2.0"},
                           {"method", "textDocument/publishDiagnostics"},
                           {"params", {{"uri", uri}, {"diagnostics", json::array()}}}});
        } else if (method == "textDocument/definition") {
            answer(Definition(params));
        } else if (method == "textDocument/completion") {
            answer(Completion(params));
        } else if (method == "textDocument/hover") {
            answer(Hover(params));
        } else if (request) {
            out.push_back(
                {{"jsonrpc", "2.0"},
                 {"id", message["id"]},
                 {"error", {{"code", kMethodNotFound}, {"message", "velbrin lsp has no " + method}}}});
        }
    } catch (const json::exception& e) {
        if (request)
            out.push_back(
                {{"jsonrpc", "2.0"},
                 {"id", message["id"]},
                 {"error", {{"code", kInvalidParams}, {"message", std::string("bad params: ") + e.what()}}}});
    }
    return out;
}

// Reads header lines up to a blank one, then exactly as many bytes as announced. Nothing is
// returned when the stream ends or the body is cut short. A body that is not JSON gives a
// discarded value, which Handle ignores because it is no object.
std::optional<json> ReadLspMessage(std::istream& in) {
    // Bodies beyond this are refused rather than allocated.
    constexpr size_t kLargest = 64 << 20;
    std::string header;
    size_t length = 0;
    bool sized = false;
    while (std::getline(in, header)) {
        if (!header.empty() && header.back() == '\r')
            header.pop_back();
        if (header.empty()) {
            // A blank line before any usable length is skipped, and reading goes on with the next
            // header.
            if (!sized)
                continue;
            if (length > kLargest)
                return json(json::value_t::discarded);
            std::string body(length, '\0');
            if (!in.read(body.data(), static_cast<std::streamsize>(length)))
                return std::nullopt;
            return json::parse(body, nullptr, false);
        }
        static const std::string kLength = "content-length:";
        // Header names are compared in lower case, so Content-Length: 42 and content-length: 42
        // both give 42; stoul skips the blank after the colon.
        std::string lower = header;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (lower.starts_with(kLength)) {
            try {
                length = std::stoul(header.substr(kLength.size()));
                sized = true;
            } catch (const std::exception&) {
                sized = false;
            }
        }
    }
    return std::nullopt;
}

// The length counts bytes and not characters, so the body is built first. Bad UTF-8 is replaced,
// where the default handler would throw.
void WriteLspMessage(std::ostream& out, const json& message) {
    std::string body = message.dump(-1, ' ', false, json::error_handler_t::replace);
    out << "Content-Length: " << body.size() << "\r\n\r\n" << body;
    out.flush();
}

int RunLsp(const CommandLine& cl) {
    // The protocol has standard output to itself: whatever else would print there goes to standard error.
    FILE* protocol = fdopen(dup(STDOUT_FILENO), "w");
    // The order matters: the line above duplicates the real standard output before descriptor 1 is
    // pointed at standard error, or the way to the editor would be lost.
    if (!protocol || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::cerr << "velbrin: lsp cannot take standard output for itself\n";
        return 1;
    }
    LanguageServer server(cl.options.content);
    std::ostringstream framed;
    while (auto message = ReadLspMessage(std::cin)) {
        for (const json& reply : server.Handle(*message)) {
            // The stream is reused, so it is emptied first; otherwise each reply would carry the
            // earlier ones again.
            framed.str("");
            WriteLspMessage(framed, reply);
            std::string bytes = framed.str();
            std::fwrite(bytes.data(), 1, bytes.size(), protocol);
            // The editor waits for the answer, so it must not stay in the buffer.
            std::fflush(protocol);
        }
        // Tested after the replies are written, so those of the last message still go out. If the
        // input ends without an exit message, the run returns 0.
        if (server.ExitStatus())
            return *server.ExitStatus();
    }
    return 0;
}
