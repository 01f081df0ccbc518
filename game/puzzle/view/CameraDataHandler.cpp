#include "game/puzzle/view/CameraDataHandler.h"

#include "engine/core/Reflection.h"

namespace {

const auto registered = engine::Reflect<CameraDataHandler>("CameraDataHandler");

}  // namespace
