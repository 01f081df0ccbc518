/*
 * Collects hair templates by child name: on load, FillArray puts the children of "Hairs" into
 * HairsNPC, replacing whatever the field held.
 */
#include "game/menu/Cosmetics.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"

namespace {

const auto registered = engine::Reflect<Cosmetics>("Cosmetics")
                            .Field("HairsNPC", &Cosmetics::HairsNPC)
                            .Field("HairsNPCBoys", &Cosmetics::HairsNPCBoys)
                            .Method("GetArraySize", &Cosmetics::GetArraySize);

}  // namespace

void Cosmetics::OnLoad() {
    HairsNPC = FillArray("Hairs");
}

int Cosmetics::GetArraySize(const std::string& CollectioName) {
    // A name that matches no child gives 0, the same result as a child that has no children.
    const engine::SceneObject* collection = Owner().FindChild(CollectioName);
    return collection ? static_cast<int>(collection->ChildCount()) : 0;
}

std::vector<engine::Ref<engine::SceneObject>> Cosmetics::FillArray(const std::string& CollectioName) const {
    std::vector<engine::Ref<engine::SceneObject>> found;
    // A missing child leaves the list empty, so callers need no null test.
    if (const engine::SceneObject* collection = Owner().FindChild(CollectioName))
        for (size_t i = 0; i < collection->ChildCount(); ++i)
            found.push_back(collection->Child(i));
    return found;
}
