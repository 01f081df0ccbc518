/*
 * Keeps the texts, finished mark and arrows around the gallery picture in step with the gallery.
 * Each frame it compares the gallery's position and the chosen level with those last shown, and
 * does the rest only when one differs. The records are read at that moment, so a changed record
 * alone does not refresh the display.
 */
#include "game/puzzle/view/GalleryStatus.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Text.h"
#include "game/puzzle/core/PuzzleLevel.h"
#include "game/puzzle/view/Gallery.h"
#include "game/puzzle/view/GalleryDataList.h"
#include "game/puzzle/view/PuzzleRecords.h"
#include "game/start/LanguageManager.h"

namespace {

const auto registered = engine::Reflect<GalleryStatus>("GalleryStatus")
                            .Field("gallery", &GalleryStatus::gallery)
                            .Field("counter", &GalleryStatus::counter)
                            .Field("theme", &GalleryStatus::theme)
                            .Field("doneMark", &GalleryStatus::doneMark)
                            .Field("previous", &GalleryStatus::previous)
                            .Field("next", &GalleryStatus::next);

}  // namespace

// "The lighthouse  ·  2 / 7 finished": the pictures of the theme of the one at, finished at the level.
std::string GalleryStatus::ThemeLine(const PuzzleRecords& records, int at, int pieces) const {
    if (!gallery->dataList || at >= gallery->dataList->Count())
        return "";
    const GalleryDataList& pictures = *gallery->dataList;
    const std::string& key = pictures[at].Theme;
    int total = 0, done = 0;
    // Scans the whole list, so the totals do not depend on a theme's pictures standing together.
    // Pictures with an empty key are counted as one group.
    for (int i = 0; i < pictures.Count(); ++i)
        if (pictures[i].Theme == key) {
            ++total;
            done += records.IsDone(i, pieces) ? 1 : 0;
        }
    std::string progress = LanguageManager::GetText(GetServices(), "puzzle_theme_done");
    // Each mark is three characters long, and only its first occurrence is replaced: with 2 done
    // of 7, "{0} / {1}" becomes "2 / 7". A text without a mark stays as it is.
    for (auto [mark, value] : {std::pair{"{0}", done}, std::pair{"{1}", total}})
        if (size_t p = progress.find(mark); p != std::string::npos)
            progress.replace(p, 3, std::to_string(value));
    return key.empty() ? progress : LanguageManager::GetText(GetServices(), key) + "   \u00b7   " + progress;
}

void GalleryStatus::OnUpdate() {
    int at = gallery->Position;
    int pieces = PuzzleLevel::Chosen(GetServices().GetSettings());
    // shown_ starts at -1, which no position equals, so the first update fills everything in.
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
    if (theme)
        theme->text = ThemeLine(records, at, pieces);
    previous->SetActive(at > 0);
    // With six pictures the next arrow goes at position 5; with none both arrows are off, since 0
    // < -1 is false.
    next->SetActive(at < count - 1);
}
