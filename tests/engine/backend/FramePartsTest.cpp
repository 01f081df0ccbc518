#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// A dialogue box: a sliced picture with a line of text on it, over the world's background and a sprite.
const char* kScene = R"({"objects": [
  {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "backgroundColor": "#331a40"}]},
  {"name": "Card", "position": [1, 4, 0], "components": [{"type": "SpriteRenderer", "sprite": "art/button.png"}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "Box", "components": [
       {"type": "RectTransform", "anchoredPosition": [0, -400], "sizeDelta": [640, 240]},
       {"type": "Image", "sprite": "art/button.png"}],
     "children": [
       {"name": "Line", "components": [
          {"type": "RectTransform", "sizeDelta": [600, 200]},
          {"type": "Text", "text": "Ch", "fontSize": 36, "alignment": "UpperLeft", "color": "#fff4e2"}]}]}]}]})";

// What each step changes; a step's frames are drawn after every step before it.
const std::vector<std::function<void(Scene&)>> kSteps = {
    [](Scene&) {},
    [](Scene& s) { s.FindPath("Canvas/Box/Line")->GetComponent<Text>()->text = "Choose your language"; },
    [](Scene& s) { s.FindPath("Canvas/Box/Line")->GetComponent<Text>()->text = "Choose your language, Kit"; },
    [](Scene& s) { s.FindPath("Canvas/Box/Line")->GetComponent<Text>()->text = "เลือกภาษา"; },
    [](Scene& s) { s.FindPath("Canvas/Box")->GetComponent<Image>()->color.a = 0.5f; },
    [](Scene& s) { s.FindPath("Card")->SetActive(false); },
    [](Scene& s) { s.FindPath("Canvas/Box")->SetActive(false); },
    [](Scene& s) { s.FindPath("Canvas/Box")->SetActive(true); },
};

class Screen {
  public:
    explicit Screen(const testing_support::TempContent& content) {
        auto backend = MakeSdlBackend({.width = 720, .height = 1280, .offscreen = true, .sound = false});
        backend_ = backend.get();
        EngineOptions options;
        options.content = content.Content();
        options.settingsPath = ":memory:";
        options.frameDuration = 1.0f / 60;
        engine_ = std::make_unique<Engine>(options, std::move(backend));
        engine_->GetScenes().LoadScene("Main");
        engine_->Frame();
    }
    Scene& Main() { return *engine_->GetScenes().ActiveScene(); }
    /// Pixels that one more frame draws again.
    long long Redrawn() {
        engine_->Frame();
        return backend_->PixelsRedrawn();
    }
    // Frames enough for every picture drawn stretched to be baked at its size.
    FramePixels Draw() {
        for (int i = 0; i < 3; ++i)
            engine_->Frame();
        return backend_->ReadFrame();
    }

  private:
    SdlBackend* backend_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace

void WriteScene(const testing_support::TempContent& content) {
    content.Write("build.json", R"({"scenes": ["Main"]})");
    content.Write("scenes/Main.json", kScene);
    for (const char* art : {"art/button.png", "art/button.png.meta"}) {
        std::ifstream in(std::filesystem::path("content") / art, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        content.Write(art, bytes.str());
    }
}

// A frame draws again only the rectangle that changed since the last one; what it shows is what a frame drawn
// whole shows.
TEST(FrameParts, AFrameDrawnWhereItChangedShowsWhatAWholeOneShows) {
    testing_support::TempContent content;
    WriteScene(content);
    Screen kept(content);
    for (size_t step = 0; step < kSteps.size(); ++step) {
        kSteps[step](kept.Main());
        FramePixels changed = kept.Draw();
        Screen fresh(content);
        for (size_t i = 0; i <= step; ++i)
            kSteps[i](fresh.Main());
        FramePixels whole = fresh.Draw();
        ASSERT_EQ(changed.rgba.size(), whole.rgba.size());
        size_t differ = 0;
        for (size_t i = 0; i < whole.rgba.size(); ++i)
            differ += changed.rgba[i] != whole.rgba[i];
        EXPECT_EQ(differ, 0u) << "step " << step;
    }
}

// As a line is typed, a frame copies the rows of the text that grew, not the box under it.
TEST(FrameParts, AFrameInWhichOnlyTheTextGrowsDrawsOnlyTheText) {
    testing_support::TempContent content;
    WriteScene(content);
    Screen screen(content);
    screen.Draw();
    Text& line = *screen.Main().FindPath("Canvas/Box/Line")->GetComponent<Text>();
    line.text = "Choose";
    long long typed = screen.Redrawn();
    EXPECT_GT(typed, 0);
    EXPECT_LT(typed, 600 * 60) << "more than a row of the text";
    EXPECT_EQ(screen.Redrawn(), 0) << "a frame that changed nothing";
}
