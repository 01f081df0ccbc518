/*
 * When the game-over event fires, offers the elapsed time to the records for this picture and
 * piece count, then shows either the new-best text or the records' best text. It listens from load
 * until destruction.
 */
#include "game/puzzle/view/BestTimeRecorder.h"

#include "engine/scene/Reflection.h"
#include "engine/ui/Text.h"
#include "game/puzzle/view/PuzzleRecords.h"
#include "game/puzzle/view/Timer.h"
#include "game/start/LanguageManager.h"

namespace {

const auto registered = engine::Reflect<BestTimeRecorder>("BestTimeRecorder")
                            .Field("onGameOver", &BestTimeRecorder::onGameOver)
                            .Field("timer", &BestTimeRecorder::timer)
                            .Field("picture", &BestTimeRecorder::picture)
                            .Field("remainingPuzzles", &BestTimeRecorder::remainingPuzzles)
                            .Field("label", &BestTimeRecorder::label)
                            .Method("Record", &BestTimeRecorder::Record);

}  // namespace

// Built anew from the same method and object on each call, so OnDestroy removes the same binding
// that OnLoad added.
NativeEvent<>::Handler BestTimeRecorder::Handler() {
    return NativeEvent<>::Handler::Bind<&BestTimeRecorder::Record>(this);
}

void BestTimeRecorder::OnLoad() {
    onGameOver->AddListener(Handler());
}

void BestTimeRecorder::OnDestroy() {
    onGameOver->RemoveListener(Handler());
}

void BestTimeRecorder::Record() {
    // With pieces still remaining, no time is recorded and the label is emptied.
    if (remainingPuzzles->Value() > 0) {
        label->text.clear();
        return;
    }
    PuzzleRecords records(GetServices());
    int pieces = picture->Count();
    if (records.Record(picture->ListIndex, pieces, timer->elapsedSeconds)) {
        label->text = LanguageManager::GetText(GetServices(), "puzzle_new_best");
        return;
    }
    label->text = records.BestText(picture->ListIndex, pieces);
}
