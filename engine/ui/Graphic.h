#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fwd.h"

namespace engine {

class RectTransform;

/// Base of everything a canvas draws. It is drawn, and takes the pointer, while it is enabled on an active
/// object below an enabled canvas; its rectangle is the RectTransform on its object.
class Graphic : public Behaviour {
  public:
    /// What a graphic is, so that drawing takes each kind without asking its type.
    enum class Kind { Image, Text, RichText, Other };

    Color color;
    /// Takes the pointer, and so hides what lies below it from the pointer.
    bool raycastTarget = true;

    RectTransform* GetRectTransform() const;
    /// Screen pixels, as of the last layout; empty without a RectTransform.
    Rect ScreenRect() const;
    /// The tint of the control that targets this graphic, its alpha times the canvas groups' alpha above,
    /// as of the last layout. Drawing multiplies every colour of the graphic by it.
    Color Tint() const;
    /// color times Tint(): what the backend draws with.
    Color DrawColor() const;
    Kind GetKind() const { return kind_; }

    void OnEnable() override;
    void OnDisable() override;

  protected:
    explicit Graphic(Kind kind = Kind::Other) : kind_(kind) {}

  private:
    friend class CanvasLayout;
    Kind kind_;
    // The RectTransform on this object, found once.
    mutable Ref<RectTransform> rect_;
    Color tint_;
    float groupAlpha_ = 1;
    bool blocksRaycasts_ = true;
};

/// Starts the registration of a graphic type with the fields every graphic has.
template <class T>
Reflect<T> ReflectGraphic(std::string name) {
    return Reflect<T>(std::move(name)).Field("color", &T::color).Field("raycastTarget", &T::raycastTarget);
}

}  // namespace engine
