/*
 * Runs a real engine on a null backend over a throwaway content folder. TestEngine first writes
 * the given files through TempContent, then fills in the options and builds the engine, so the
 * content is in place when the engine starts. After that a test moves time itself by calling
 * Frames.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "engine/backend/null/NullBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace testing_support {

/// A content folder of its own in a fresh temporary directory, removed afterwards.
class TempContent {
  public:
    // The process id keeps parallel test runs apart and the counter keeps folders within one
    // process apart. Clearing the folder first removes leftovers of an earlier process that had
    // the same id.
    TempContent() {
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("velbrin-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "content" / "scenes");
    }
    ~TempContent() { std::filesystem::remove_all(root_); }

    std::filesystem::path Content() const { return root_ / "content"; }
    std::filesystem::path Root() const { return root_; }
    // Creates missing parent folders. A path such as "../outside/x.csv" lands beside the content
    // folder but still under Root(), so it is removed with the rest.
    void Write(const std::string& relative, const std::string& text) const {
        auto file = Content() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

  private:
    std::filesystem::path root_;
};

/// A headless engine over a temporary content folder with fixed 1/60 s frames.
class TestEngine {
  public:
    using Files = std::vector<std::pair<std::string, std::string>>;

    TestEngine() : TestEngine(Files{}) {}
    explicit TestEngine(const Files& files) : TestEngine(files, engine::EngineOptions{}) {}
    TestEngine(const Files& files, engine::EngineOptions options, engine::Vec2 screen = {720, 1280}) {
        for (auto& [path, text] : files)
            content_.Write(path, text);
        if (!std::filesystem::exists(content_.Content() / "build.json"))
            content_.Write("build.json", "{\"scenes\": []}");
        // The value "content" is replaced by the temporary folder, and another path is kept.
        options.content = options.content == "content" ? content_.Content() : options.content;
        options.settingsPath = content_.Root() / "settings.db";
        if (options.frameDuration == 0)
            options.frameDuration = 1.0f / 60.0f;
        auto backend = std::make_unique<engine::NullBackend>(screen);
        // The pointer is taken before the move, which leaves the local one empty.
        backend_ = backend.get();
        engine_ = std::make_unique<engine::Engine>(options, std::move(backend));
    }

    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    engine::NullBackend& Backend() { return *backend_; }
    const TempContent& Content() const { return content_; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine_->Frame();
    }

  private:
    // Declared before engine_, so it is destroyed after it: the folder is deleted once the engine
    // is gone.
    TempContent content_;
    engine::NullBackend* backend_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
