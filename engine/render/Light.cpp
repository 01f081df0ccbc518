#include "engine/render/Light.h"

#include "engine/scene/Reflection.h"

namespace engine {
namespace {
const bool lightEnumNames = [] {
    RegisterEnumNames(typeid(LightShadows), {{"None", 0}, {"Hard", 1}, {"Soft", 2}});
    RegisterEnumNames(typeid(LightShadowResolution),
                      {{"Low", 0}, {"Medium", 1}, {"High", 2}, {"VeryHigh", 3}});
    return true;
}();
const auto lightType = Reflect<Light>("Light")
                           .Field("shadows", &Light::shadows)
                           .Field("shadowResolution", &Light::shadowResolution)
                           .Field("intensity", &Light::intensity)
                           .Field("color", &Light::color);
}  // namespace
}  // namespace engine
