/*
 * Gives sprite tests an engine with one picture on a black screen, drawn offscreen and without
 * sound. SetUp writes the content, creates the backend, hands it to the engine, loads the scene
 * and draws a frame; a derived fixture that overrides SetUp must call this one before it uses the
 * scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/TestEngine.h"

namespace testing_support {

/// The game's button picture as "Card" in the middle of a black 720 x 1280 screen drawn offscreen, where a
/// camera shows 100 pixels per world unit; one frame drawn.
class SpriteScreen : public ::testing::Test {
  protected:
    static constexpr int kWidth = 720, kHeight = 1280;

    void SetUp() override {
        content_.Write("build.json", R"({"scenes": ["Main"]})");
        // An orthographic size is half the height in view: 12.8 units over 1280 pixels give the
        // 100 pixels per unit.
        content_.Write("scenes/Main.json", R"({"objects": [
          {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 6.4,
                                                                    "backgroundColor": "#000000"}]},
          {"name": "Card", "components": [{"type": "SpriteRenderer", "sprite": "art/button.png"}]}]})");
        // Found from the working directory. The picture alone is copied, without its .meta file.
        std::ifstream in("content/art/button.png", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        content_.Write("art/button.png", bytes.str());
        engine::EngineOptions options;
        options.content = content_.Content();
        options.settingsPath = content_.Root() / "settings.db";
        options.frameDuration = 1.0f / 60;
        auto backend =
            engine::MakeSdlBackend({.width = kWidth, .height = kHeight, .offscreen = true, .sound = false});
        backend_ = backend.get();
        engine_ = std::make_unique<engine::Engine>(options, std::move(backend));
        engine_->GetScenes().LoadScene("Main");
        engine_->Frame();
    }

    TempContent content_;
    // Not an owner: it points into the engine below and ends with it.
    engine::SdlBackend* backend_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
