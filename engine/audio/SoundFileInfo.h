#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// What a sound file holds, as the sound file libraries read it.
struct SoundFileInfo {
    /// Samples per channel.
    int64_t frames = 0;
    /// Samples per second.
    int frequency = 0;
    int channels = 0;
};

}  // namespace engine

/// The readers of the sound file module (engine/audio/files/), found by these names when the first clip is
/// read. false with a reason, without the file's name, for a file not of their format or damaged.
extern "C" {
bool velbrin_read_wav_info(const char* file, engine::SoundFileInfo* info, std::string* error);
bool velbrin_read_ogg_info(const char* file, engine::SoundFileInfo* info, std::string* error);
}
