#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

/// Project data loaded once per run and shared by everyone that refers to it.
class Asset : public Object {
  public:
    /// Below the content folder, as scene files name it.
    std::string path;
    /// Called once, after the asset's fields have been read.
    virtual void OnLoaded() {}
};

}  // namespace engine
