// A frame of a board while a piece is dragged back and forth across it: the engine's frame loop with physics,
// input routing and the board's listeners, and the heap allocations of such a frame. Two boards: a generated
// one of 10 x 10, and the game's own scene at its hardest level of 6 x 6.
#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "game/puzzle/core/SpriteList.h"
#include "game/puzzle/view/GalleryDataList.h"
#include "support/BenchEngine.h"
#include "support/CountingAllocator.h"

namespace {

constexpr int kSide = 10;
// Distance between slot centres in world units, equal to the 1.6 scale written for each slot in
// BoardScene, so the two must change together.
constexpr float kSlot = 1.6f;

// The one picture that every sprite of the generated board uses, kept in the code so that the
// scene needs no content directory.
std::string TinyPng() {
    static const char kBytes[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x10\x00\x00\x00\x10\x08"
        "\x06"
        "\x00\x00\x00\x1f\xf3\xff\x61\x00\x00\x00\x19\x49\x44\x41\x54\x78\x9c\x63\xf8\xdf\xe0\xf0\x9f\x12\xcc"
        "\x30"
        "\x6a\xc0\xa8\x01\xa3\x06\x0c\x17\x03\x00\x67\x9e\xbe\x1f\x1a\x08\x68\x0e\x00\x00\x00\x00\x49\x45\x4e"
        "\x44"
        "\xae\x42\x60\x82";
    // The length is passed because the data contains zero bytes, at which a plain C string would
    // end; the minus one leaves out the literal's own terminator.
    return std::string(kBytes, sizeof kBytes - 1);
}

// World x of slot or piece i, centred on zero: i = 0 gives (0 - 4.5) * 1.6 = -7.2 and i = 9 gives
// 7.2.
float Column(int i) {
    return (static_cast<float>(i % kSide) - (kSide - 1) / 2.0f) * kSlot;
}
// World y of slot i, going down from 12: the integer division puts 0 to 9 in the first row, and i
// = 99 gives 12 - 9 * 1.6 = -2.4.
float Row(int i) {
    int row = i / kSide;
    return 12 - static_cast<float>(row) * kSlot;
}

// Writes the generated board as scene JSON. The loop fills three lists, which are then set into
// the frame of the scene. Components refer to each other by object path and share state by naming
// the same asset file, such as slots.json or over.json, so a renamed object or file must be
// changed at every mention.
std::string BoardScene() {
    std::ostringstream slots, pieces, puzzles;
    for (int i = 0; i < kSide * kSide; ++i) {
        // JSON allows no trailing comma, so the separator goes before each entry but the first.
        const char* sep = i ? "," : "";
        slots
            << sep << R"({"name": "Slot-)" << i << R"(", "position": [)" << Column(i) << ", " << Row(i)
            << R"(, 0], "scale": [1.6, 1.6, 1], "components": [{"type": "SpriteRenderer", "sprite": "t.png"},
                 {"type": "Slot"}, {"type": "BoxCollider2D", "isTrigger": true}]})";
        // Must match the nesting below, where the piece is a child of Pieces under Board; the
        // shadow, the sprite renderer and the puzzles list all rely on it.
        std::string path = "Board/Pieces/Piece-" + std::to_string(i);
        // Pieces start below the slots at y = -10, ten to a column position, since only the column
        // depends on i.
        pieces << sep << R"({"name": "Piece-)" << i << R"(", "position": [)" << Column(i) << R"(, -10, 0],
               "components": [{"type": "SpriteRenderer"},
                 {"type": "Puzzle", "Shadow": ")"
               << path << R"(/Shadow", "spriteRenderer": ")" << path << R"("},
                 {"type": "PuzzleAnimator", "moveCurve": [[0, 0, 0, 2], [1, 1, 0, 0]]}, {"type": "ClickRotate"},
                 {"type": "Rigidbody2D", "gravityScale": 0},
                 {"type": "BoxCollider2D", "isTrigger": true, "size": [1.5, 1.5]}],
               "children": [{"name": "Shadow", "components": [{"type": "SpriteRenderer", "sprite": "t.png",
                 "color": [0, 0, 0, 0]}]}]})";
        // Listed in index order, one entry for each of the 100 tiles that TileList writes.
        puzzles << sep << '"' << path << '"';
    }
    std::ostringstream scene;
    scene << R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 16}]},
      {"name": "Interpolator", "components": [{"type": "Interpolator"}]},
      {"name": "TopLeft", "position": [-7, -4, 0]}, {"name": "BottomRight", "position": [7, -14, 0]},
      {"name": "Scatter", "components": [{"type": "PuzzlePositionRandomizer", "topLeftBound": "TopLeft",
        "bottomRightBound": "BottomRight"}]},
      {"name": "Board", "components": [
         {"type": "DragAndDropSystem", "camera": "Camera", "overlappedSlots": "slots.json"},
         {"type": "PuzzleOrderController"}, {"type": "PuzzleShadowController"},
         {"type": "AnimationHandler", "randomizer": "Scatter"}],
       "children": [
         {"name": "Slots", "components": [{"type": "SlotSystem", "overlappedSlots": "slots.json"}],
          "children": [)"
          << slots.str() << R"(]},
         {"name": "Highlight", "components": [{"type": "SpriteRenderer", "sprite": "t.png", "color": [1, 1, 1, 0]},
           {"type": "ClosestSlotHighlighter", "overlappedSlots": "slots.json", "interpolator": "Interpolator",
            "curve": [[0, 0, 0, 0], [1, 1, 0, 0]]}]},
         {"name": "Pieces", "components": [{"type": "PuzzleInitializer", "sprites": "tiles.json",
            "puzzles": [)"
          << puzzles.str() << R"(], "randomizer": "Scatter", "interpolator": "Interpolator",
            "orderController": "Board"}],
          "children": [)"
          << pieces.str() << R"(]},
         {"name": "Feedback", "components": [{"type": "AudioSource", "playOnAwake": false}, {"type": "GameAudio"},
           {"type": "GameOverClipPlayer", "onGameOver": "over.json"},
           {"type": "AudioClipHandler", "audio": "Board/Feedback", "remainingPuzzles": "remaining.json"},
           {"type": "MatchedPuzzleCounter", "OnGameOver": "over.json", "puzzleParent": "Board/Pieces",
            "remainingPuzzles": "remaining.json"}]}]},
      {"name": "Timer", "components": [{"type": "Timer", "onGameOver": "over.json"}]}
    ]})";
    return scene.str();
}

