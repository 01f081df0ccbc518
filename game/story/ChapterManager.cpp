/*
 * Prepares a chapter scene and gives its flowcharts a small set of calls into settings, scenes,
 * adverts and achievements. OnLoad reads the player's name and language from the stored settings
 * and hands the story session a function that turns scene names into chapter titles. OnStart then
 * requests the first advert, fills the name label and readies the story menu, skipping what the
 * scene does not have. The remaining methods are called by name, through the reflection table.
 */
#include "game/story/ChapterManager.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "engine/social/Social.h"
#include "engine/ui/Text.h"
#include "game/menu/StoryManager.h"
#include "game/services/AdsManager.h"
#include "game/services/PlayGamesManager.h"
#include "game/start/LanguageManager.h"
#include "game/story/ChapterScriptables.h"
#include "sdk/games/AchievementCatalog.h"
#include "toolkit/StorySession.h"

namespace {

// The quoted names are what scene data and flowcharts refer to, so their spelling has to stay as
// it is even if a C++ member is renamed.
const auto registered = engine::Reflect<ChapterManager>("ChapterManager")
                            .Field("AdsManager", &ChapterManager::AdsManager)
                            .Field("isTalking", &ChapterManager::isTalking)
                            .Field("username", &ChapterManager::username)
                            .Field("languaje", &ChapterManager::languaje)
                            .Field("savekey", &ChapterManager::savekey)
                            .Field("user", &ChapterManager::user)
                            .Field("Level", &ChapterManager::Level)
                            .Method("GetLanguajeCode", &ChapterManager::GetLanguajeCode)
                            .Method("GetUserName", &ChapterManager::GetUserName)
                            .Method("ChangeScene", &ChapterManager::ChangeScene)
                            .Method("UnlockArchivement", &ChapterManager::UnlockArchivement)
                            .Method("ShowInsertial", &ChapterManager::ShowInsertial);

constexpr const char* kCatalogue = "data/Chapters.json";

std::string Trimmed(const std::string& text) {
    // Blanks inside the text stay: " a b " has its first other character at 1 and its last at 3,
    // so 3 - 1 + 1 = 3 characters remain.
    const char* blanks = " \t\n\r\f\v";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

void ChapterManager::OnLoad() {
    engine::Settings& settings = GetServices().GetSettings();
    // Both fields are copies made at load. A language changed later in the settings does not reach
    // them, while GetUserName and GetLanguajeCode read the store again at each call.
    username = settings.GetString("PlayerName");
    languaje = GetLanguajeCode();
    const engine::Services* services = &GetServices();
    // The function captures the services and not this component, since the session may call it
    // after the chapter's controller is gone. A scene that the catalogue lacks, or a catalogue
    // that cannot be loaded, gives the scene name back as the title.
    toolkit::StorySession::Of(*services).chapterTitle = [services](const std::string& scene) {
        if (auto catalogue = services->GetAssets().Load<ChapterScriptables>(kCatalogue))
            for (const ChapterData& chapter : catalogue->Chapter)
                if (chapter.chapterName == scene)
                    return LanguageManager::GetText(*services, chapter.langKey);
        return scene;
    };
}

void ChapterManager::OnStart() {
    // A chapter loaded straight from a script or the editor may lack the advertiser or the story object;
    // it plays on without them.
    if (AdsManager)
        AdsManager->RequestInterstitial();
    if (user)
        user->text = username;
    using Velbrin::Game::utils::StoryManager;
    // The story object is reached through its static reference, which may be empty. The menu is
    // looked up before it is enabled.
    if (StoryManager* story = StoryManager::instanceRef.Get()) {
        story->FindMenu();
        story->MenuEnable(true);
    }
}

std::string ChapterManager::GetLanguajeCode() {
    std::string lang = GetServices().GetSettings().GetString("lang");
    return lang == "spanish" ? std::string() : lang;
}

std::string ChapterManager::GetUserName() {
    return GetServices().GetSettings().GetString("PlayerName");
}

void ChapterManager::ChangeScene(const std::string& scenename) {
    GetServices().GetScenes().LoadScene(scenename);
}

void ChapterManager::UnlockArchivement(const std::string& idArchivement) {
    // Before the first sign-in attempt has ended the report is lost, not queued.
    if (idArchivement.empty() || !PlayGamesManager::isLogged)
        return;
    try {
        // Stories name achievements as the catalogue does, or by the service's identifier.
        std::string id = Trimmed(idArchivement);
        // Receives the loader's message, which is not used here: without a catalogue, or with an
        // asset of another type, the text is taken as the service's identifier.
        std::string unread;
        auto catalog = std::dynamic_pointer_cast<games::AchievementCatalog>(
            GetServices().GetAssets().Load(games::AchievementCatalog::kPath, unread));
        if (const games::AchievementDefinition* named = catalog ? catalog->Named(id) : nullptr)
            id = named->id;
        // Progress is a percentage, so 100 completes the achievement at once. The empty callback
        // drops the service's answer.
        GetServices().GetSocial().Active().ReportProgress(id, 100.0, [](bool) {});
    } catch (const std::exception&) {
        // A failed report is the service's business; the story goes on.
    }
}

void ChapterManager::ShowInsertial() {
    if (!AdsManager)
        return;
    // The order matters: showing uses the advert requested by OnStart or by the previous call, and
    // the request after it prepares the one for the next call.
    AdsManager->ShowInterstitial();
    AdsManager->RequestInterstitial();
}
