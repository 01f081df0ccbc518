#include "engine/audio/Audio.h"

namespace engine {

void Audio::Update(float) {}

}  // namespace engine