// One tile for each piece, all the same picture: the count matters here, not the image.
std::string TileList() {
    std::string list = R"({"type": "SpriteList", "List": [)";
    for (int i = 0; i < kSide * kSide; ++i)
        list += std::string(i ? "," : "") + "\"t.png\"";
    return list + "]}";
}

// Takes the piece and sweeps the pointer over the rectangle of the two world corners, one frame a move.
void SweepWhileDragging(benchmark::State& state, engine::Engine& e, const char* pieceName,
                        engine::Vec3 corner, engine::Vec3 opposite) {
    // Camera and piece are dereferenced unchecked, so the scene must be loaded and hold both
    // before this is called.
    engine::Camera& camera = *engine::Camera::Main(e.GetServices());
    engine::SceneObject& piece = *e.GetScenes().Find(pieceName);
    engine::Vec3 start = camera.WorldToScreenPoint(piece.GetTransform().Position());
    engine::Input& input = e.GetInput();
    // The press gets a frame of its own before the first move. No release is ever injected, so the
    // pointer stays down through the warm-up and the measured frames.
    input.Inject({.kind = engine::InputEvent::Kind::PointerDown, .position = {start.x, start.y}});
    e.Frame();
    input.Inject({.kind = engine::InputEvent::Kind::PointerMove, .position = {start.x + 20, start.y}});
    e.Frame();

    // The pointer sweeps over the whole board, so that overlaps begin and end and the highlight moves.
    engine::Vec3 low = camera.WorldToScreenPoint(corner);
    // Both corners are converted once, so the camera must stay still during the sweep.
    engine::Vec3 high = camera.WorldToScreenPoint(opposite);
    auto dragFrame = [&](uint64_t frame) {
        // Runs from 0 to just under 1 over 600 frames and then starts again, so any frame number
        // is valid.
        float t = static_cast<float>(frame % 600) / 600.0f;
        // Three full swings from side to side in a sweep: frame 0 is in the middle, frame 50 has t
        // = 1/12 and a sine of 1, which is high.x, and frame 150 has a sine of -1, which is low.x.
        float x = low.x + (high.x - low.x) * (0.5f + 0.5f * std::sin(t * 6.2831853f * 3));
        // Moves evenly from low to high once a sweep, in whichever direction screen y runs, so
        // that the swings cross different rows.
        float y = low.y + (high.y - low.y) * t;
        input.Inject({.kind = engine::InputEvent::Kind::PointerMove, .position = {x, y}});
        e.Frame();
    };
    // One whole sweep first: the buffers that overlaps and queries keep grow to their size once.
    for (uint64_t frame = 0; frame < 600; ++frame)
        dragFrame(frame);
    // Read after the warm-up, so that growth is not counted. The difference covers everything
    // allocated in the timed loop, including by the injected moves.
    uint64_t before = counting::allocations.load();
    uint64_t frames = 0;
    // Numbering restarts at 0, which is where frame 600 of the warm-up would have wrapped to, so
    // the path continues without a break.
    for (auto _ : state)
        dragFrame(frames++);
    state.counters["allocs_per_frame"] =
        static_cast<double>(counting::allocations.load() - before) / static_cast<double>(frames);
}

