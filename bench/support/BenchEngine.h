/*
 * Writes the given files to a folder named after the process id, starts an engine on it, and
 * removes the folder on destruction. The engine stays owned here; the operators only lend it. Keep
 * one instance alive at a time in a process, since a second would use the same folder.
 */
#pragma once

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/backend/null/NullBackend.h"
#include "engine/runtime/Engine.h"

// A headless engine over a temporary content folder that the benchmark fills.
class BenchEngine {
  public:
    explicit BenchEngine(std::initializer_list<std::pair<std::string, std::string>> files) {
        root_ = std::filesystem::temp_directory_path() / ("velbrin-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        // The files are on disk before the engine is constructed.
        for (auto& [path, text] : files)
            Write(path, text);
        engine::EngineOptions options;
        options.content = root_ / "content";
        options.settingsPath = ":memory:";
        options.frameDuration = 1.0f / 60.0f;
        engine_ = std::make_unique<engine::Engine>(options, std::make_unique<engine::NullBackend>());
    }
    ~BenchEngine() {
        // Members would otherwise be destroyed after this body, leaving the engine alive while its
        // content folder is removed.
        engine_.reset();
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& path, const std::string& text) {
        auto file = root_ / "content" / path;
        // "scenes/Big.json" needs content/scenes to exist before the stream can open the file.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }

  private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};
