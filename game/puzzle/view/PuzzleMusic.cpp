/*
 * Keeps an audio source's volume, its stored setting and the switch's picture in step. Loading
 * reads the setting; SetVolume writes it, and Toggle goes through SetVolume, so music switched off
 * stays off at the next load.
 */
#include "game/puzzle/view/PuzzleMusic.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"

namespace {

constexpr const char* kVolumeKey = "puzzle_music_volume";

const auto registered = engine::Reflect<PuzzleMusic>("PuzzleMusic")
                            .Field("audio", &PuzzleMusic::audio)
                            .Field("defaultVolume", &PuzzleMusic::defaultVolume)
                            .Field("switchIcon", &PuzzleMusic::switchIcon)
                            .Method("SetVolume", &PuzzleMusic::SetVolume)
                            .Method("Toggle", &PuzzleMusic::Toggle);

}  // namespace

void PuzzleMusic::OnLoad() {
    audio->loop = true;
    // Clamped on reading too, because the stored number or defaultVolume could lie outside 0..1.
    audio->volume = std::clamp(GetServices().GetSettings().GetFloat(kVolumeKey, defaultVolume), 0.0f, 1.0f);
    ShowSwitch();
}

void PuzzleMusic::SetVolume(float volume) {
    audio->volume = std::clamp(volume, 0.0f, 1.0f);
    GetServices().GetSettings().SetFloat(kVolumeKey, audio->volume);
    ShowSwitch();
}

void PuzzleMusic::Toggle() {
    // The volume before switching off is not remembered: 0.8 toggles to 0 and then to
    // defaultVolume.
    SetVolume(audio->volume > 0 ? 0 : defaultVolume);
}

void PuzzleMusic::ShowSwitch() {
    if (switchIcon)
        switchIcon->color.a = audio->volume > 0 ? 1 : 0.4f;
}
