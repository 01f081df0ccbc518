#include "game/puzzle/view/ButtonSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/Button.h"

namespace {

const auto registered = engine::Reflect<ButtonSounds>("ButtonSounds")
                            .Field("audio", &ButtonSounds::audio)
                            .Field("tap", &ButtonSounds::tap)
                            .Method("PlayTap", &ButtonSounds::PlayTap);

}  // namespace

// In the first frame rather than before it, so that buttons built before the first frame are there too.
void ButtonSounds::OnUpdate() {
    if (listening_)
        return;
    listening_ = true;
    for (engine::Button* button : GetServices().GetScenes().FindObjectsOfType<engine::Button>(true))
        button->onClick.AddListener(engine::SceneEvent<>::Handler::Bind<&ButtonSounds::PlayTap>(this));
}

void ButtonSounds::PlayTap() {
    if (audio && tap)
        audio->PlayOneShot(tap);
}
