/*
 * Runs a whole engine on an offscreen SDL backend and checks what comes out: pixels of labels and
 * emoji, clicks from mouse and finger, a PNG file and the state of playing sounds. The fixture
 * writes a small scene to a temporary folder, loads it and draws it before a test body starts.
 * Tests then push input or start sounds, run frames so that these take effect, and look at the
 * result. Engine positions count y from the bottom while SDL's count from the top, so input
 * positions are flipped on the way in.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/platform/AudioOutput.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TempContent;

namespace {

constexpr int kWidth = 720, kHeight = 1280;
// Must match the camera's backgroundColor in the scene, #331a40, which is 51, 26, 64 in bytes. The
// pixel counts below treat whatever differs from it as drawn.
const Color kBackground{0.2f, 0.1f, 0.25f, 1};

std::string Label(const std::string& name, Vec2 at, Vec2 size, const std::string& text, int fontSize) {
    // Name and text go into the JSON as they are, so a quote or backslash in them would break the
    // scene.
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", "anchoredPosition": [)" +
           std::to_string(at.x) + "," + std::to_string(at.y) + R"(], "sizeDelta": [)" +
           std::to_string(size.x) + "," + std::to_string(size.y) + R"(]}, {"type": "Text", "text": ")" +
           text + R"(", "fontSize": )" + std::to_string(fontSize) +
           R"(, "alignment": "MiddleCenter", "color": "#fff4e2"}]})";
}

// A small language screen: a camera, a canvas with labels in Latin and Thai letters, and a button.
std::string Scene() {
    return R"({"objects": [
      {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "backgroundColor": "#331a40"}]},
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [)" +
           Label("Latin", {0, 450}, {600, 90}, "Choose your language", 40) + "," +
           Label("Thai", {0, 300}, {600, 90}, "เลือกภาษาที่ต้องการ", 40) + "," +
           Label("Wrapped", {0, 60}, {240, 300}, "ยินดีต้อนรับสู่เรื่องราวของเวลบริน กรุณาเลือกภาษา", 36) + "," +
           Label("Emoji", {0, -500}, {600, 90}, "Kit 😺🐈 Mali", 40) + R"(,
        {"name": "Button", "components": [
           {"type": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [320, 120]},
           {"type": "Image", "sprite": "art/button.png"},
           {"type": "Button"}],
         "children": [)" +
           Label("Text", {0, 0}, {300, 100}, "Continue", 40) + R"(]}
      ]}]})";
}

class OffscreenScene : public ::testing::Test {
  protected:
    void SetUp() override {
        content_.Write("build.json", R"({"scenes": ["Main"]})");
        content_.Write("scenes/Main.json", Scene());
        for (const char* art : {"art/button.png", "art/button.png.meta"}) {
            // The path is relative, so the tests must run from the directory that holds the
            // content folder. Binary mode keeps the PNG's bytes unchanged.
            std::ifstream in(std::filesystem::path("content") / art, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            content_.Write(art, bytes.str());
        }
        auto backend =
            MakeSdlBackend({.width = kWidth, .height = kHeight, .offscreen = true, .sound = false});
        // The pointer is taken before the move hands the backend to the engine; it stays usable
        // only while engine_ lives.
        backend_ = backend.get();
        EngineOptions options;
        options.content = content_.Content();
        options.settingsPath = content_.Root() / "settings.db";
        // A fixed step makes game time countable in frames, which the sound test relies on: six
        // frames are 0.1 s.
        options.frameDuration = 1.0f / 60;
        engine_ = std::make_unique<Engine>(options, std::move(backend));
        engine_->GetScenes().LoadScene("Main");
        Frames(2);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine_->Frame();
    }
    SceneObject& Object(std::string_view path) {
        SceneObject* o = engine_->GetScenes().ActiveScene()->FindPath(path);
        EXPECT_TRUE(o) << path;
        return *o;
    }
    Rect RectOf(std::string_view path) { return Object(path).GetComponent<RectTransform>()->ScreenRect(); }

    static bool IsBackground(Color c) {
        // The tolerance of 0.02 is about five of 255 colour levels, enough for rounding to bytes
        // and back.
        return std::abs(c.r - kBackground.r) < 0.02f && std::abs(c.g - kBackground.g) < 0.02f &&
               std::abs(c.b - kBackground.b) < 0.02f;
    }
    /// Pixels inside r (engine screen pixels) that are not the background.
    static int Drawn(const FramePixels& frame, Rect r) {
        int count = 0;
        // The right and top edges are left out: a rectangle at x = 60 with width 600 covers
        // columns 60 to 659. An empty one counts 0.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (!IsBackground(frame.At(x, y)))
                    ++count;
        return count;
    }
    /// Clicks with the mouse at an engine screen position, as SDL reports a click: window pixels from the
    /// top.
    void Click(Vec2 at) {
        // SDL counts rows from the top, so an engine y of 340 is sent as 1280 - 340 = 940.
        backend_->PushMouse(PointerAction::Down, static_cast<int>(at.x), kHeight - static_cast<int>(at.y));
        // A frame after each event puts the press and the release into separate frames.
        Frames(1);
        backend_->PushMouse(PointerAction::Up, static_cast<int>(at.x), kHeight - static_cast<int>(at.y));
        Frames(1);
    }

    TempContent content_;
    SdlBackend* backend_ = nullptr;
    // Declared last and so destroyed first, while the temporary folder with its settings file is
    // still there.
    std::unique_ptr<Engine> engine_;
};

}  // namespace

TEST_F(OffscreenScene, EachLabelIsDrawnInsideItsRectangle) {
    FramePixels frame = backend_->ReadFrame();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    // If the corner did not match kBackground, Drawn would count empty screen as text and the
    // checks below would mean nothing.
    EXPECT_TRUE(IsBackground(frame.At(5, 5)));

    for (const char* label : {"Canvas/Latin", "Canvas/Thai", "Canvas/Wrapped", "Canvas/Button/Text"}) {
        Rect r = RectOf(label);
        ASSERT_GT(r.width, 0) << label;
        EXPECT_GT(Drawn(frame, r), 200) << label;
    }

    // The long Thai text wraps at word boundaries into several lines, none wider than its rectangle.
    Rect wrapped = RectOf("Canvas/Wrapped");
    // The rectangle is 300 high, so each band is 110 high and 80 pixels around the middle belong
    // to neither. One centred line of size 36 would fit into that gap; ink in both bands needs
    // several lines.
    Rect upper{wrapped.x, wrapped.Center().y + 40, wrapped.width, wrapped.height / 2 - 40};
    Rect lower{wrapped.x, wrapped.y, wrapped.width, wrapped.height / 2 - 40};
    EXPECT_GT(Drawn(frame, upper), 100);
    EXPECT_GT(Drawn(frame, lower), 100);
    // One column on each side is left uncounted. For a rectangle from 240 to 480 the left band
    // covers columns 0 to 238 and the right one 481 to 719.
    Rect left{0, wrapped.y, wrapped.x - 1, wrapped.height};
    Rect right{wrapped.x + wrapped.width + 1, wrapped.y, kWidth - wrapped.x - wrapped.width - 1,
               wrapped.height};
    EXPECT_EQ(Drawn(frame, left), 0);
    EXPECT_EQ(Drawn(frame, right), 0);
}

TEST_F(OffscreenScene, EmojiAreDrawnInTheirColoursBetweenTheLettersAtTheTextsSize) {
    FramePixels frame = backend_->ReadFrame();
    Rect r = RectOf("Canvas/Emoji");
    int coloured = 0, outside = 0;
    // The bounds start crossed over, so the first coloured pixel sets both and later ones widen
    // the span.
    float first = r.x + r.width, last = r.x;
    // A band of the screen around the label, with nothing else in it.
    for (int y = static_cast<int>(r.y) - 60; y < static_cast<int>(r.y + r.height) + 60; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Red minus blue is about 0.11 for the cream #fff4e2 and below zero for the
            // background, so both fall under the limit of 0.35.
            Color c = frame.At(x, y);
            // The letters are drawn in a pale cream; only the emoji font's pictures are saturated.
            if (c.r - c.b < 0.35f || IsBackground(c))
                continue;
            auto fx = static_cast<float>(x), fy = static_cast<float>(y);
            bool inside = fx >= r.x && fx < r.x + r.width && fy >= r.y && fy < r.y + r.height;
            ++(inside ? coloured : outside);
            first = std::min(first, static_cast<float>(x));
            last = std::max(last, static_cast<float>(x));
        }
    EXPECT_GT(coloured, 400) << "the cat's face and the cat are drawn in colour";
    EXPECT_EQ(outside, 0) << "at the letters' size, inside the label";
    EXPECT_LT(last - first, 130) << "two pictures about as wide as two letters' height each";
    EXPECT_GT(Drawn(frame, {r.x, r.y, first - r.x, r.height}), 100) << "the letters before";
    EXPECT_GT(Drawn(frame, {last + 1, r.y, r.x + r.width - last - 1, r.height}), 100) << "and after";
}

TEST_F(OffscreenScene, PointerReachesTheButtonUnderIt) {
    int clicks = 0;
    // The listener counts through a reference to a local, so frames that might click the button
    // must run before this function returns.
    Object("Canvas/Button").GetComponent<Button>()->onClick.AddListener(Event<>::Handler::Closure([&] {
        ++clicks;
    }));
    Rect button = RectOf("Canvas/Button");

    Click({button.x - 40, button.y + 10});
    EXPECT_EQ(clicks, 0) << "a click beside the button";

    Vec2 centre = button.Center();
    // Sampled 30 pixels below the centre: still on the button, which reaches 60 down, but clear of
    // the letters in its middle. The held colour is read at the same place.
    Color normal = backend_->ReadFrame().At(static_cast<int>(centre.x), static_cast<int>(centre.y) - 30);
    backend_->PushMouse(PointerAction::Down, static_cast<int>(centre.x),
                        kHeight - static_cast<int>(centre.y));
    Frames(1);
    Color held = backend_->ReadFrame().At(static_cast<int>(centre.x), static_cast<int>(centre.y) - 30);
    EXPECT_LT(held.r + held.g + held.b, normal.r + normal.g + normal.b - 0.1f)
        << "a held button looks pressed";
    backend_->PushMouse(PointerAction::Up, static_cast<int>(centre.x), kHeight - static_cast<int>(centre.y));
    Frames(1);
    EXPECT_EQ(clicks, 1);

    // A tap: finger positions are fractions of the window from its upper left corner.
    Vec2 tap{centre.x / kWidth, 1 - centre.y / kHeight};
    // Both events wait for the same frame, so a tap shorter than a frame must still count as a
    // click. The flip is done in fractions here: y = 340 gives 1 - 340 / 1280, about 0.73.
    backend_->PushFinger(PointerAction::Down, 7, tap.x, tap.y);
    backend_->PushFinger(PointerAction::Up, 7, tap.x, tap.y);
    Frames(1);
    EXPECT_EQ(clicks, 2);

    // A second finger is ignored while the first one is down.
    backend_->PushFinger(PointerAction::Down, 1, 0.05f, 0.05f);
    // This finger goes down and up on the button, which would make a third click if it were
    // followed. The first finger rests near the corner, off the button.
    backend_->PushFinger(PointerAction::Down, 2, tap.x, tap.y);
    backend_->PushFinger(PointerAction::Up, 2, tap.x, tap.y);
    backend_->PushFinger(PointerAction::Up, 1, 0.05f, 0.05f);
    Frames(1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(OffscreenScene, ScreenshotWritesThePictureAsPng) {
    // Nothing here makes the shots folder, so success also shows that Screenshot creates it.
    std::filesystem::path file = content_.Root() / "shots" / "language.png";
    std::string error;
    ASSERT_TRUE(backend_->Screenshot(file, error)) << error;
    std::ifstream in(file, std::ios::binary);
    // A PNG starts with an 8-byte signature, whose bytes 1 to 3 spell its name, then the length
    // and type of the IHDR chunk. Width follows at byte 16 and height at 20, so 24 bytes are
    // enough.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(std::string(header + 1, header + 4), "PNG");
    auto big = [&](int at) {
        // PNG stores numbers with the high byte first: 720 is 0, 0, 2, 208. The bytes are
        // unsigned, so 208 does not turn negative when widened.
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_EQ(big(16), kWidth);
    EXPECT_EQ(big(20), kHeight);

    // A folder that cannot be made: a plain file stands where it should be.
    content_.Write("blocker", "x");
    EXPECT_FALSE(backend_->Screenshot(content_.Content() / "blocker" / "shot.png", error));
    // The message must name the path that failed.
    EXPECT_NE(error.find("blocker"), std::string::npos) << error;
}

namespace {

// A mono 16-bit WAV file of silence.
std::string Wav(float seconds) {
    // Two bytes per sample: 0.1 s gives 800 samples and 1600 bytes.
    const uint32_t rate = 8000, samples = static_cast<uint32_t>(rate * seconds), bytes = samples * 2;
    std::string wav;
    // Writes the low byte first, as WAV requires: 8000 in four bytes becomes 40 1F 00 00 in hex.
    auto put = [&](uint32_t v, int size) {
        for (int i = 0; i < size; ++i)
            wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    wav += "RIFF";
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8
    // for the data chunk's header, then the samples.
    put(36 + bytes, 4);
    wav += "WAVEfmt ";
    // In order: chunk size, PCM format, one channel, sample rate, bytes per second, bytes per
    // sample frame, bits per sample. The rate, the two-byte frame and the 16 bits must agree with
    // each other.
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(bytes, 4);
    wav.append(bytes, '\0');
    return wav;
}

}  // namespace

TEST_F(OffscreenScene, SoundPlaysForItsLengthOrUntilStopped) {
    content_.Write("sounds/short.wav", Wav(0.1f));
    content_.Write("sounds/long.wav", Wav(30));
    Assets& assets = engine_->GetAssets();
    AudioClip& shortClip = *assets.Load<AudioClip>("sounds/short.wav");
    AudioClip& longClip = *assets.Load<AudioClip>("sounds/long.wav");
    AudioClip missing;
    // No such file is written, so Play has to leave voice 3 silent instead of failing the test.
    missing.path = "sounds/none.wav";
    AudioOutput& out = backend_->GetAudioOutput();

    out.Play(1, shortClip, 1, false);
    out.Play(2, longClip, 0.5f, true);
    out.Play(3, missing, 1, false);
    EXPECT_TRUE(out.IsPlaying(1));
    EXPECT_TRUE(out.IsPlaying(2));
    EXPECT_FALSE(out.IsPlaying(3));

    out.SetVolume(2, 0.2f);
    out.Stop(2);
    EXPECT_FALSE(out.IsPlaying(2));
    // The silent output keeps game time like a sound card: the 0.1 s clip ends by itself after six frames.
    Frames(5);
    EXPECT_TRUE(out.IsPlaying(1));
    // Five frames are 0.083 s and seven are 0.117 s, so the checks stand one frame to either side
    // of the clip's end and do not hang on rounding at exactly six.
    Frames(2);
    EXPECT_FALSE(out.IsPlaying(1));

    // A voice started again restarts on a channel of its own.
    out.Play(1, longClip, 1, false);
    out.Play(4, longClip, 1, false);
    EXPECT_TRUE(out.IsPlaying(1));
    // Voices 1 and 4 play the same clip, so this shows that stopping goes by voice and leaves the
    // other one running.
    out.Stop(4);
    EXPECT_TRUE(out.IsPlaying(1));
}
