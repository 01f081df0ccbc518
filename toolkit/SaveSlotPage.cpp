/*
 * Shows saved games as cards and turns taps into saves or loads. Opening the page fixes the mode
 * in saving_, then ShowPage works out which slot names the cards stand for and keeps them in
 * shown_. Pick turns a card's index back into a name through that same list, so a page has to be
 * shown before a tap means anything. When saving, an empty slot is written at once, while one in
 * use waits in asking_ for Yes or No. Slots are read straight from SaveSlots, but saving and
 * loading go through SlotSaves.
 */
#include "toolkit/SaveSlotPage.h"

#include "engine/core/Delegate.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "toolkit/Base64.h"
#include "toolkit/Localization.h"
#include "toolkit/SaveMenu.h"
#include "toolkit/SlotSaves.h"
#include "toolkit/StorySession.h"

namespace toolkit {

namespace {

const auto registration = engine::Reflect<SaveSlotPage>("SaveSlotPage")
                              .Field("title", &SaveSlotPage::title)
                              .Field("cards", &SaveSlotPage::cards)
                              .Field("tabs", &SaveSlotPage::tabs)
                              .Field("ask", &SaveSlotPage::ask)
                              .Field("askText", &SaveSlotPage::askText)
                              .Method("OpenSave", &SaveSlotPage::OpenSave)
                              .Method("OpenLoad", &SaveSlotPage::OpenLoad)
                              .Method("Close", &SaveSlotPage::Close)
                              .Method("ShowPage", &SaveSlotPage::ShowPage)
                              .Method("Pick", &SaveSlotPage::Pick)
                              .Method("Yes", &SaveSlotPage::Yes)
                              .Method("No", &SaveSlotPage::No);

// A card without that child, or whose child has no Text, is left as it is, so a card layout may
// omit a line.
void SetText(engine::SceneObject& card, const char* child, const std::string& text) {
    engine::SceneObject* o = card.FindChild(child);
    if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr)
        t->text = text;
}

// The picture kept with the save, drawn from memory; null when it has none or it does not read.
std::shared_ptr<engine::Sprite> PictureOf(const std::string& base64, const SaveSlot& slot) {
    std::optional<std::vector<unsigned char>> png = FromBase64(base64);
    // The PNG's header holds its size at bytes 16..23.
    if (!png || png->size() < 24)
        return nullptr;
    auto sprite = std::make_shared<engine::Sprite>();
    // PNG stores numbers with the highest byte first: 00 00 01 40 reads as 1 * 256 + 64 = 320.
    auto bigEndian = [&](size_t at) {
        return (*png)[at] << 24 | (*png)[at + 1] << 16 | (*png)[at + 2] << 8 | (*png)[at + 3];
    };
    sprite->width = bigEndian(16);
    sprite->height = bigEndian(20);
    // The order is part of the path because Put raises it on each save: slot "3" saved over goes
    // from "saves/3-12.png" to, say, "saves/3-13.png".
    sprite->path = "saves/" + slot.name + "-" + std::to_string(slot.order) + ".png";
    // Moves the bytes out of png, so it has to come after both size reads.
    sprite->png = std::make_shared<const std::vector<unsigned char>>(std::move(*png));
    return sprite;
}

// What a slot is called on its card: its number, or the quick or automatic save.
std::string SlotName(const engine::Services& services, const std::string& name) {
    if (name == SaveSlots::kQuick)
        return Localization::Label(services, "quick_save");
    if (name == SaveSlots::kAuto)
        return Localization::Label(services, "auto_save");
    return Localization::Label(services, "slot") + " " + name;
}

}  // namespace

SaveSlotPage* SaveSlotPage::Find(const engine::Services& services) {
    SaveMenu* menu = SaveMenu::Find(services);
    // Close turns the page's own object off, so the search has to include hidden objects.
    return menu ? menu->Owner().GetComponentInChildren<SaveSlotPage>(true) : nullptr;
}

void SaveSlotPage::OnLoad() {
    if (ask)
        ask->SetActive(false);
    // Each button passes its child index to Pick, so the order of the children decides which slot
    // a card stands for. The listeners are added on top of existing ones: running this twice would
    // make one tap count as two.
    for (size_t i = 0; cards && i < cards->ChildCount(); ++i)
        if (auto* button = cards->Child(i)->GetComponent<engine::Button>())
            button->onClick.AddListener(
                engine::Delegate<void()>::Closure([this, i] { Pick(static_cast<int>(i)); }));
    // A tab's child index is the page number itself: child 0 opens page 0, child 1 the slots 1 to
    // 6.
    for (size_t i = 0; tabs && i < tabs->ChildCount(); ++i)
        if (auto* button = tabs->Child(i)->GetComponent<engine::Button>())
            button->onClick.AddListener(
                engine::Delegate<void()>::Closure([this, i] { ShowPage(static_cast<int>(i)); }));
}

void SaveSlotPage::OpenSave() {
    Open(true);
}

void SaveSlotPage::OpenLoad() {
    Open(false);
}

