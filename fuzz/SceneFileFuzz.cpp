// The reader of scenes and templates: any bytes give objects with their components, or one-line errors.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // References to assets resolve against the game's content, as in a run from the source tree. Kept to the
    // end, as the engine keeps its assets: destroyed among the statics, they would outlive the object table.
    static engine::Assets& assets = *new engine::Assets("content");
    nlohmann::json j;
    std::string error;
    if (!engine::SceneBuilder::ParseJson({reinterpret_cast<const char*>(data), size}, "fuzz.json", j, error))
        return 0;
    if (j.is_object() && j.contains("objects") && j["objects"].is_array()) {
        engine::Scene scene("Fuzz", -1);
        engine::SceneBuilder builder("fuzz.json", &scene, assets);
        for (auto& o : j["objects"])
            if (auto built = builder.Build(o))
                scene.AddRoot(std::move(built));
        builder.Resolve();
    } else {
        engine::SceneBuilder builder("fuzz.json", nullptr, assets);
        const nlohmann::json& object = j.is_object() && j.contains("template") ? j["template"] : j;
        if (auto root = builder.Build(object)) {
            builder.SetTemplateRoot(root.get());
            builder.Resolve();
        }
    }
    return 0;
}
