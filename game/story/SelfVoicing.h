#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Settings;
}

/// Self-voicing for players who cannot read the screen: while it is on, each line (with its speaker), each
/// choice menu, each question for typed text and the control that takes the keyboard focus are spoken in the
/// game's language. V turns it
/// on and off, as the preference does.
class SelfVoicing : public engine::Behaviour {
  public:
    static constexpr const char* kKey = "self_voicing";

    static bool IsOn(engine::Settings& store);
    static void SetOn(engine::Settings& store, bool on);
    /// Each text as it is handed to the speech (the harness writes "speak: TEXT").
    static engine::Event<const std::string&>& Spoken();
    /// Whether speech is played aloud: on in a window, off in scripted runs, which only write it.
    static bool aloud;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Toggle();
    /// Speaks the text when self-voicing is on.
    void Speak(const std::string& text);

  private:
    void SpeakAlways(const std::string& text);

    engine::Delegate<void(const std::string&, const std::string&)> line_;
    engine::Delegate<void(const std::vector<std::string>&)> menu_;
    engine::Delegate<void(const std::string&)> input_;
    engine::Ref<engine::SceneObject> focused_;
    /// The language a missing voice was noted for.
    std::string notedLanguage_;
};
