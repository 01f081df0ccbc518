#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

/// What a player would see as broken in the current screen: a shown control or a piece at rest that lies
/// (partly) outside the screen, two controls or two pieces on top of each other, a piece under a control.
/// Controls below a modal layer (a canvas with a picture over the whole screen) are judged only against that
/// layer's own.
struct LayoutReport {
    int controls = 0;
    int pieces = 0;
    /// Empty when the screen holds together.
    std::vector<std::string> problems;
};

LayoutReport CheckLayout(engine::Engine& e);
