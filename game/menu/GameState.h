#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Holds one text that the scenes set and read.
class GameState : public engine::Behaviour {
  public:
    std::string languaje;

    /// Keeps the text and logs it.
    void Test(const std::string& variable);
    std::string GetLanguaje() { return languaje; }
};
