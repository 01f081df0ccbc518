#pragma once

#include "engine/core/Asset.h"

namespace engine {

/// A sound file (WAV or OGG) below the content folder.
class AudioClip : public Asset {
public:
    /// Seconds.
    float length = 0;
};

}  // namespace engine
