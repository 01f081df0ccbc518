#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"
#include "game/puzzle/core/Puzzle.h"
#include "game/puzzle/core/Slot.h"
#include "game/puzzle/core/SpriteList.h"
#include "game/puzzle/view/GalleryDataList.h"
#include "support/TestEngine.h"

using testing_support::TestEngine;

namespace {

// The five screen shapes the game is laid out for.
const engine::Vec2 kShapes[] = {{720, 1280}, {720, 1560}, {720, 1680}, {960, 1280}, {1280, 720}};

// The project's puzzle game scene on one screen, played by a pointer.
struct Game {
    TestEngine e;
    engine::Camera* camera = nullptr;
    std::vector<Puzzle*> pieces;
    std::vector<Slot*> slots;

    explicit Game(engine::Vec2 screen)
        : e({}, {.content = std::filesystem::current_path() / "content"}, screen) {}
    /// A new game of the first picture at the level of that many pieces, its pieces scattered.
    void Start(uint64_t seed, int level = 9) {
        e->GetDevice().Seed(seed);
        auto gallery = e->GetAssets().Load<GalleryDataList>("puzzle/data/Gallery.json");
        e->GetAssets().Load<SpriteList>("puzzle/data/ChosenPuzzle.json")->List =
            (*gallery)[0].TilesFor(level);
        e->GetScenes().LoadScene("PuzzleGame");
        e.Frames(2);
        camera = engine::Camera::Main(e->GetServices());
        pieces = e->GetScenes().FindObjectsOfType<Puzzle>();
        slots = e->GetScenes().FindObjectsOfType<Slot>();
        Seconds(0.9f);
    }
    void Seconds(float s) { e.Frames(static_cast<int>(std::lround(s * 60))); }
    engine::Vec2 ScreenOf(engine::Vec3 world) const {
        engine::Vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Pointer(engine::InputEvent::Kind kind, engine::Vec2 at) {
        e->GetInput().Inject({.kind = kind, .position = at});
        e.Frames(1);
    }
    static bool Resting(const Puzzle& p) { return p.Enabled() && p.Collider->Enabled(); }
    /// Takes the piece at its centre and drags it so that its centre comes to the screen point, then lets go.
    void Drag(const Puzzle& piece, engine::Vec2 to) {
        engine::Vec2 from = ScreenOf(piece.GetTransform().Position());
        Pointer(engine::InputEvent::Kind::PointerDown, from);
        // The drag begins past its threshold; the piece keeps its offset to the pointer from there on.
        engine::Vec2 start{from.x + 12, from.y};
        Pointer(engine::InputEvent::Kind::PointerMove, start);
        engine::Vec2 end{to.x + 12, to.y};
        for (int k = 1; k <= 6; ++k) {
            float t = static_cast<float>(k) / 6;
            Pointer(engine::InputEvent::Kind::PointerMove,
                    {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
        }
        Pointer(engine::InputEvent::Kind::PointerUp, end);
    }
    /// The resting pieces that leave the screen or lie on one another.
    std::vector<std::string> Problems(engine::Vec2 screen) const {
        std::vector<std::string> problems;
        std::vector<std::pair<const Puzzle*, engine::Rect>> rects;
        for (const Puzzle* p : pieces) {
            if (!Resting(*p))
                continue;
            engine::Rect b = p->spriteRenderer->Bounds();
            engine::Vec2 lo = ScreenOf({b.x, b.y, 0}), hi = ScreenOf({b.x + b.width, b.y + b.height, 0});
            engine::Rect r{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x),
                           std::abs(hi.y - lo.y)};
            if (r.x < -1 || r.y < -1 || r.x + r.width > screen.x + 1 || r.y + r.height > screen.y + 1)
                problems.push_back(p->Owner().name + " leaves the screen");
            for (auto& [other, o] : rects)
                if (std::min(r.x + r.width, o.x + o.width) - std::max(r.x, o.x) > 1 &&
                    std::min(r.y + r.height, o.y + o.height) - std::max(r.y, o.y) > 1)
                    problems.push_back(p->Owner().name + " lies on " + other->Owner().name);
            rects.push_back({p, r});
        }
        return problems;
    }
};

}  // namespace

// Random drops onto slots (right, wrong or turned), onto the tray, onto other pieces and past the screen's
// edges, some in quick succession: once the pieces have come to rest none lies on another or leaves the
// screen.
// Each level on every shape; the first, where the tray is the most crowded, over 200 seeds.
TEST(RestingPieces, NoDropSequenceLeavesAPieceOnAnotherOrOffTheScreen) {
    struct Level {
        int pieces;
        uint64_t seeds;
    };
    for (Level level : {Level{9, 200}, Level{16, 40}, Level{25, 20}, Level{36, 20}})
        for (engine::Vec2 screen : kShapes) {
            Game g(screen);
            for (uint64_t seed = 1; seed <= level.seeds; ++seed) {
                g.Start(seed, level.pieces);
                std::mt19937 rng(static_cast<unsigned>(seed));
                auto pick = [&rng](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
                auto real = [&rng](float lo, float hi) {
                    return std::uniform_real_distribution<float>(lo, hi)(rng);
                };
                for (int drop = 0; drop < 12; ++drop) {
                    std::vector<Puzzle*> free;
                    for (Puzzle* p : g.pieces)
                        if (Game::Resting(*p))
                            free.push_back(p);
                    if (free.empty())
                        break;
                    Puzzle& piece = *free[pick(free.size())];
                    engine::Vec2 to;
                    float kind = real(0.0f, 1.0f);
                    if (kind < 0.5f) {
                        to = g.ScreenOf(g.slots[pick(g.slots.size())]->GetTransform().Position());
                    } else if (kind < 0.75f) {
                        Puzzle& other = *free[pick(free.size())];
                        to = g.ScreenOf(other.GetTransform().Position());
                    } else {
                        to = {real(-40.0f, screen.x + 40), real(-40.0f, screen.y + 40)};
                    }
                    g.Drag(piece, to);
                    g.Seconds(real(0.0f, 0.8f));
                }
                g.Seconds(1);
                std::vector<std::string> problems = g.Problems(screen);
                EXPECT_TRUE(problems.empty()) << level.pieces << " pieces on " << screen.x << "x" << screen.y
                                              << " seed " << seed << ": " << testing::PrintToString(problems);
            }
        }
}

// With every other piece resting in the tray, a piece dropped on a wrong slot comes back elsewhere than where
// it was picked up, on every shape.
TEST(RestingPieces, AWrongDropLandsAwayFromWhereThePieceWasPickedUp) {
    for (engine::Vec2 screen : kShapes) {
        Game g(screen);
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            g.Start(seed);
            for (Puzzle* piece : g.pieces) {
                engine::Vec3 from = piece->GetTransform().Position();
                Slot& wrong = *g.slots[(piece->Index + 1) % g.slots.size()];
                g.Drag(*piece, g.ScreenOf(wrong.GetTransform().Position()));
                g.Seconds(0.8f);
                engine::Vec3 to = piece->GetTransform().Position();
                float side = piece->spriteRenderer->Bounds().width;
                EXPECT_GE(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)), side * 0.99f)
                    << screen.x << "x" << screen.y << " seed " << seed << " " << piece->Owner().name;
                EXPECT_TRUE(Game::Resting(*piece));
            }
            EXPECT_TRUE(g.Problems(screen).empty());
        }
    }
}

// A piece of every level is large enough to take with a thumb, 9 mm on a phone of 6 inches, on every shape.
TEST(RestingPieces, APieceOfEveryLevelIsAThumbWideOnASixInchPhone) {
    for (engine::Vec2 screen : kShapes) {
        Game g(screen);
        float pixelsPerMm = std::hypot(screen.x, screen.y) / (6 * 25.4f);
        for (int level : {9, 16, 25, 36}) {
            g.Start(1, level);
            engine::Rect b = g.pieces[0]->spriteRenderer->Bounds();
            float pixels = std::abs(g.ScreenOf({b.x + b.width, 0, 0}).x - g.ScreenOf({b.x, 0, 0}).x);
            EXPECT_GE(pixels / pixelsPerMm, 9) << level << " pieces on " << screen.x << "x" << screen.y;
        }
    }
}
