#pragma once

#include "engine/scene/Component.h"

/// Makes its object the selected element of the UI whenever it is enabled.
class UISystemSelector : public engine::Behaviour {
  public:
    void OnLoad() override;
    void OnEnable() override;
};
