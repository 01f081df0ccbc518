#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "toolkit/SaveSlots.h"

namespace engine {
class Text;
}

namespace toolkit {

/// The pages of saves, for saving or loading: six slots a page, each with the picture of the screen, the
/// date and time, the chapter and the first words of its line. Loading has a page of its own for the quick
/// and the automatic save. Saving over a slot asks first; a damaged slot says so and never loads.
class SaveSlotPage : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> title;
    /// Its children are the slots' cards: a button each, with "Picture", "Name", "Time" and "Words".
    engine::Ref<engine::SceneObject> cards;
    /// Its children are the page buttons: the quick and automatic saves' page first, then one per page.
    engine::Ref<engine::SceneObject> tabs;
    /// The question before a save goes over another, and its text.
    engine::Ref<engine::SceneObject> ask;
    engine::Ref<engine::Text> askText;

    /// The page of the save menu; null before there is one.
    static SaveSlotPage* Find(const engine::Services& services);

    void OpenSave();
    void OpenLoad();
    void Close();
    /// 0: the quick and automatic saves (loading only); 1..SaveSlots::kPages: the numbered slots.
    void ShowPage(int page);
    /// A tap on the card, from 0.
    void Pick(int card);
    void Yes();
    void No();
    bool IsOpen() const;

    void OnLoad() override;

  private:
    void Open(bool saving);
    void ShowCard(engine::SceneObject& card, const SaveSlot& slot);
    void Save(const std::string& name);

    bool saving_ = false;
    int page_ = 1;
    std::vector<std::string> shown_;
    std::string asking_;
};

}  // namespace toolkit
