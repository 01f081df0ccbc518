/*
 * Picks the clip from the shared count, which must already be lowered for this piece: after the
 * last one it has to read 0, not 1.
 */
#include "game/puzzle/core/AudioClipHandler.h"

#include "engine/scene/Reflection.h"
#include "game/puzzle/core/GameAudio.h"

namespace {

const auto registered = engine::Reflect<AudioClipHandler>("AudioClipHandler")
                            .Field("audio", &AudioClipHandler::audio)
                            .Field("remainingPuzzles", &AudioClipHandler::remainingPuzzles);

}  // namespace

void AudioClipHandler::OnSuccess(Puzzle&, Slot&) {
    if (*remainingPuzzles > 0)
        audio->PlayMatchSuccess();
    else
        audio->PlayGameOver();
}
