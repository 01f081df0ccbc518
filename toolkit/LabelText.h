#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace toolkit {

/// Shows a label of the toolkit's own screens in the story's language on the Text of its object.
class LabelText : public engine::Behaviour {
  public:
    std::string key;

    void Refresh();
    void OnEnable() override { Refresh(); }
};

}  // namespace toolkit
