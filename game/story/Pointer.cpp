/*
 * Turns drag movement into a rotation of Player about its own up axis, and hands plain clicks to
 * the dialogue box. Each drag event adds its own angle to the rotation Player already has, so no
 * starting pose is kept. newRotation and oldPost only record movements; no handler here relies on
 * a value left by an earlier event.
 */
#include "game/story/Pointer.h"

#include <cmath>
#include <sstream>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/scene/Transform.h"
#include "toolkit/SayDialog.h"

namespace {

const auto registered = engine::Reflect<Pointer>("Pointer")
                            .Field("Player", &Pointer::Player)
                            .Field("newRotation", &Pointer::newRotation)
                            .Field("oldPost", &Pointer::oldPost);

engine::Vec3 Movement(const engine::PointerEvent& e) {
    return {e.delta.x, e.delta.y, 0};
}

std::string Describe(const engine::PointerEvent& e) {
    std::ostringstream out;
    out << "position: (" << e.position.x << ", " << e.position.y << ") delta: (" << e.delta.x << ", "
        << e.delta.y << ") pressPosition: (" << e.pressPosition.x << ", " << e.pressPosition.y << ")";
    return out.str();
}

engine::Quat AngleAxis(float degrees, engine::Vec3 axis) {
    float length = std::sqrt(axis.SqrMagnitude());
    // A zero axis has no direction and would divide by zero below; other lengths are scaled out,
    // so 90 degrees about (0, 2, 0) gives y = 0.354 * 2 = 0.707.
    if (length == 0)
        return {};
    float half = degrees * engine::Deg2Rad / 2;
    float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

}  // namespace

void Pointer::OnBeginDrag(const engine::PointerEvent& e) {
    if (auto* animator = Player->GetComponent<engine::Animator>())
        animator->SetTrigger("Happy");
    newRotation = Movement(e);
}

void Pointer::OnDrag(const engine::PointerEvent& e) {
    engine::Log::Info(Describe(e));
    newRotation = Movement(e);
    engine::Vec3 right{1, 0, 0};
    if (engine::Camera* camera = engine::Camera::Main(GetServices()))
        right = camera->GetTransform().Rotation().Rotate(right);
    // One pixel along the camera's right is one degree: with right at (1, 0, 0), a delta of (10,
    // 4) gives -10.
    float angle = -(newRotation.x * right.x + newRotation.y * right.y);
    engine::Transform& player = Player->GetTransform();
    engine::Vec3 up = player.Rotation().Rotate({0, 1, 0});
    // The axis is already turned by the player's rotation, so the new turn multiplies from the
    // left.
    player.SetRotation(AngleAxis(angle, up) * player.Rotation());
}

void Pointer::OnEndDrag(const engine::PointerEvent& e) {
    oldPost = Movement(e);
}

void Pointer::OnPointerClick(const engine::PointerEvent& e) {
    if (e.dragging)
        return;
    if (toolkit::SayDialog* dialog = toolkit::SayDialog::GetSayDialog(GetServices()))
        dialog->Advance();
}
