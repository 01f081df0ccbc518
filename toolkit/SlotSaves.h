#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "toolkit/SaveSlots.h"

namespace engine {
class Scene;
}

namespace toolkit {

class SaveMenu;

/// Beside the save menu: the saves of the slot pages, the quick save, and the automatic save made when a
/// chapter starts, at each choice and when the game quits or goes to the background. A save of another
/// chapter loads that chapter's scene first and goes on where the save stands.
class SlotSaves : public engine::Behaviour {
  public:
    /// Pixels across of the screen's picture kept with a save.
    int pictureWidth = 192;

    /// The one on the save menu; null before there is one.
    static SlotSaves* Find(const engine::Services& services);

    /// Saves into a numbered slot, "quick" or "auto"; nothing outside a chapter.
    bool SaveTo(const std::string& name);
    /// False, loading nothing, for an empty or damaged slot.
    bool LoadFrom(const std::string& name);
    bool LoadSave(const SaveSlot& save);
    void QuickSave();
    void QuickLoad();
    void AutoSave();
    /// The newest save of any kind, from the main menu or a chapter; false when there is none.
    bool Continue();
    /// A picture of the screen as it is now, kept for the next save (the slot page takes it before it opens).
    void TakePicture();

    void OnLoad() override;
    void OnDestroy() override;
    void OnUpdate() override;

  private:
    SaveMenu* Menu() const;
    /// A chapter is on screen: its flowcharts are loaded and none is loading a save.
    bool InChapter() const;
    void OnSceneLoaded(engine::Scene& scene);
    void OnStoryShown();

    std::string picture_;
    /// A save waiting for its scene to load.
    std::optional<SaveSlot> pending_;
    int pendingFrames_ = 0;
    bool chapterStarting_ = false;
    engine::Delegate<void(const std::string&, const std::string&)> line_;
    engine::Delegate<void(const std::vector<std::string>&)> menu_;
    engine::Delegate<void(engine::Scene&)> loaded_;
    engine::Delegate<void()> leaving_;
};

}  // namespace toolkit
