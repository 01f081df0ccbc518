#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup;

/// A message over the screen: it pops in when shown, takes the keyboard focus for its first control, and
/// goes away when closed (its close control calls Close), handing the focus back.
class Popup : public Behaviour {
  public:
    /// Seconds the pop-in takes.
    float appearDuration = 0.18f;

    bool IsClosing() const { return closing_; }
    /// Destroys the popup's object at the end of the frame.
    void Close();

    void OnStart() override;
    void OnUpdate() override;

  private:
    Ref<SceneObject> previousSelection_;
    // Its fade, found when it starts.
    Ref<CanvasGroup> group_;
    float elapsed_ = 0;
    bool closing_ = false;
};

}  // namespace engine
