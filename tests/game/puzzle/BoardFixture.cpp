/*
 * Generates a complete puzzle board as scene text and plays it through injected pointer events.
 * The options set the grid, the start positions and the inactive slots; from them come one slot,
 * one piece and one tile per cell. Each pointer step injects an event and runs a frame, and the
 * drag helpers remember where the pointer is and how far the piece lies from it. A drag therefore
 * has to go through Grab, DragTo and Drop in that order. Board events can be recorded in a static
 * log.
 */
#include "BoardFixture.h"

#include <cstdint>
#include <sstream>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/Slot.h"

namespace puzzle_test {

// Shared by all listeners and boards; building a new Board empties it.
std::vector<std::string> ProbeListener::log;

namespace {

// Exists for its initialiser, which registers the type before any scene is loaded, so that scene
// text can name ProbeListener.
const auto registered = engine::Reflect<ProbeListener>("ProbeListener");

// Distance between neighbouring slot centres. It equals the slots' scale of 1.6 in the scene text,
// so the two numbers belong together.
constexpr float kSlot = 1.6f;

std::string Vec(float x, float y) {
    std::ostringstream s;
    s << "[" << x << ", " << y << ", 0]";
    return s.str();
}

}  // namespace

// Entries are a word and the object's name, such as begin Piece-0. Tests compare the text, so the
// format matters.
void ProbeListener::OnBeginDrag(Puzzle& p) {
    log.push_back("begin " + p.Owner().name);
}
void ProbeListener::OnDrag(Puzzle& p) {
    log.push_back("drag " + p.Owner().name);
}
void ProbeListener::OnDrop(Puzzle& p) {
    log.push_back("drop " + p.Owner().name);
}
// A match or a miss also names the slot, after the piece.
void ProbeListener::OnSuccess(Puzzle& p, Slot& s) {
    log.push_back("success " + p.Owner().name + " " + s.Owner().name);
}
void ProbeListener::OnFailure(Puzzle& p, Slot& s) {
    log.push_back("failure " + p.Owner().name + " " + s.Owner().name);
}

std::string TinyPng() {
    static const char kBytes[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x10\x00\x00\x00\x10\x08"
        "\x06"
        "\x00\x00\x00\x1f\xf3\xff\x61\x00\x00\x00\x19\x49\x44\x41\x54\x78\x9c\x63\xf8\xdf\xe0\xf0\x9f\x12\xcc"
        "\x30"
        "\x6a\xc0\xa8\x01\xa3\x06\x0c\x17\x03\x00\x67\x9e\xbe\x1f\x1a\x08\x68\x0e\x00\x00\x00\x00\x49\x45\x4e"
        "\x44"
        "\xae\x42\x60\x82";
    // The length is given because the data contains zero bytes, at which a plain C string would
    // end; 1 is taken off for the literal's own terminator.
    return std::string(kBytes, sizeof kBytes - 1);
}

// Makes half a second of silence: 4000 samples at 8000 per second, one channel, 16 bits each.
std::string TinyWav() {
    const uint32_t rate = 8000, samples = 4000;
    std::string w;
    // WAV numbers are little-endian, so the lowest byte goes first: 8000, or 0x1F40, becomes 40 1F
    // 00 00.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            w.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](uint16_t v) {
        w.push_back(static_cast<char>(v & 0xff));
        w.push_back(static_cast<char>(v >> 8));
    };
    w += "RIFF";
    // The size leaves out the first 8 bytes of the file. With 8000 bytes of samples it is 8036 in
    // a file of 8044.
    u32(36 + samples * 2);
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second, from 2 bytes per sample: 16000. It has to agree with the block size and
    // bit depth below.
    u32(rate * 2);
    u16(2);
    u16(16);
    w += "data";
    u32(samples * 2);
    w.append(samples * 2, '\0');
    return w;
}

// Returns two JSON texts in one string: the scene, a newline, and then the tile list on a single
// line. FilesFor takes them apart again.
std::string SceneOf(const BoardOptions& o) {
    const int n = o.columns * o.rows;
    std::ostringstream slots, pieces, puzzles, tiles;
    for (int i = 0; i < n; ++i) {
        // Columns are centred on x = 0 and rows go down from y = 3. With 3 columns, slot 3 is in
        // column 0 of row 1, which gives x = (0 - 1) * 1.6 = -1.6 and y = 3 - 1.6 = 1.4.
        float x = (static_cast<float>(i % o.columns) - (o.columns - 1) / 2.0f) * kSlot;
        float y = 3 - static_cast<float>(i / o.columns) * kSlot;
        bool inactive = false;
        for (int s : o.inactiveSlots)
            inactive = inactive || s == i;
        // Each slot is written with the same Index 7, so the scene data does not tell slots apart
        // by index; their names and positions do.
        slots
            << (i ? "," : "") << R"({"name": "Slot-)" << i << R"(", "position": )" << Vec(x, y)
            << R"(, "scale": [1.6, 1.6, 1], "active": )" << (inactive ? "false" : "true")
            << R"(, "components": [{"type": "Slot", "Index": 7}, {"type": "BoxCollider2D", "isTrigger": true}]})";
        // Pieces without a given start stand in a row at y = -9, 2.5 apart from x = -10 on, so
        // piece 4 starts at x = 0.
        engine::Vec2 start = i < static_cast<int>(o.pieceStarts.size())
                                 ? o.pieceStarts[i]
                                 : engine::Vec2{static_cast<float>(i) * 2.5f - 10, -9};
        // The same path serves the piece's own fields and the initializer's list, so it must match
        // the nesting of the scene below.
        std::string path = "Board/Pieces/Piece-" + std::to_string(i);
        pieces << (i ? "," : "") << R"({"name": "Piece-)" << i << R"(", "position": )"
               << Vec(start.x, start.y) << R"(, "components": [
                 {"type": "SpriteRenderer"},
                 {"type": "Puzzle", "Shadow": ")"
               << path << R"(/Shadow", "spriteRenderer": ")" << path << R"("},
                 {"type": "PuzzleAnimator", "moveCurve": [[0, 0, 1, 1], [1, 1, 1, 1]]},
                 {"type": "ClickRotate"},
                 {"type": "Rigidbody2D", "gravityScale": 0},
                 {"type": "BoxCollider2D", "isTrigger": true, "size": [1.5, 1.5]}],
               "children": [{"name": "Shadow", "components": [{"type": "SpriteRenderer", "color": [0, 0, 0, 0]}]}]})";
        puzzles << (i ? "," : "") << '"' << path << '"';
        // One entry per piece, all with the same picture, so the list is as long as the list of
        // pieces.
        tiles << (i ? "," : "") << R"("tiles/t.png")";
    }
    std::ostringstream scene;
    // Components that work together name the same asset files: the slot list for dragging, slots
    // and highlight, the remaining count for the counter and the sound handler, and the game over
    // event for those that raise or hear it. A path changed in one place would cut that link.
    scene << R"({"objects": [
      {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "Interpolator", "components": [{"type": "Interpolator"}]},
      {"name": "TopLeft", "position": [-2, -2, 0]},
      {"name": "BottomRight", "position": [2, -4, 0]},
      {"name": "Randomizer", "components": [{"type": "PuzzlePositionRandomizer", "topLeftBound": "TopLeft",
        "bottomRightBound": "BottomRight"}]},
      {"name": "Board", "components": [
         {"type": "DragAndDropSystem", "camera": "Camera", "overlappedSlots": "lists/slots.json"},
         {"type": "PuzzleOrderController"},
         {"type": "PuzzleShadowController"},
         {"type": "AnimationHandler", "randomizer": "Randomizer"})"
          << (o.probe ? R"(, {"type": "ProbeListener"})" : "") << R"(],
       "children": [
         {"name": "Slots", "components": [{"type": "SlotSystem", "overlappedSlots": "lists/slots.json"}],
          "children": [)"
          << slots.str() << R"(]},
         {"name": "Highlight", "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0]},
           {"type": "ClosestSlotHighlighter", "overlappedSlots": "lists/slots.json", "interpolator": "Interpolator",
            "curve": [[0, 0, 1, 1], [1, 1, 1, 1]]}]},
         {"name": "Pieces", "components": [{"type": "PuzzleInitializer", "sprites": "lists/tiles.json",
            "puzzles": [)"
          << puzzles.str() << R"(], "randomizer": "Randomizer", "interpolator": "Interpolator",
            "orderController": "Board"}],
          "children": [)"
          << pieces.str() << R"(]},
         {"name": "Feedback", "components": [
           {"type": "AudioSource", "playOnAwake": false},
           {"type": "GameAudio", "matchSuccess": "sounds/chime.wav", "gameOver": "sounds/over.wav"},
           {"type": "GameOverClipPlayer", "onGameOver": "events/over.json"},
           {"type": "AudioClipHandler", "audio": "Board/Feedback", "remainingPuzzles": "values/remaining.json"},
           {"type": "MatchedPuzzleCounter", "OnGameOver": "events/over.json", "puzzleParent": "Board/Pieces",
            "remainingPuzzles": "values/remaining.json"}]}
       ]},
      {"name": "Timer", "components": [{"type": "Timer", "onGameOver": "events/over.json"}]},
      {"name": "Invoker", "components": [{"type": "GameOverInvoker", "onGameOver": "events/over.json"}]}
    ]})";
    std::ostringstream list;
    list << R"({"type": "SpriteList", "List": [)" << tiles.str() << "]}";
    return scene.str() + "\n" + list.str();
}

