#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fwd.h"

namespace engine {

class CanvasGroup;
class RectTransform;

/// Switches a canvas between named screens, one shown at a time, and shows popups over them. The incoming
/// screen fades and rises in over a short transition; the outgoing one is hidden at once.
class ScreenManager : public Behaviour {
  public:
    /// The screens, each known by its object's name. The first active one is the current screen at load.
    std::vector<Ref<SceneObject>> screens;
    /// Popup templates, each known by its root object's name.
    std::vector<std::shared_ptr<Template>> popups;
    /// Where popup copies go, drawn after everything else there; this object when unset.
    Ref<SceneObject> popupParent;
    /// Seconds the incoming screen takes to appear; 0 switches at once.
    float transitionDuration = 0.25f;
    /// Reference pixels the incoming screen rises by while it appears.
    float transitionRise = 48;

    /// Null when no screen is shown.
    SceneObject* CurrentScreen() const { return current_.Get(); }
    /// Makes the named screen the current one in place of the previous one, and gives the keyboard focus to
    /// its first control unless one of its controls took it. False, with a log line, for a name that it does
    /// not hold; nothing changes then.
    bool ShowScreen(const std::string& name);
    /// A fresh copy of the named popup over the current screen; null, with a log line, for a name that it
    /// does not hold.
    SceneObject* ShowPopup(const std::string& name);
    /// Closes the popup shown last that is still open; nothing when none is.
    void CloseTopPopup();
    size_t OpenPopupCount() const;
    /// Whether the incoming screen is still appearing.
    bool InTransition() const { return entering_.Get() != nullptr; }

    void OnLoad() override;
    void OnUpdate() override;

  private:
    SceneObject* FindScreen(const std::string& name) const;
    void FocusFirstControl(SceneObject& screen);
    void FinishTransition();
    void Place(float t);

    Ref<SceneObject> current_;
    Ref<SceneObject> entering_;
    Ref<CanvasGroup> enteringGroup_;
    Ref<RectTransform> enteringRect_;
    Vec2 restPosition_;
    float elapsed_ = 0;
    std::vector<Ref<SceneObject>> open_;
};

}  // namespace engine
