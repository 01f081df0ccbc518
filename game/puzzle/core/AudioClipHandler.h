#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/puzzle/core/IMatchSuccessListener.h"
#include "game/puzzle/core/IntValue.h"

class GameAudio;

/// The chime of a right drop, or the game-over clip when no piece remains.
class AudioClipHandler : public engine::Behaviour, public IMatchSuccessListener {
  public:
    engine::Ref<GameAudio> audio;
    /// The same asset as the counter's.
    std::shared_ptr<IntValue> remainingPuzzles;

    void OnSuccess(Puzzle& puzzle, Slot& slot) override;
};
