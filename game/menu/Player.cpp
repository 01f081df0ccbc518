#include "game/menu/Player.h"

#include "engine/core/Reflection.h"

namespace {

const auto registered = engine::Reflect<Player>("Player");

}  // namespace