namespace {

// Cuts at the last newline. The scene text has many, but the tile list has none, so the last one
// is always the border.
testing_support::TestEngine::Files FilesFor(const BoardOptions& o) {
    std::string both = SceneOf(o);
    size_t split = both.rfind('\n');
    return {{"build.json", R"({"scenes": ["Board", "Other"]})"},
            {"scenes/Board.json", both.substr(0, split)},
            {"scenes/Other.json", R"({"objects": []})"},
            {"lists/tiles.json", both.substr(split + 1)},
            {"lists/slots.json", R"({"type": "SlotList"})"},
            {"values/remaining.json", R"({"type": "IntValue", "value": 0})"},
            {"events/over.json", R"({"type": "NativeEvent"})"},
            {"tiles/t.png", TinyPng()},
            {"sounds/chime.wav", TinyWav()},
            {"sounds/over.wav", TinyWav()}};
}

}  // namespace

// The files are built from options_, so options_ has to be declared before e in the class.
Board::Board(BoardOptions options, uint64_t seed) : options_(std::move(options)), e(FilesFor(options_)) {
    ProbeListener::log.clear();
    // Seeded before the scene loads, so that random choices made during loading or the first frame
    // repeat for the same seed.
    e->GetDevice().Seed(seed);
    e->GetScenes().LoadScene("Board");
    e.Frames(1);
}

