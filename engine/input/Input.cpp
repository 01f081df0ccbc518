/*
 * Turns queued input events into key state for the frame and passes the rest on to the UI, the
 * pointer router and the device. BeginFrame must come first: it clears the last frame's state and
 * hands out the list to fill. Dispatch then walks that list in order, and the key queries answer
 * from the sets it has updated.
 */
#include "engine/input/Input.h"

#include "engine/core/Assert.h"
#include "engine/device/Device.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
size_t Index(Key key) {
    return static_cast<size_t>(key);
}
}  // namespace

Input::Input(const Services& services)
    : services_(services), pointer_(std::make_unique<PointerRouter>(services)) {}

Input::~Input() = default;

std::vector<InputEvent>& Input::BeginFrame() {
    // held_ is not cleared here, as a held key sends no new event each frame is assumed: it lasts
    // until its KeyUp.
    down_.reset();
    up_.reset();
    taken_.reset();
    wheel_ = 0;
    frame_.clear();
    // Injected events come ahead of those the caller appends. pending_ receives the emptied list,
    // so an event injected during Dispatch waits for the next frame and does not disturb the loop.
    frame_.swap(pending_);
    return frame_;
}

void Input::Dispatch() {
    EventSystem& ui = services_.GetUI();
    ui.BeginEventHandling();
    for (const InputEvent& e : frame_) {
        switch (e.kind) {
            case InputEvent::Kind::KeyDown:
                VELBRIN_ASSERT(Index(e.key) < kKeys);
                held_.set(Index(e.key));
                down_.set(Index(e.key));
                // A taken key is still marked in down_, so game code that must not react to it
                // also has to ask KeyTakenByControl.
                if (ui.OnKeyDown(e.key))
                    taken_.set(Index(e.key));
                break;
            case InputEvent::Kind::KeyUp:
                // down_ is kept, so a key pressed and released within one frame reports both
                // GetKeyDown and GetKeyUp, but not GetKey.
                held_.reset(Index(e.key));
                up_.set(Index(e.key));
                break;
            case InputEvent::Kind::Text:
                ui.OnText(e.text);
                break;
            case InputEvent::Kind::PointerDown:
            case InputEvent::Kind::PointerMove:
            case InputEvent::Kind::PointerUp:
                pointer_->Handle(e);
                break;
            case InputEvent::Kind::Quit:
                services_.GetDevice().Quit();
                break;
            case InputEvent::Kind::Background:
                services_.GetDevice().EnterBackground();
                break;
            case InputEvent::Kind::Wheel:
                // Summed, as a frame may bring several wheel events: 1, 1 and -1 leave 1.
                wheel_ += e.wheel;
                break;
            case InputEvent::Kind::Resize:
                break;
        }
    }
    ui.EndEventHandling();
}

bool Input::GetKeyDown(Key key) const {
    return down_.test(Index(key));
}

bool Input::KeyTakenByControl(Key key) const {
    return taken_.test(Index(key));
}

bool Input::GetKey(Key key) const {
    return held_.test(Index(key));
}

bool Input::GetKeyUp(Key key) const {
    return up_.test(Index(key));
}

std::optional<Vec2> Input::ScreenPointOf(const SceneObject& object) const {
    if (!object.ActiveInHierarchy())
        return std::nullopt;
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        EventSystem& ui = services_.GetUI();
        // Layout comes before the two reads below, so that they see the current arrangement.
        ui.Layout();
        if (!ui.IsShown(*rect))
            return std::nullopt;
        return rect->ScreenRect().Center();
    }
    const Camera* camera = Camera::Main(services_);
    if (!camera)
        return std::nullopt;
    // Depth is dropped and the point is not compared with the screen's bounds, so it may lie
    // outside them.
    Vec3 screen = camera->WorldToScreenPoint(object.GetTransform().Position());
    return Vec2{screen.x, screen.y};
}

}  // namespace engine
