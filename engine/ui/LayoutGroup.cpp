/*
 * Lays out children for the derived groups: Arrange measures them, lets the derived Place choose
 * offsets and sizes within the padded area, then writes the result into each RectTransform. The
 * scratch vectors are members, so later passes reuse their storage. The group is in the
 * EventSystem's widget registry only while enabled.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Arrange(Vec2 size, const std::vector<RectTransform*>& children) {
    items_.clear();
    for (RectTransform* rt : children)
        items_.push_back({rt, rt->SizeIn(size)});
    Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    offsets_.assign(items_.size(), Vec2{});
    Place(items_, offsets_, inner);
    for (size_t i = 0; i < items_.size(); ++i) {
        RectTransform& rt = *items_[i].rect;
        Vec2 s = items_[i].size;
        Vec2 corner{padding.left + offsets_[i].x, padding.top + offsets_[i].y};
        // With both anchors on one point sizeDelta is the whole size, so the next pass measures
        // the size set here.
        rt.anchorMin = rt.anchorMax = Vec2{0, 1};
        rt.sizeDelta = s;
        // Offsets run down but anchoredPosition runs up, hence the minus: corner y 10, height 40
        // and pivot y 0.5 give -30.
        rt.anchoredPosition = {corner.x + s.x * rt.pivot.x, -(corner.y + s.y * (1 - rt.pivot.y))};
    }
}

void LayoutGroup::OnEnable() {
    GetServices().GetUI().Widgets().Add(*this);
}

void LayoutGroup::OnDisable() {
    GetServices().GetUI().Widgets().Remove(*this);
}

Vec2 LayoutGroup::Align(Vec2 block, Vec2 inner) const {
    // A block larger than the inner area gives a zero or negative offset, so it spills over
    // instead of shrinking.
    Vec2 f = AnchorFraction(childAlignment);
    return {(inner.x - block.x) * f.x, (inner.y - block.y) * f.y};
}

namespace {
const auto paddingType = Reflect<Padding>("Padding")
                             .Field("left", &Padding::left)
                             .Field("right", &Padding::right)
                             .Field("top", &Padding::top)
                             .Field("bottom", &Padding::bottom);
}  // namespace

}  // namespace engine
