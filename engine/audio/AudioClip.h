#pragma once

#include "engine/scene/Asset.h"

namespace engine {

/// A sound file (WAV or OGG Vorbis) below the content folder; the backend plays it from its path.
class AudioClip : public Asset {
  public:
    /// Seconds.
    float length = 0;
    /// Samples per second.
    int frequency = 0;
    int channels = 0;
};

}  // namespace engine
