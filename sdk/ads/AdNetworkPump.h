#pragma once

#include "engine/core/Component.h"

namespace ads {

/// Lives on the network's own object, kept alive across scene loads; drives the network once per frame.
class AdNetworkPump : public engine::Behaviour {
  public:
    void OnUpdate() override;
    void OnDestroy() override;
};

}  // namespace ads
