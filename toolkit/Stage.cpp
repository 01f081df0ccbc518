/*
 * Keeps one image per character and fades it by its alpha. Show and Hide only set the start,
 * target and length of a fade, and OnUpdate carries it out. The target also answers IsShown and
 * Capture, so a character still fading out already counts as gone. Restore writes the alpha itself
 * and clears the fade's time and length, which keeps OnUpdate from touching it.
 */
#include "toolkit/Stage.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/Character.h"

namespace toolkit {

namespace {

const auto registration = engine::Reflect<Stage>("Stage");

float PlaceX(Stage::Place place) {
    switch (place) {
        case Stage::Place::Left:
            return 0.25f;
        case Stage::Place::Center:
            return 0.5f;
        case Stage::Place::Right:
            return 0.75f;
    }
    return 0.5f;
}

}  // namespace

Stage* Stage::Find(const engine::Services& services) {
    return services.GetScenes().FindObjectOfType<Stage>();
}

void Stage::SetSpeaker(const Character* speaker, const std::shared_ptr<engine::Sprite>& portrait) {
    for (Actor& a : actors_) {
        if (!a.image)
            continue;
        // Without a speaker nobody is shaded.
        bool speaking = speaker == nullptr || a.character == speaker;
        float shade = speaking ? 1.0f : 0.72f;
        a.image->color.r = a.image->color.g = a.image->color.b = shade;
        if (a.character == speaker && portrait)
            a.image->sprite = portrait;
    }
}

Stage& Stage::Instance(const engine::Services& services) {
    auto& scenes = services.GetScenes();
    if (Stage* s = scenes.FindObjectOfType<Stage>())
        return *s;
    engine::SceneObject& object = scenes.CreateObject("Stage");
    object.AddComponent<engine::Canvas>()->sortingOrder = 5;
    auto* rect = object.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no size of their own stretch the stage over its whole
    // parent.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    return *object.AddComponent<Stage>();
}

// Finds or makes the character's actor. The reference points into actors_, so it holds only until
// another actor is added.
Stage::Actor& Stage::ActorFor(Character& character) {
    for (Actor& a : actors_)
        if (a.character == &character && a.image)
            return a;
    engine::SceneObject& child = Owner().AddChild(std::make_unique<engine::SceneObject>(character.id));
    auto* rect = child.AddComponent<engine::RectTransform>();
    // The pivot at the bottom centre makes the picture stand on its anchor point.
    rect->pivot = {0.5f, 0};
    rect->sizeDelta = {340, 520};
    auto* image = child.AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    // Starts invisible, so that the first Show fades in from nothing.
    image->color.a = 0;
    actors_.push_back({&character, image});
    return actors_.back();
}

void Stage::Show(Character& character, std::shared_ptr<engine::Sprite> portrait, Place place,
                 float fadeSeconds) {
    Actor& a = ActorFor(character);
    a.image->sprite = portrait ? std::move(portrait) : character.DefaultPortrait();
    auto* rect = a.image->GetRectTransform();
    rect->anchorMin = rect->anchorMax = {PlaceX(place), 0.3f};
    // Starting at the present alpha avoids a jump when a fade is turned round: from 0.4 up to 1,
    // half the time gives 0.7.
    a.from = a.image->color.a;
    a.to = 1;
    a.time = 0;
    a.length = fadeSeconds;
    a.image->Owner().SetActive(true);
    // OnUpdate skips a fade without length, so the end value is set here.
    if (fadeSeconds <= 0)
        a.image->color.a = 1;
}

void Stage::Hide(Character& character, float fadeSeconds) {
    Actor& a = ActorFor(character);
    a.from = a.image->color.a;
    a.to = 0;
    a.time = 0;
    a.length = fadeSeconds;
    if (fadeSeconds <= 0)
        a.image->color.a = 0;
}

bool Stage::IsShown(const Character& character) const {
    for (const Actor& a : actors_)
        if (a.character == &character && a.image)
            return a.to > 0;
    return false;
}

void Stage::Capture(std::vector<Shot>& out) const {
    out.clear();
    for (const Actor& a : actors_)
        if (a.image)
            out.push_back({a.character, a.image->sprite, a.image->GetRectTransform()->anchorMin.x, a.to > 0});
}

void Stage::Restore(const std::vector<Shot>& shots) {
    for (Actor& a : actors_) {
        if (!a.image)
            continue;
        const Shot* shot = nullptr;
        for (const Shot& s : shots)
            if (s.character == a.character)
                shot = &s;
        a.to = shot && shot->shown ? 1.0f : 0.0f;
        a.from = a.image->color.a = a.to;
        // Equal time and length mean that no fade is running.
        a.time = a.length = 0;
        if (!shot)
            continue;
        a.image->sprite = shot->portrait;
        auto* rect = a.image->GetRectTransform();
        rect->anchorMin = rect->anchorMax = {shot->x, 0.3f};
        a.image->Owner().SetActive(true);
    }
}

void Stage::OnUpdate() {
    float dt = GetServices().DeltaTime();
    for (Actor& a : actors_) {
        if (!a.image || a.time >= a.length)
            continue;
        a.time += dt;
        // Held at 1, so that a long frame does not overshoot. A fade from 0 to 1 over 0.25 s in
        // frames of 0.1 s gives 0.4, 0.8 and 1.
        float t = a.time >= a.length ? 1 : a.time / a.length;
        a.image->color.a = a.from + (a.to - a.from) * t;
    }
}

}  // namespace toolkit
