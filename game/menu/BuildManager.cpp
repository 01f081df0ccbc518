/*
 * Registers the store names and the component's one field during static initialisation, so that
 * scene data can set it.
 */
#include "game/menu/BuildManager.h"

#include "engine/scene/Reflection.h"

namespace {

const bool storeNames = [] {
    engine::RegisterEnumNames(typeid(Stores),
                              {{"GooglePlayStore", 0}, {"APPGallery", 1}, {"AppAmazon", 2}, {"Apple", 3}});
    return true;
}();

const auto registered = engine::Reflect<BuildManager>("BuildManager").Field("store", &BuildManager::store);

}  // namespace
