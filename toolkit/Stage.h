#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace toolkit {

class Character;

/// Characters standing on screen behind the dialogue box, faded in and out.
class Stage : public engine::Behaviour {
  public:
    enum class Place { Left, Center, Right };

    /// The stage of the active scene, made when there is none.
    static Stage& Instance(const engine::Services& services);
    /// The stage of the loaded scenes; null when none was made.
    static Stage* Find(const engine::Services& services);

    /// portrait null: the character's default portrait.
    void Show(Character& character, std::shared_ptr<engine::Sprite> portrait, Place place, float fadeSeconds);
    void Hide(Character& character, float fadeSeconds);
    bool IsShown(const Character& character) const;
    /// The one speaking stands out, showing portrait when it is given; the others are shaded. Null: nobody.
    void SetSpeaker(const Character* speaker, const std::shared_ptr<engine::Sprite>& portrait);

    /// Who stands where, as a rollback step keeps it.
    struct Shot {
        const Character* character = nullptr;
        std::shared_ptr<engine::Sprite> portrait;
        float x = 0;
        bool shown = false;
    };
    /// Into out, whose capacity is reused.
    void Capture(std::vector<Shot>& out) const;
    /// Back to the shots at once, without fades; a character not in them leaves the stage.
    void Restore(const std::vector<Shot>& shots);

    void OnUpdate() override;

  private:
    struct Actor {
        const Character* character;
        engine::Ref<engine::Image> image;
        float from = 0, to = 0, time = 0, length = 0;
    };
    Actor& ActorFor(Character& character);
    std::vector<Actor> actors_;
};

}  // namespace toolkit
