/*
 * Registers Player by name, with no fields or methods.
 */
#include "game/menu/Player.h"

#include "engine/scene/Reflection.h"

namespace {

const auto registered = engine::Reflect<Player>("Player");

}  // namespace
