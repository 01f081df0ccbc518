/*
 * Scrolls a background by shifting the main texture offset of the renderer's material. Starting
 * and stopping only change the flag and the start time, from which OnUpdate works out the offset
 * while moving. A second start resets the clock, so the texture jumps back instead of going on
 * from where it stopped.
 */
#include "game/story/Scroll.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"

namespace {

const auto registered = engine::Reflect<Scroll>("Scroll")
                            .Field("IniciarEnMovimiento", &Scroll::IniciarEnMovimiento)
                            .Field("velocidad", &Scroll::velocidad)
                            .Method("PersonajeEmpiezaACorrer", &Scroll::PersonajeEmpiezaACorrer)
                            .Method("PersonajeHaMuerto", &Scroll::PersonajeHaMuerto);

}  // namespace

void Scroll::OnStart() {
    if (IniciarEnMovimiento)
        PersonajeEmpiezaACorrer();
}

void Scroll::PersonajeEmpiezaACorrer() {
    enMovimiento = true;
    tiempoInicio = static_cast<float>(GetServices().Now());
}

void Scroll::PersonajeHaMuerto() {
    enMovimiento = false;
}

void Scroll::OnUpdate() {
    if (!enMovimiento)
        return;
    // From the start time rather than summed per frame, so the offset does not drift with the frame rate.
    float t = static_cast<float>(GetServices().Now()) - tiempoInicio;
    // The remainder keeps the offset within one texture width: 2.5 seconds at 0.5 give 1.25,
    // stored as 0.25.
    if (auto* renderer = GetComponent<engine::Renderer>())
        if (engine::Material* material = renderer->GetMaterial())
            material->mainTextureOffset = {std::fmod(t * velocidad, 1.0f), 0};
}
