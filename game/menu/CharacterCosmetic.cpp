/*
 * Dresses a character in a copy of a hairstyle from the scene's collection, or in its own hair for
 * number 0. OnStart finds the collection and puts on the stored choice; MoveCosmetic then removes
 * the worn copy and puts on the one at currentpos, counting down. Both leave the copying to PutOn
 * and activate the result themselves.
 */
#include "game/menu/CharacterCosmetic.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "game/menu/Cosmetics.h"

namespace {

const auto registered = engine::Reflect<CharacterCosmetic>("CharacterCosmetic")
                            .Field("CosmeticID", &CharacterCosmetic::CosmeticID)
                            .Field("PrimaryHair", &CharacterCosmetic::PrimaryHair)
                            .Field("HeadBase", &CharacterCosmetic::HeadBase)
                            .Field("HairNew", &CharacterCosmetic::HairNew)
                            .Field("Vector", &CharacterCosmetic::Vector)
                            .Field("currentpos", &CharacterCosmetic::currentpos)
                            .Method("MoveCosmetic", &CharacterCosmetic::MoveCosmetic);

}  // namespace

void CharacterCosmetic::OnStart() {
    if (engine::SceneObject* objects = GetServices().GetScenes().Find("Objects"))
        Cosmetics = objects->GetComponent<::Cosmetics>();
    if (CosmeticID == 0) {
        currentpos = 0;
        PrimaryHair->SetActive(true);
        return;
    }
    currentpos = CosmeticID;
    PrimaryHair->SetActive(false);
    PutOn(CosmeticID);
    HairNew->SetActive(true);
}

void CharacterCosmetic::MoveCosmetic(int32_t mode) {
    // From currentpos 1, one step puts on hairstyle 1 and the next the own hair, leaving -1, at
    // which further calls stop here.
    if (mode != 0 || currentpos < 0)
        return;
    if (HairNew)
        engine::Destroy(*HairNew);
    CosmeticID = currentpos;
    if (currentpos == 0) {
        PrimaryHair->SetActive(true);
    } else {
        PrimaryHair->SetActive(false);
        PutOn(currentpos);
        HairNew->SetActive(true);
    }
    --currentpos;
}

void CharacterCosmetic::PutOn(int32_t k) {
    // Hairstyle k sits at index k - 1, so k must be at least 1; both callers handle 0 before they
    // get here.
    const engine::SceneObject& original = *Cosmetics->HairsNPC[static_cast<size_t>(k - 1)];
    engine::SceneObject* copy = GetServices().GetScenes().Instantiate(*engine::TemplateOf(original));
    engine::Transform& t = copy->GetTransform();
    t.SetPosition(HeadBase->GetTransform().Position());
    t.SetRotation(GetTransform().Rotation());
    t.localScale = original.GetTransform().LossyScale();
    copy->SetParent(HeadBase.Get(), true);
    // Set after SetParent because Vector is an offset under HeadBase; it replaces the position
    // taken from the head above.
    t.localPosition = Vector;
    // Kept so that the callers can activate the copy and the next step can destroy it.
    HairNew = copy;
}
