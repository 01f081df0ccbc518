#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// Lets controls and animation events change scenes by name or build index.
class SceneLoader : public Behaviour {
  public:
    void Load(std::string name);
    void LoadIndex(int buildIndex);
};

}  // namespace engine
