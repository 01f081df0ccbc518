/*
 * Chooses the scene that follows the splash and loads it either at once or in the background. In
 * the background mode LoadLevel swaps the icon for the loading panel and keeps the operation, and
 * OnUpdate copies its progress to the slider. OnUpdate does nothing until LoadLevel has set
 * isLoadAsync.
 */
#include "game/start/LogoManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Slider.h"

namespace Velbrin::Utils::Logo {

void LogoManager::LoadLevel() {
    const engine::Services& e = GetServices();
    // With hasOptions set and the key absent the index is 1; in the other cases it is 0. The key
    // is only read here, so index 1 is chosen again until something else stores it.
    bool firstRun = hasOptions && !e.GetSettings().HasKey(keyOptions);
    size_t index = firstRun ? 1 : 0;
    if (mode == Mode::Normal) {
        if (index < Nivel.size())
            e.GetScenes().LoadScene(Nivel[index]);
        return;
    }
    if (mode != Mode::Asyn)
        return;
    if (auto* load = panelLoad.Get())
        load->SetActive(true);
    if (auto* icon = panelIcon.Get())
        icon->SetActive(false);
    isLoadAsync = true;
    // Without a name at the index no load starts; the frames that follow report it.
    if (index < Nivel.size())
        async = e.GetScenes().LoadSceneAsync(Nivel[index]);
}

void LogoManager::OnUpdate() {
    if (!isLoadAsync)
        return;
    // A missing slider ends up here as well; the load itself is not affected, only its display.
    if (!async || !Slider) {
        engine::Log::Info("Async not loaded!");
        return;
    }
    Slider->SetValue(async->Progress());
}

namespace {
const bool modeNames = [] {
    // These numbers must match the values of the Mode enumerators.
    engine::RegisterEnumNames(typeid(Mode), {{"Asyn", 0}, {"Normal", 1}});
    return true;
}();
const auto registered = engine::Reflect<LogoManager>("LogoManager")
                            .Field("mode", &LogoManager::mode)
                            .Field("Nivel", &LogoManager::Nivel)
                            .Field("Slider", &LogoManager::Slider)
                            .Field("panelIcon", &LogoManager::panelIcon)
                            .Field("panelLoad", &LogoManager::panelLoad)
                            .Field("hasOptions", &LogoManager::hasOptions)
                            .Field("keyOptions", &LogoManager::keyOptions)
                            .Field("isLoadAsync", &LogoManager::isLoadAsync)
                            .Field("async", &LogoManager::async)
                            .Method("LoadLevel", &LogoManager::LoadLevel);
}  // namespace

}  // namespace Velbrin::Utils::Logo
