#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/puzzle/core/NativeEvent.h"
#include "game/puzzle/core/SpriteList.h"
#include "game/puzzle/view/GalleryDataList.h"
#include "game/puzzle/view/GalleryViewHolder.h"

class GalleryAnimator;
class GalleryItemView;
class GalleryViewRecycler;
class Interpolator;

/// The picture gallery: one picture at a time, slid by drags or by its operations, shown with three recycled
/// item views. On the image-selected event it records the shown picture's tiles as the chosen puzzle.
class Gallery : public engine::Behaviour {
  public:
    engine::Ref<Interpolator> interpolator;
    std::shared_ptr<NativeEvent<>> onImageSelected;
    /// Receives the chosen picture's tiles and index.
    std::shared_ptr<SpriteList> gameSprites;
    /// Distance between neighbouring pictures, in local units of the scroll content.
    float Offset = 4.5f;
    /// Shared with the recycler.
    std::shared_ptr<GalleryViewHolder> ViewHolder = std::make_shared<GalleryViewHolder>();
    std::shared_ptr<GalleryDataList> dataList;
    std::vector<engine::Ref<GalleryItemView>> items;
    /// Index of the current picture, 0..ItemCount - 1.
    int Position = 0;
    engine::Ref<GalleryAnimator> animator;
    engine::Ref<GalleryViewRecycler> recycler;
    /// Opens on the picture recorded last (the one just played) instead of the first.
    bool startAtLastChosen = false;

    /// 0 when the gallery list is missing.
    int ItemCount() const { return dataList ? dataList->Count() : 0; }

    void OnLoad() override;
    void OnStart() override;
    void OnDestroy() override;

    /// To the next picture; nothing at the last.
    void SlideLeft();
    /// To the previous picture; nothing at the first.
    void SlideRight();
    void SelectImage();
    /// Jumps without animation to the picture recorded last.
    void ScrollToLastChosenImage();
    /// The scroll content's local position for the current picture.
    engine::Vec3 GetSlidePosition() const;
    void OnViewRecycled(GalleryItemView& view, int position);

    bool HandlesPointer() const override { return true; }
    /// A first movement to the right goes to the previous picture, any other to the next one.
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent&) override {}

  private:
    /// The picture at a place of the list; none outside it.
    std::shared_ptr<engine::Sprite> ImageAt(int position) const;
    void InitializeItems();
    NativeEvent<>::Handler SelectHandler();
};
