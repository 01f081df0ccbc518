/*
 * Registers the four numbers of the scale curve with the engine's reflection under their field
 * names; no calculation happens here.
 */
#include "game/puzzle/view/ScaleData.h"

#include "engine/scene/Reflection.h"

namespace {

const auto registered = engine::Reflect<ScaleData>("ScaleData")
                            .Field("minAspect", &ScaleData::minAspect)
                            .Field("maxAspect", &ScaleData::maxAspect)
                            .Field("minScale", &ScaleData::minScale)
                            .Field("maxScale", &ScaleData::maxScale);

}  // namespace
