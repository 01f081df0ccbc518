#pragma once

#include "engine/scene/Component.h"

namespace sdk {

class ServiceThread;

/// Lives on a service's own object, kept alive across scene loads; drives its thread once per frame.
class ServiceThreadPump : public engine::Behaviour {
  public:
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    friend class ServiceThread;
    /// Not owned; services live for the whole process.
    ServiceThread* thread_ = nullptr;
};

}  // namespace sdk