void BM_BoardFrameDuringDrag(benchmark::State& state) {
    // The file names here are the ones that BoardScene and TileList refer to.
    BenchEngine e({{"build.json", R"({"scenes": ["Board"]})"},
                   {"scenes/Board.json", BoardScene()},
                   {"tiles.json", TileList()},
                   {"slots.json", R"({"type": "SlotList"})"},
                   {"remaining.json", R"({"type": "IntValue"})"},
                   {"over.json", R"({"type": "NativeEvent"})"},
                   {"t.png", TinyPng()}});
    // A fixed seed set before the scene loads, so that random draws made as it starts can repeat
    // from run to run.
    e->GetDevice().Seed(3);
    e->GetScenes().LoadScene("Board");
    // Lets the board's opening play out before the piece is looked up and pressed.
    for (int i = 0; i < 90; ++i)
        e->Frame();

    // The corners are the centres of slot 90 at (-7.2, -2.4) and slot 9 at (7.2, 12), so the sweep
    // spans all 100 slots.
    SweepWhileDragging(state, *e, "Piece-57", {Column(0), Row(kSide * kSide - 1), 0},
                       {Column(kSide - 1), Row(0), 0});
}
BENCHMARK(BM_BoardFrameDuringDrag)->Unit(benchmark::kMicrosecond);

// The game's board scene with the first picture's 36 pieces, on a phone held upright.
void BM_GameBoardOf36FrameDuringDrag(benchmark::State& state) {
    engine::EngineOptions options;
    options.content = VELBRIN_CONTENT_DIR;
    options.settingsPath = ":memory:";
    options.frameDuration = 1.0f / 60.0f;
    engine::Engine e(options, std::make_unique<engine::NullBackend>(engine::Vec2{720, 1280}));
    e.GetDevice().Seed(3);
    auto gallery = e.GetAssets().Load<GalleryDataList>("puzzle/data/Gallery.json");
    // The tile list is filled before PuzzleGame loads, so that it is in place when the scene's
    // objects start. The gallery must have at least one picture.
    e.GetAssets().Load<SpriteList>("puzzle/data/ChosenPuzzle.json")->List = (*gallery)[0].TilesFor(36);
    e.GetScenes().LoadScene("PuzzleGame");
    // At 1/60 second a frame this is 1.5 seconds of engine time.
    for (int i = 0; i < 90; ++i)
        e.Frame();
    engine::SceneManager& scenes = e.GetScenes();
    // Counting row by row from 0 on a board six wide, slot 30 begins the last row and slot 5 ends
    // the first, which makes them opposite corners. Both must exist, as the results of Find are
    // dereferenced directly.
    SweepWhileDragging(state, e, "Piece-20", scenes.Find("Slot-30")->GetTransform().Position(),
                       scenes.Find("Slot-5")->GetTransform().Position());
}
BENCHMARK(BM_GameBoardOf36FrameDuringDrag)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
