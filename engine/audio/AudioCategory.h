#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// What a sound is to the player, so that each kind has a volume of its own.
enum class AudioCategory { Music, Sound, Voice };
inline constexpr int kAudioCategoryCount = 3;

/// "Music", "Sound" or "Voice"; nothing for any other name.
std::optional<AudioCategory> AudioCategoryNamed(std::string_view name);
const char* AudioCategoryName(AudioCategory category);

}  // namespace engine
