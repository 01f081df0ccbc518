/*
 * Registers the loaders that turn .wav and .ogg files into AudioClip assets. Each finds its reader
 * by name in a shared library and keeps only length, rate and channel count, no samples.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFileInfo.h"
#include "engine/core/EngineModule.h"
#include "engine/scene/Assets.h"

namespace engine {
namespace {

using ReadInfo = decltype(&velbrin_read_wav_info);

// The sound file libraries come with the first clip read, so that a run that reads none does not load them.
const EngineModule& SoundFiles() {
    static const EngineModule module("libvelbrin_engine_audio_files.so");
    return module;
}

Assets::Loader Reader(const char* function) {
    // The lambda keeps the bare pointer, so function must outlive the loader; the string literals
    // below do.
    return [function](const std::filesystem::path& file, const std::string& path,
                      std::string& error) -> std::shared_ptr<Asset> {
        std::string reason;
        auto read = reinterpret_cast<ReadInfo>(SoundFiles().Find(function, reason));
        SoundFileInfo info;
        if (!read || !read(file.c_str(), &info, &reason)) {
            error = path + ": " + reason;
            return nullptr;
        }
        auto clip = std::make_shared<AudioClip>();
        clip->frequency = info.frequency;
        clip->channels = info.channels;
        // Divided in double because a float cannot hold large frame counts exactly: 66150 frames
        // at 44100 per second give 1.5 seconds.
        clip->length = static_cast<float>(static_cast<double>(info.frames) / info.frequency);
        return clip;
    };
}

const AssetLoaderRegistration wavLoader(".wav", Reader("velbrin_read_wav_info"));
const AssetLoaderRegistration oggLoader(".ogg", Reader("velbrin_read_ogg_info"));

}  // namespace
}  // namespace engine