void SaveSlotPage::Open(bool saving) {
    saving_ = saving;
    // The picture of the story, before the page covers it.
    if (SlotSaves* saves = SlotSaves::Find(GetServices()); saves && saving)
        saves->TakePicture();
    Owner().SetActive(true);
    if (title)
        title->text = Localization::Label(GetServices(), saving ? "save" : "load");
    // Page 0 cannot be chosen for saving, so its tab is hidden in that mode.
    if (tabs && tabs->ChildCount() > 0)
        tabs->Child(0)->SetActive(!saving);
    // Returns to the page shown last, except that saving cannot use page 0: with page_ at 0,
    // OpenSave goes to max(0, 1) = 1, while OpenLoad stays on 0.
    ShowPage(saving || page_ > 0 ? std::max(page_, 1) : 0);
}

void SaveSlotPage::Close() {
    // Drops a question still open, so that a later Yes cannot overwrite the slot it was about.
    No();
    Owner().SetActive(false);
}

bool SaveSlotPage::IsOpen() const {
    return Owner().ActiveSelf();
}

void SaveSlotPage::ShowPage(int page) {
    page_ = std::clamp(page, saving_ ? 1 : 0, SaveSlots::kPages);
    // Page 2 takes PageNames(1), the slots "7" to "12". Page 0 has just two names, so the cards
    // from the third on are hidden below.
    shown_ = page_ == 0 ? std::vector<std::string>{SaveSlots::kQuick, SaveSlots::kAuto}
                        : SaveSlots::PageNames(page_ - 1);
    SaveSlots slots(GetServices().GetSettings());
    for (size_t i = 0; cards && i < cards->ChildCount(); ++i) {
        engine::SceneObject& card = *cards->Child(i);
        card.SetActive(i < shown_.size());
        if (i < shown_.size())
            ShowCard(card, slots.Get(shown_[i]));
    }
    for (size_t i = 0; tabs && i < tabs->ChildCount(); ++i)
        if (auto* image = tabs->Child(i)->GetComponent<engine::Image>())
            image->color =
                static_cast<int>(i) == page_ ? engine::Color{1, 0.8f, 0.55f, 1} : engine::Color{1, 1, 1, 1};
}

void SaveSlotPage::ShowCard(engine::SceneObject& card, const SaveSlot& slot) {
    const engine::Services& services = GetServices();
    std::string name = SlotName(services, slot.name);
    // The title lookup is optional; without one the card shows the scene's own name.
    const auto& chapterTitle = StorySession::Of(GetServices()).chapterTitle;
    if (slot.status == SaveSlot::Status::Ready)
        name += " · " + (chapterTitle ? chapterTitle(slot.scene) : slot.scene);
    SetText(card, "Name", name);
    SetText(card, "Time", slot.status == SaveSlot::Status::Ready ? slot.time : "");
    SetText(card, "Words",
            slot.status == SaveSlot::Status::Ready     ? slot.words
            : slot.status == SaveSlot::Status::Damaged ? Localization::Label(services, "slot_damaged")
                                                       : Localization::Label(services, "slot_empty"));
    engine::SceneObject* picture = card.FindChild("Picture");
    auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
    if (!image)
        return;
    // Cards are reused from page to page, so a slot without a picture has to clear the one drawn
    // before.
    image->sprite = slot.status == SaveSlot::Status::Ready
                        ? PictureOf(SaveSlots(GetServices().GetSettings()).Picture(slot.name), slot)
                        : nullptr;
    picture->SetActive(image->sprite != nullptr);
}

void SaveSlotPage::Pick(int card) {
    // Guards the lookup in shown_, which is empty until the first page is shown and shorter than a
    // full row of cards on page 0.
    if (card < 0 || static_cast<size_t>(card) >= shown_.size())
        return;
    const std::string& name = shown_[static_cast<size_t>(card)];
    SaveSlot slot = SaveSlots(GetServices().GetSettings()).Get(name);
    if (!saving_) {
        if (slot.status == SaveSlot::Status::Empty)
            return;
        SlotSaves* saves = SlotSaves::Find(GetServices());
        // Only a Ready slot closes the page. A Damaged one still goes to LoadSave, with the page
        // left open.
        if (slot.status == SaveSlot::Status::Ready)
            Close();
        if (saves)
            saves->LoadSave(slot);
        return;
    }
    if (slot.status == SaveSlot::Status::Empty) {
        Save(name);
        return;
    }
    // A damaged slot is asked about too, since it is not Empty. The name is kept rather than the
    // card's index, so the answer still concerns the same slot if another page is shown meanwhile.
    asking_ = name;
    if (askText)
        askText->text = Localization::Label(GetServices(), "ask_overwrite");
    if (ask)
        ask->SetActive(true);
}

void SaveSlotPage::Save(const std::string& name) {
    SlotSaves* saves = SlotSaves::Find(GetServices());
    if (saves && saves->SaveTo(name))
        if (SaveMenu* menu = SaveMenu::Find(GetServices()))
            menu->Message("saved");
    // Redraws the cards whether or not the save worked. The name may refer into shown_, which this
    // call replaces, so it must not be read afterwards.
    ShowPage(page_);
}

void SaveSlotPage::Yes() {
    // Takes the name out before saving, so a second Yes finds it empty and does nothing.
    std::string name = std::exchange(asking_, std::string());
    if (ask)
        ask->SetActive(false);
    if (!name.empty())
        Save(name);
}

void SaveSlotPage::No() {
    asking_.clear();
    if (ask)
        ask->SetActive(false);
}

}  // namespace toolkit
