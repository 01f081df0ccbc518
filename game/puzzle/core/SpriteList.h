#pragma once

#include <memory>

#include "engine/render/Fwd.h"
#include "game/puzzle/core/ScriptableList.h"

/// The tiles of the chosen puzzle picture, in slot order.
class SpriteList : public ScriptableList<std::shared_ptr<engine::Sprite>> {
  public:
    /// Gallery position of the picture whose tiles the list holds.
    int ListIndex = 0;
};
