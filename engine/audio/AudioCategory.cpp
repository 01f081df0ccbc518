/*
 * Turns categories into names and back through one table indexed by the enum's value, so both must
 * keep the same order.
 */
#include "engine/audio/AudioCategory.h"

namespace engine {
namespace {
constexpr const char* kNames[kAudioCategoryCount] = {"Music", "Sound", "Voice"};
}  // namespace

std::optional<AudioCategory> AudioCategoryNamed(std::string_view name) {
    // The match is case-sensitive: "music" finds nothing.
    for (int i = 0; i < kAudioCategoryCount; ++i)
        if (name == kNames[i])
            return static_cast<AudioCategory>(i);
    return std::nullopt;
}

const char* AudioCategoryName(AudioCategory category) {
    return kNames[static_cast<int>(category)];
}

}  // namespace engine
