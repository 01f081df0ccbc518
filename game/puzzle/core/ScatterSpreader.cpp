#include "game/puzzle/core/ScatterSpreader.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "game/puzzle/core/Puzzle.h"

namespace {

const auto registered = engine::Reflect<ScatterSpreader>("ScatterSpreader")
                            .Field("pieces", &ScatterSpreader::pieces)
                            .Field("pieceSize", &ScatterSpreader::pieceSize)
                            .Field("memory", &ScatterSpreader::memory);

// Squares of one side overlap unless their centres lie a side apart along x or along y.
float Clearance(engine::Vec2 p, const std::vector<engine::Vec2>& taken, float side) {
    float clear = side;
    for (engine::Vec2 t : taken)
        clear = std::min(clear, std::max(std::abs(p.x - t.x), std::abs(p.y - t.y)));
    return clear;
}

// Neighbouring cells stand exactly a side apart; rounding must not make them overlap.
constexpr float kTouch = 1e-3f;

// Candidates per side of a piece when searching the area.
constexpr int kSteps = 4;

// Centres of cells spread evenly over [lo, hi], at least a side apart where the span allows.
struct Cells {
    float lo = 0, step = 0, slack = 0;
    int count = 1;

    // Cell i's centre, moved towards the wanted coordinate within the cell's slack.
    float Place(int i, float wanted) const {
        float centre = lo + step * static_cast<float>(i);
        return std::clamp(wanted, centre - slack * 0.5f, centre + slack * 0.5f);
    }
};

Cells CellsAlong(float lo, float hi, float side) {
    Cells c;
    c.lo = lo;
    c.count = 1 + static_cast<int>(std::floor((hi - lo) / side + 1e-4f));
    if (c.count > 1) {
        c.step = (hi - lo) / static_cast<float>(c.count - 1);
        c.slack = std::max(0.0f, c.step - side);
    } else {
        c.lo = (lo + hi) * 0.5f;
        c.slack = hi - lo;
    }
    return c;
}

// The place of the area, on a fine grid, that overlaps the taken places least, the nearest to wanted of
// equals.
engine::Vec2 LeastOverlap(engine::Vec2 wanted, engine::Vec2 lo, engine::Vec2 hi,
                          const std::vector<engine::Vec2>& taken, float side) {
    engine::Vec2 best = wanted;
    float bestClear = -1, bestDistance = 0;
    int nx = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) * kSteps / side)));
    int ny = std::max(1, static_cast<int>(std::ceil((hi.y - lo.y) * kSteps / side)));
    for (int i = 0; i <= nx; ++i) {
        for (int j = 0; j <= ny; ++j) {
            engine::Vec2 p{lo.x + (hi.x - lo.x) * static_cast<float>(i) / static_cast<float>(nx),
                           lo.y + (hi.y - lo.y) * static_cast<float>(j) / static_cast<float>(ny)};
            float clear = Clearance(p, taken, side);
            float dx = p.x - wanted.x, dy = p.y - wanted.y;
            float distance = dx * dx + dy * dy;
            if (clear > bestClear + 1e-4f ||
                (std::abs(clear - bestClear) <= 1e-4f && distance < bestDistance)) {
                best = p;
                bestClear = clear;
                bestDistance = distance;
            }
        }
    }
    return best;
}

}  // namespace

float ScatterSpreader::Side() const {
    return pieceSize * pieces->GetTransform().LossyScale().x;
}

std::vector<engine::Vec2> ScatterSpreader::Taken(engine::Vec2 lo, engine::Vec2 hi, float side,
                                                 const Puzzle* moving) {
    double now = GetServices().Now();
    auto arrived = [moving](const Place& p) {
        return p.piece && (p.piece == moving || !p.piece->Collider || p.piece->Collider->Enabled());
    };
    std::erase_if(recent_, [&](const Place& p) { return p.until < now || arrived(p); });
    std::vector<engine::Vec2> taken;
    for (const Place& p : recent_)
        taken.push_back(p.at);
    auto heading = [this](const Puzzle* puzzle) {
        return std::any_of(recent_.begin(), recent_.end(),
                           [puzzle](const Place& p) { return p.piece == puzzle; });
    };
    for (size_t i = 0; i < pieces->ChildCount(); ++i) {
        engine::SceneObject& piece = *pieces->Child(i);
        auto* puzzle = piece.GetComponent<Puzzle>();
        // Placed pieces are on the board; pieces on their way are counted by the place they go to. A piece
        // being turned or held takes the room where it is.
        if (!puzzle || puzzle == moving || !puzzle->Enabled() || heading(puzzle))
            continue;
        engine::Vec3 p = piece.GetTransform().Position();
        if (p.x >= lo.x - side && p.x <= hi.x + side && p.y >= lo.y - side && p.y <= hi.y + side)
            taken.push_back({p.x, p.y});
    }
    return taken;
}

bool ScatterSpreader::IsFree(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b, const Puzzle& moving) {
    engine::Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    engine::Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    constexpr float kEdge = 1e-4f;
    if (p.x < lo.x - kEdge || p.x > hi.x + kEdge || p.y < lo.y - kEdge || p.y > hi.y + kEdge)
        return false;
    float side = Side();
    return Clearance({p.x, p.y}, Taken(lo, hi, side, &moving), side) >= side - kTouch;
}

engine::Vec3 ScatterSpreader::Spread(engine::Vec3 candidate, engine::Vec3 a, engine::Vec3 b,
                                     const Puzzle* moving, std::optional<engine::Vec3> vacated) {
    engine::Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
    engine::Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    float side = Side();
    std::vector<engine::Vec2> taken = Taken(lo, hi, side, moving);
    engine::Vec2 wanted{std::clamp(candidate.x, lo.x, hi.x), std::clamp(candidate.y, lo.y, hi.y)};
    engine::Vec2 best = wanted;
    if (side > 0) {
        // Random places left where they fall fragment the area until the last pieces find no room; cells of
        // a piece's size keep room for all of them, and the random place still picks the cell and the spot
        // within its slack. A piece sent away lands elsewhere than where it was picked up while another cell
        // is free.
        std::vector<engine::Vec2> left;
        if (vacated)
            left.push_back({vacated->x, vacated->y});
        bool found = false, foundAway = false;
        float bestDistance = 0;
        auto consider = [&](engine::Vec2 p) {
            if (Clearance(p, taken, side) < side - kTouch)
                return;
            bool away = Clearance(p, left, side) >= side - kTouch;
            if (foundAway && !away)
                return;
            float dx = p.x - wanted.x, dy = p.y - wanted.y;
            if (!found || (away && !foundAway) || dx * dx + dy * dy < bestDistance) {
                found = true;
                foundAway = away;
                best = p;
                bestDistance = dx * dx + dy * dy;
            }
        };
        Cells cx = CellsAlong(lo.x, hi.x, side), cy = CellsAlong(lo.y, hi.y, side);
        for (int i = 0; i < cx.count; ++i)
            for (int j = 0; j < cy.count; ++j)
                consider({cx.Place(i, wanted.x), cy.Place(j, wanted.y)});
        if (!found)
            best = LeastOverlap(wanted, lo, hi, taken, side);
    }
    recent_.push_back({best, GetServices().Now() + memory, moving});
    return {best.x, best.y, 0};
}
