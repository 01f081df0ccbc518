#pragma once

#include <nlohmann/json.hpp>

#include "engine/scene/Asset.h"

namespace engine {

/// An object tree stored with the project, copied into scenes on request.
class Template : public Asset {
  public:
    nlohmann::json object;
};

}  // namespace engine
