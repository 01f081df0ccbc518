/*
 * Reads whole files into memory and finds the story files a scene refers to by a depth-first walk
 * of its JSON.
 */
#include "app/StoryFiles.h"

#include <fstream>
#include <sstream>

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void CollectSources(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        auto type = j.find("type");
        if (type != j.end() && *type == "Flowchart" && j.contains("source") && j["source"].is_string())
            out.push_back(j["source"].get<std::string>());
        // A Flowchart without a string source adds nothing, but its members are still walked, so
        // nested ones are found.
        for (auto& [k, v] : j.items())
            CollectSources(v, out);
    } else if (j.is_array()) {
        for (auto& v : j)
            CollectSources(v, out);
    }
}
