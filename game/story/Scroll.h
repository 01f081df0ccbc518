#pragma once

#include "engine/scene/Component.h"

/// Scrolls the texture of its object's renderer sideways while moving, as a background behind a runner.
class Scroll : public engine::Behaviour {
  public:
    /// Start moving before the first frame.
    bool IniciarEnMovimiento = false;
    /// Texture widths per second; negative scrolls the other way.
    float velocidad = 0;

    void OnStart() override;
    void OnUpdate() override;

    /// Starts moving from offset 0.
    void PersonajeEmpiezaACorrer();
    /// Stops moving; the texture stays where it is.
    void PersonajeHaMuerto();

    bool Moving() const { return enMovimiento; }

  private:
    bool enMovimiento = false;
    /// Seconds of game time since the engine started, when the movement started.
    float tiempoInicio = 0;
};
