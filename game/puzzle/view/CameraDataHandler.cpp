/*
 * Registers the abstract handler type for reflection; it has no fields of its own.
 */
#include "game/puzzle/view/CameraDataHandler.h"

#include "engine/scene/Reflection.h"

namespace {

const auto registered = engine::Reflect<CameraDataHandler>("CameraDataHandler");

}  // namespace
