#pragma once

#include "engine/scene/Component.h"

namespace ads {

/// Lives on the network's own object, kept alive across scene loads; drives the network once per frame.
class AdNetworkPump : public engine::Behaviour {
  public:
    void OnUpdate() override;
    void OnDestroy() override;
};

}  // namespace ads
