#include "game/puzzle/view/GalleryStatus.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "game/puzzle/core/PuzzleLevel.h"
#include "game/puzzle/view/Gallery.h"
#include "game/puzzle/view/PuzzleRecords.h"

namespace {

const auto registered = engine::Reflect<GalleryStatus>("GalleryStatus")
                            .Field("gallery", &GalleryStatus::gallery)
                            .Field("counter", &GalleryStatus::counter)
                            .Field("doneMark", &GalleryStatus::doneMark)
                            .Field("previous", &GalleryStatus::previous)
                            .Field("next", &GalleryStatus::next);

}  // namespace

void GalleryStatus::OnUpdate() {
    int at = gallery->Position;
    int pieces = PuzzleLevel::Chosen(GetServices().GetSettings());
    if (at == shown_ && pieces == shownPieces_)
        return;
    shown_ = at;
    shownPieces_ = pieces;
    int count = gallery->ItemCount();
    counter->text = std::to_string(at + 1) + " / " + std::to_string(count);
    PuzzleRecords records(GetServices());
    std::string best = records.BestText(at, pieces);
    if (!best.empty())
        counter->text += "   \u00b7   " + best;
    doneMark->SetActive(records.IsDone(at, pieces));
    previous->SetActive(at > 0);
    next->SetActive(at < count - 1);
}
