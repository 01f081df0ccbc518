/*
 * Runs a picture gallery in which three item views stand in for a list of any length. A slide,
 * begun by a drag or an operation, first changes Position, then lets the recycler update the views
 * and finally has the animator move the content. Position is the shared state behind all of this:
 * sliding, selecting and jumping either read it or change it. Selecting stores tiles and index in
 * gameSprites, and the jump to the last choice later reads that index back.
 */
#include "game/puzzle/view/Gallery.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "game/puzzle/core/PuzzleLevel.h"
#include "game/puzzle/view/GalleryAnimator.h"
#include "game/puzzle/view/GalleryItemView.h"
#include "game/puzzle/view/GalleryViewHolderCodec.h"
#include "game/puzzle/view/GalleryViewRecycler.h"
#include "game/puzzle/view/Interpolator.h"

namespace {

const auto registered = engine::Reflect<Gallery>("Gallery")
                            .Field("interpolator", &Gallery::interpolator)
                            .Field("onImageSelected", &Gallery::onImageSelected)
                            .Field("gameSprites", &Gallery::gameSprites)
                            .Field("Offset", &Gallery::Offset)
                            .Field("ViewHolder", &Gallery::ViewHolder)
                            .Field("dataList", &Gallery::dataList)
                            .Field("items", &Gallery::items)
                            .Field("Position", &Gallery::Position)
                            .Field("animator", &Gallery::animator)
                            .Field("recycler", &Gallery::recycler)
                            .Field("startAtLastChosen", &Gallery::startAtLastChosen)
                            .Method("SlideLeft", &Gallery::SlideLeft)
                            .Method("SlideRight", &Gallery::SlideRight)
                            .Method("SelectImage", &Gallery::SelectImage)
                            .Method("ScrollToLastChosenImage", &Gallery::ScrollToLastChosenImage);

}  // namespace

// Binds the same method and object on each call, so OnDestroy can hand back the handler that
// OnLoad registered.
NativeEvent<>::Handler Gallery::SelectHandler() {
    return NativeEvent<>::Handler::Bind<&Gallery::SelectImage>(this);
}

std::shared_ptr<engine::Sprite> Gallery::ImageAt(int position) const {
    return position >= 0 && position < ItemCount() ? (*dataList)[position].Image : nullptr;
}

void Gallery::OnLoad() {
    animator = GetComponent<GalleryAnimator>();
    recycler = GetComponent<GalleryViewRecycler>();
    if (ItemCount() == 0)
        engine::Log::Info("Gallery: the gallery list holds no pictures; the gallery stays empty");
    recycler->Initialize();
    InitializeItems();
    onImageSelected->AddListener(SelectHandler());
}

void Gallery::OnStart() {
    if (startAtLastChosen && ItemCount() > 0)
        ScrollToLastChosenImage();
}

void Gallery::OnDestroy() {
    onImageSelected->RemoveListener(SelectHandler());
}

// Needs at least three item views among the children. With fewer pictures than views, the extra
// views get no sprite.
void Gallery::InitializeItems() {
    std::vector<GalleryItemView*> found = Owner().GetComponentsInChildren<GalleryItemView>();
    items.assign(found.begin(), found.end());
    for (size_t i = 0; i < found.size(); ++i) {
        found[i]->SetImage(ImageAt(static_cast<int>(i)));
        found[i]->Interpolator = interpolator;
        found[i]->GetTransform().localPosition = {Offset * static_cast<float>(i), 0, 0};
    }
    // The existing holder is filled, not replaced, because the recycler shares it. Nothing stands
    // left of the first picture, so Left takes the third view, which with an Offset of 4.5 waits
    // two places to the right at x = 9.
    ViewHolder->Left = found[2];
    ViewHolder->Current = found[0];
    ViewHolder->Right = found[1];
}

void Gallery::SlideLeft() {
    // With six pictures this stops at Position 5; an empty list stops too, since 0 >= -1.
    if (Position >= ItemCount() - 1)
        return;
    ++Position;
    recycler->OnScrollLeft();
    animator->SlideLeft();
}

void Gallery::SlideRight() {
    if (Position <= 0)
        return;
    --Position;
    recycler->OnScrollRight();
    animator->SlideRight();
}

void Gallery::SelectImage() {
    // True only for an empty list, as Position otherwise stays within it.
    if (Position >= ItemCount())
        return;
    const GalleryData& entry = (*dataList)[Position];
    gameSprites->List = entry.TilesFor(PuzzleLevel::Chosen(GetServices().GetSettings()));
    gameSprites->ListIndex = Position;
}

void Gallery::ScrollToLastChosenImage() {
    ViewHolder->Current->SetImagesAlpha(0);
    // The stored index may come from a longer gallery list: it counts from the first picture, within the
    // list.
    int target = std::clamp(gameSprites->ListIndex, 0, std::max(ItemCount() - 1, 0));
    // Moves one place at a time because the recycler expects a call after each single step. With
    // six pictures and a stored index of 9 the target is 5, so the second loop runs five times
    // from Position 0.
    while (Position > target) {
        --Position;
        recycler->OnScrollRight();
    }
    while (Position < target) {
        ++Position;
        recycler->OnScrollLeft();
    }
    Owner().Child(0)->GetTransform().localPosition = {-Offset * static_cast<float>(Position), 0, 0};
    // Current may by now be another view than the one hidden at the start.
    ViewHolder->Current->SetImagesAlpha(1);
}

engine::Vec3 Gallery::GetSlidePosition() const {
    return {-Offset * static_cast<float>(Position), 0, 0};
}

void Gallery::OnViewRecycled(GalleryItemView& view, int position) {
    view.SetImage(ImageAt(position));
}

// One drag moves at most one picture, since OnDrag ignores the rest of the movement. A purely
// vertical start has delta.x 0 and counts as a move to the next picture.
void Gallery::OnBeginDrag(const engine::PointerEvent& e) {
    if (e.delta.x > 0)
        SlideRight();
    else
        SlideLeft();
}
