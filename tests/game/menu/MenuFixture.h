/*
 * Gives each menu test its own engine over a generated project, and clears the state that would
 * otherwise pass from one test to the next. A test constructs the fixture, stores any settings the
 * menu should find, calls Open, and then reaches objects by name or path.
 */
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/menu/SeasonController.h"
#include "game/menu/StoryManager.h"
#include "game/start/LanguageManager.h"
#include "support/TestEngine.h"

namespace menu_test {

/// A 1 x 1 red PNG.
extern const std::string kPixel;

/// A small menu scene with every object MenuManager needs, a catalogue, and the scenes it can leave for.
class MenuFixture {
  public:
    /// catalogue: the "Chapter" list of the catalogue asset; menuFields: more MenuManager settings.
    explicit MenuFixture(const std::string& catalogue = DefaultCatalogue(),
                         const std::string& menuFields = "", engine::EngineOptions options = {})
        : e_(Files(catalogue, menuFields), options) {
        // Runs after e_ is built, so log lines from engine start-up are dropped too; the
        // destructor's call runs before e_ is destroyed.
        Reset();
    }
    ~MenuFixture() { Reset(); }

    // One plain chapter, one withheld and one with a picture: two buttons result.
    static std::string DefaultCatalogue() {
        return R"([{"chapterName": "Capitulo1", "langKey": "chapter_1"},
                   {"chapterName": "Capitulo2", "langKey": "chapter_2", "isAvailable": false},
                   {"chapterName": "Capitulo3", "langKey": "chapter_3", "image": "art/pic.png"}])";
    }

    testing_support::TestEngine& E() { return e_; }
    engine::Engine* operator->() { return e_.operator->(); }
    // Settings the menu reads on opening must be stored before this call.
    void Open() {
        e_->GetScenes().LoadScene("Menu");
        e_.Frames(2);
    }
    engine::SceneObject* Find(std::string_view name) { return e_->GetScenes().Find(name); }
    // Searches the first loaded scene, so the menu is still found when a seasonal scene is added
    // beside it. The path must exist, as the result is dereferenced.
    engine::SceneObject& At(std::string_view path) {
        return *e_->GetScenes().LoadedScenes().front()->FindPath(path);
    }
    template <class T>
    T& Get(std::string_view path) {
        return *At(path).GetComponent<T>();
    }

  private:
    static void Reset() {
        Velbrin::Game::utils::StoryManager::instanceRef.Reset();
        SeasonController::singleton.Reset();
        LanguageManager::Reset();
        engine::Log::Clear();
    }

    static testing_support::TestEngine::Files Files(const std::string& catalogue,
                                                    const std::string& menuFields);

    testing_support::TestEngine e_;
};

}  // namespace menu_test
