/*
 * Keeps a light in the render registry while it is enabled, and registers its fields and enum
 * names for reflection.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/Services.h"

#include "engine/scene/Reflection.h"

namespace engine {

void Light::OnEnable() {
    GetServices().GetRenderRegistry().Add(*this);
}

void Light::OnDisable() {
    GetServices().GetRenderRegistry().Remove(*this);
}
namespace {
// The numbers must follow the enumerators' order in Light.h. Initializers in one source file run
// from top to bottom, so these names are registered before the Light type below.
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
