/*
 * Turns the roles of the three item views by one at each gallery step. Away from the ends, the
 * view that fell behind is then moved and handed to the gallery with the position it now stands
 * for. Initialize must run first, and the gallery's position must already be updated when a scroll
 * method is called.
 */
#include "game/puzzle/view/GalleryViewRecycler.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflection.h"
#include "game/puzzle/view/Gallery.h"
#include "game/puzzle/view/GalleryItemView.h"
#include "game/puzzle/view/GalleryViewHolderCodec.h"

namespace {

const auto registered = engine::Reflect<GalleryViewRecycler>("GalleryViewRecycler")
                            .Field("gallery", &GalleryViewRecycler::gallery)
                            .Field("viewHolder", &GalleryViewRecycler::viewHolder)
                            .Field("shiftOffset", &GalleryViewRecycler::shiftOffset);

}  // namespace

void GalleryViewRecycler::Initialize() {
    gallery = GetComponent<Gallery>();
    viewHolder = gallery->ViewHolder;
    shiftOffset = {3 * gallery->Offset, 0, 0};
}

bool GalleryViewRecycler::ShouldRecycleLeft() const {
    return gallery->Position >= 2 && gallery->Position < gallery->ItemCount() - 1;
}

// With 6 pictures, steps down to 3, 2 and 1 move a view. Arriving at 4 moves none: the step up to
// 5 left a view at place 3, just where Left needs it.
bool GalleryViewRecycler::ShouldRecycleRight() const {
    return gallery->Position >= 1 && gallery->Position < gallery->ItemCount() - 2;
}

void GalleryViewRecycler::ShiftLeft() {
    // The copy keeps the old Left, which is overwritten before the last assignment needs it. The
    // holder is shared with the gallery, which sees the new roles too.
    GalleryViewHolder old = *viewHolder;
    viewHolder->Left = old.Current;
    viewHolder->Current = old.Right;
    viewHolder->Right = old.Left;
}

void GalleryViewRecycler::ShiftRight() {
    GalleryViewHolder old = *viewHolder;
    viewHolder->Current = old.Left;
    viewHolder->Right = old.Current;
    viewHolder->Left = old.Right;
}

void GalleryViewRecycler::OnScrollLeft() {
    ShiftLeft();
    if (!ShouldRecycleLeft())
        return;
    GalleryItemView& view = *viewHolder->Right;
    view.GetTransform().localPosition = view.GetTransform().localPosition + shiftOffset;
    int position = gallery->Position + 1;
    if (position < gallery->ItemCount())
        gallery->OnViewRecycled(view, position);
}

void GalleryViewRecycler::OnScrollRight() {
    ShiftRight();
    if (!ShouldRecycleRight())
        return;
    GalleryItemView& view = *viewHolder->Left;
    view.GetTransform().localPosition = view.GetTransform().localPosition - shiftOffset;
    int position = gallery->Position - 1;
    if (position >= 0)
        gallery->OnViewRecycled(view, position);
}
