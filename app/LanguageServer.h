#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct CommandLine;

namespace engine {
class Engine;
}

/// The Language Server Protocol for .story files: what `velbrin check` finds, as diagnostics while the writer
/// types; a block's definition; completion of block names, variables, characters, portraits and achievements;
/// a line's translations on hover. Documents are kept whole (full synchronisation).
class LanguageServer {
  public:
    /// Where a story that lies in no content folder (no build.json above it) finds its art and achievements.
    explicit LanguageServer(std::filesystem::path fallbackContent);
    ~LanguageServer();

    /// One message from the client; what the server sends back: the answer to a request and notifications.
    std::vector<nlohmann::json> Handle(const nlohmann::json& message);
    /// After "exit": the exit status the protocol asks for (0 when "shutdown" came first).
    std::optional<int> ExitStatus() const { return exit_; }

  private:
    struct Document;
    struct Content;

    nlohmann::json Initialize() const;
    nlohmann::json Diagnostics(const std::string& uri);
    nlohmann::json Definition(const nlohmann::json& params);
    nlohmann::json Completion(const nlohmann::json& params);
    nlohmann::json Hover(const nlohmann::json& params);
    Content& ContentOf(const std::filesystem::path& file);

    std::filesystem::path fallback_;
    std::map<std::string, std::unique_ptr<Document>> documents_;
    std::map<std::filesystem::path, std::unique_ptr<Content>> contents_;
    bool shutdown_ = false;
    std::optional<int> exit_;
};

/// A message of the protocol's base layer ("Content-Length: N" headers, a blank line, N bytes of JSON); none
/// at the end of the input. A body that is not JSON reads as a discarded value.
std::optional<nlohmann::json> ReadLspMessage(std::istream& in);
void WriteLspMessage(std::ostream& out, const nlohmann::json& message);

/// `velbrin lsp`: the server over standard input and output.
int RunLsp(const CommandLine& cl);