// Looks in the active scene only and expects the path to exist, as do the piece and slot lookups
// built on it.
engine::SceneObject& Board::Object(const std::string& path) {
    return *e->GetScenes().ActiveScene()->FindPath(path);
}

Puzzle& Board::Piece(int i) {
    return *Object("Board/Pieces/Piece-" + std::to_string(i)).GetComponent<Puzzle>();
}

Slot& Board::SlotAt(int i) {
    return *Object("Board/Slots/Slot-" + std::to_string(i)).GetComponent<Slot>();
}

// Repeats the formula in SceneOf and must change with it, or tests would aim beside the slots.
engine::Vec3 Board::SlotPosition(int i) const {
    return {(static_cast<float>(i % options_.columns) - (options_.columns - 1) / 2.0f) * kSlot,
            3 - static_cast<float>(i / options_.columns) * kSlot, 0};
}

engine::Vec2 Board::ScreenOf(engine::Vec3 world) {
    engine::Vec3 s = engine::Camera::Main(e->GetServices())->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// The frame after the event lets the game handle it before the test goes on; moving and releasing
// work the same way.
void Board::Press(engine::Vec2 screen) {
    e->GetInput().Inject({.kind = engine::InputEvent::Kind::PointerDown, .position = screen});
    e.Frames(1);
}

void Board::MoveTo(engine::Vec2 screen) {
    e->GetInput().Inject({.kind = engine::InputEvent::Kind::PointerMove, .position = screen});
    e.Frames(1);
}

void Board::Release(engine::Vec2 screen) {
    e->GetInput().Inject({.kind = engine::InputEvent::Kind::PointerUp, .position = screen});
    e.Frames(1);
}

// Picks up piece i at an offset from its centre, in world units, and notes the screen distance
// between piece and pointer for DragTo.
void Board::Grab(int i, engine::Vec2 grab) {
    // Read before the press, so it is the piece's resting place and not one changed by the drag.
    engine::Vec3 at = Piece(i).GetTransform().Position();
    pointer_ = ScreenOf({at.x + grab.x, at.y + grab.y, 0});
    Press(pointer_);
    // Past the drag threshold: the drag begins here, and the piece keeps its offset to this point.
    pointer_.x += 12;
    MoveTo(pointer_);
    engine::Vec2 piece = ScreenOf(at);
    // A piece grabbed at its centre, with that centre at screen x 100, has the pointer at 112 by
    // now, so held_.x is -12.
    held_ = {piece.x - pointer_.x, piece.y - pointer_.y};
}

// Moves the pointer so that the piece, not the pointer, ends at the given point. With held_.x at
// -12 and a target at screen x 300, the pointer goes to 312. steps must be at least 1 for it to
// move at all.
void Board::DragTo(engine::Vec3 to, int steps) {
    // Kept apart because pointer_ changes in the loop, and each step is measured from the start.
    // The last step has t = 1 and lands on the end.
    engine::Vec2 start = pointer_;
    engine::Vec2 target = ScreenOf(to);
    engine::Vec2 end{target.x - held_.x, target.y - held_.y};
    for (int k = 1; k <= steps; ++k) {
        float t = static_cast<float>(k) / static_cast<float>(steps);
        pointer_ = {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
        MoveTo(pointer_);
    }
    // Runs on with the pointer still held, so the piece can catch up before a drop.
    Frames(2);
}

// A one-pixel move gives one more drag event while leaving the piece almost where it is.
void Board::Nudge() {
    pointer_.x += 1;
    MoveTo(pointer_);
}

void Board::Drop() {
    Release(pointer_);
}

void Board::DragPiece(int i, engine::Vec3 to, engine::Vec2 grab, int steps) {
    Grab(i, grab);
    DragTo(to, steps);
    Drop();
}

// Press and release are at the same point, so the drag threshold is not passed and this counts as
// a click.
void Board::Tap(int i) {
    engine::Vec2 p = ScreenOf(Piece(i).GetTransform().Position());
    Press(p);
    Release(p);
}

// Taps until Rotation is 0, at most four times, and reports whether that worked. A piece that is
// upright already is not tapped.
bool Board::MakeUpright(int i) {
    for (int taps = 0; taps < 4 && Piece(i).Rotation != 0; ++taps) {
        Tap(i);
        // Leaves time for the turn to finish before Rotation is read again.
        Seconds(0.35f);
    }
    return Piece(i).Rotation == 0;
}

// Waits for the opening movement, then lays the pieces out in rows of three so that tests can pick
// each one up. Piece 4 is in column 1 of row 1 and goes to x = -2 + 4 * 1 / 2 = 0 and y = -2.2 -
// 1.7 = -3.9.
void Board::Settle() {
    Seconds(0.7f);
    // Counts slots but moves pieces, which works because SceneOf makes one piece per slot.
    for (int i = 0; i < SlotCount(); ++i) {
        float x = -2 + 4.0f * static_cast<float>(i % 3) / 2;
        float y = -2.2f - 1.7f * static_cast<float>(i / 3);
        Piece(i).Body->MovePosition({x, y});
    }
    // The moves are requested through the bodies, so a few frames pass before positions are relied
    // on.
    Frames(3);
}

}  // namespace puzzle_test
