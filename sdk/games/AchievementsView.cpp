/*
 * Shows the achievements as a modal, scrolling list, or a sign-in prompt in its place. Open builds
 * the tree once; after that Refresh only refills its texts, colours and pictures, matching states
 * to cards by index, so the platform's order has to stay the same while the list is open. Input
 * changes scroll and velocity, both in reference pixels, and OnUpdate applies them to the rows and
 * the scrollbar. The static reference shown marks the one open view: Close clears it, and OnUpdate
 * does nothing for a view it does not name.
 */
#include "sdk/games/AchievementsView.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Device.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneEvent.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/common/OverlayParts.h"
#include "sdk/games/AchievementsInput.h"
#include "sdk/games/GamesTexts.h"
#include "sdk/games/PlayGamesPlatform.h"

namespace games {
namespace {

const auto registered = engine::Reflect<AchievementsView>("AchievementsView")
                            .Field("scroll", &AchievementsView::scroll)
                            .Field("velocity", &AchievementsView::velocity)
                            .Method("Close", &AchievementsView::Close)
                            .Method("SignIn", &AchievementsView::SignIn);

// Over the game's canvases, under an advertisement.
constexpr int kOrder = 9000;
constexpr float kHeaderHeight = 220;
constexpr float kMargin = 24;
// Row height and gap together make the step from one row to the next, 170, used both to place the
// cards and to scroll by keys.
constexpr float kRowHeight = 156;
constexpr float kRowGap = 14;
// Per real second, the share of a fling's speed that remains; below kRest it stops.
constexpr float kFlingKept = 0.02f;
constexpr float kRest = 20;

constexpr engine::Color kBackdrop{0.07f, 0.08f, 0.11f, 1};
constexpr engine::Color kHeader{0.11f, 0.12f, 0.17f, 1};
constexpr engine::Color kCardUnlocked{0.17f, 0.19f, 0.27f, 1};
constexpr engine::Color kCardLocked{0.12f, 0.13f, 0.18f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kSoft{0.78f, 0.80f, 0.86f, 1};
constexpr engine::Color kDim{0.55f, 0.58f, 0.67f, 1};
constexpr engine::Color kGold{0.95f, 0.76f, 0.31f, 1};
constexpr engine::Color kTrack{1, 1, 1, 0.12f};

const char* kCardArt = "Resources/GameServices/card.png";
const char* kUnlockedArt = "Resources/GameServices/badge_unlocked.png";
const char* kLockedArt = "Resources/GameServices/badge_locked.png";
const char* kCloseArt = "Resources/GameServices/close.png";

engine::Ref<engine::SceneObject> shown;

// Off by default, so that a pointer over a card reaches the backdrop, where AchievementsInput
// handles drags. The backdrop, the header and the two buttons ask for it.
engine::Image& Fill(engine::SceneObject& o, engine::Color color, bool takesPointer = false) {
    auto* image = o.AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = takesPointer;
    return *image;
}

template <class Method>
void OnClick(engine::SceneObject& o, AchievementsView& view, Method method) {
    // The handler holds a Ref instead of a plain reference, so a click that arrives after the view
    // has gone does nothing.
    engine::Ref<AchievementsView> target(&view);
    o.AddComponent<engine::Button>()->onClick.AddListener(
        engine::SceneEvent<>::Handler::Closure([target, method] {
            if (AchievementsView* v = target.Get())
                (v->*method)();
        }));
}

// Walks up the parents; root itself counts as within.
bool Within(const engine::SceneObject& o, const engine::SceneObject& root) {
    for (const engine::SceneObject* at = &o; at; at = at->Parent())
        if (at == &root)
            return true;
    return false;
}

const GamesTexts& Texts(const engine::Services& services) {
    return PlayGamesPlatform::Instance().Texts(services.GetDevice().Language());
}

}  // namespace

void AchievementsView::Open(const engine::Services& services) {
    if (AchievementsView* open = shown ? shown->GetComponent<AchievementsView>() : nullptr) {
        open->Refresh();
        return;
    }
    auto root = std::make_unique<engine::SceneObject>("Achievements");
    root->AddComponent<engine::Canvas>()->sortingOrder = kOrder;
    auto* view = root->AddComponent<AchievementsView>();
    // Build leaves the labels empty; the Refresh at the end of Open fills them.
    view->Build(services);
    engine::SceneObject& added = services.GetScenes().KeptScene().AddRoot(std::move(root));
    services.GetLifecycle().Activate(added);
    // Has to be set before the first OnUpdate, which returns early for any view that shown does
    // not name.
    shown = &added;
    // Taken before OnUpdate moves the selection to the backdrop, so that Close can give it back.
    view->previousSelection_ = services.GetUI().CurrentSelected();
    view->Refresh();
}

void AchievementsView::RefreshOpen() {
    if (AchievementsView* open = shown ? shown->GetComponent<AchievementsView>() : nullptr)
        open->Refresh();
}

void AchievementsView::Build(const engine::Services& services) {
    engine::SceneObject& root = Owner();
    engine::SceneObject& backdrop = sdk::UiChild(root, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Fill(backdrop, kBackdrop, true);
    backdrop.AddComponent<AchievementsInput>()->view = this;
    backdrop_ = &backdrop;

    // A stretched rectangle 220 shorter with its centre 110 lower: the bottom edge stays at the
    // parent's, and the top edge lies just under the header.
    engine::SceneObject& list =
        sdk::UiChild(root, "List", {0, 0}, {1, 1}, {0, -kHeaderHeight / 2}, {0, -kHeaderHeight});
    list_ = &list;
    const std::vector<AchievementState> states = PlayGamesPlatform::Instance().Achievements(services);
    // Three achievements give 48 + 3 * 170 - 14 = 544; the last row has no gap after it. Even an
    // empty list gives 34, so the height stays above zero.
    contentHeight_ = kMargin * 2 + static_cast<float>(states.size()) * (kRowHeight + kRowGap) - kRowGap;
    // Anchored and pivoted at the top, so that an anchoredPosition.y equal to scroll moves the
    // rows up by that much.
    engine::SceneObject& rows =
        sdk::UiChild(list, "Rows", {0, 1}, {1, 1}, {0, 0}, {0, contentHeight_}, {0.5f, 1});
    rows_ = rows.GetComponent<engine::RectTransform>();
    auto card = sdk::UiSprite(services, kCardArt);
    for (size_t i = 0; i < states.size(); ++i) {
        float top = kMargin + static_cast<float>(i) * (kRowHeight + kRowGap);
        engine::SceneObject& o = sdk::UiChild(rows, "Achievement-" + states[i].definition->id, {0, 1}, {1, 1},
                                              {0, -top}, {-2 * kMargin, kRowHeight}, {0.5f, 1});
        Row row;
        row.card = &Fill(o, kCardLocked);
        row.card->sprite = card;
        row.title = &sdk::UiLabel(sdk::UiChild(o, "Title", {0, 1}, {1, 1}, {68, -20}, {-176, 44}, {0.5f, 1}),
                                  "", 29, engine::FontStyle::Bold, engine::TextAnchor::MiddleLeft, kWhite);
        row.description =
            &sdk::UiLabel(sdk::UiChild(o, "Description", {0, 1}, {1, 1}, {68, -66}, {-176, 78}, {0.5f, 1}),
                          "", 23, engine::FontStyle::Normal, engine::TextAnchor::UpperLeft, kSoft);
        engine::SceneObject& badge = sdk::UiChild(o, "Badge", {0, 1}, {0, 1}, {76, -62}, {92, 92});
        row.badge = &Fill(badge, kWhite);
        row.badge->preserveAspect = true;
        row.state = &sdk::UiLabel(sdk::UiChild(o, "State", {0, 1}, {0, 1}, {76, -128}, {148, 30}), "", 15,
                                  engine::FontStyle::Bold, engine::TextAnchor::MiddleCenter, kDim);
        // One word under the badge: never broken inside it.
        row.state->wrap = false;
        // Added in the order of states: Refresh relies on card i belonging to state i.
        cards_.push_back(row);
    }
    engine::SceneObject& bar = sdk::UiChild(list, "Scrollbar", {1, 0}, {1, 1}, {-8, 0}, {6, -2 * kMargin});
    Fill(bar, kTrack);
    engine::SceneObject& thumb = sdk::UiChild(bar, "Thumb", {0, 1}, {1, 1}, {0, 0}, {0, 100}, {0.5f, 1});
    Fill(thumb, kSoft);
    thumb_ = thumb.GetComponent<engine::RectTransform>();

    // Covers the same area as the list; Refresh activates just one of the two.
    engine::SceneObject& prompt =
        sdk::UiChild(root, "SignInPrompt", {0, 0}, {1, 1}, {0, -kHeaderHeight / 2}, {0, -kHeaderHeight});
    prompt_ = &prompt;
    Fill(sdk::UiChild(prompt, "Emblem", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {180, 180}), kWhite).sprite =
        sdk::UiSprite(services, kLockedArt);
    promptText_ =
        &sdk::UiLabel(sdk::UiChild(prompt, "Message", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {560, 200}), "",
                      30, engine::FontStyle::Normal, engine::TextAnchor::MiddleCenter, kSoft);
    engine::SceneObject& signIn =
        sdk::UiChild(prompt, "SignIn", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {360, 96});
    Fill(signIn, kGold, true).sprite = card;
    OnClick(signIn, *this, &AchievementsView::SignIn);
    signInLabel_ = &sdk::UiLabel(sdk::UiChild(signIn, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0}), "", 32,
                                 engine::FontStyle::Bold, engine::TextAnchor::MiddleCenter, kBackdrop);

    // Built after the rows so as to lie over those scrolled up past the list's top edge; the list
    // itself is given no mask.
    engine::SceneObject& header =
        sdk::UiChild(root, "Header", {0, 1}, {1, 1}, {0, 0}, {0, kHeaderHeight}, {0.5f, 1});
    Fill(header, kHeader, true);
    heading_ =
        &sdk::UiLabel(sdk::UiChild(header, "Heading", {0, 1}, {1, 1}, {-44, -46}, {-152, 64}, {0.5f, 1}), "",
                      44, engine::FontStyle::Bold, engine::TextAnchor::MiddleLeft, kWhite);
    count_ = &sdk::UiLabel(sdk::UiChild(header, "Count", {0, 1}, {1, 1}, {-44, -112}, {-152, 40}, {0.5f, 1}),
                           "", 25, engine::FontStyle::Normal, engine::TextAnchor::MiddleLeft, kGold);
    engine::SceneObject& track =
        sdk::UiChild(header, "Progress", {0, 1}, {1, 1}, {0, -170}, {-2 * kMargin, 14}, {0.5f, 1});
    Fill(track, kTrack).sprite = card;
    track_ = &track;
    progress_ = &Fill(sdk::UiChild(track, "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0}), kGold);
    progress_->sprite = card;
    // Refresh shows the progress through fillAmount, which depends on this image type.
    progress_->imageType = engine::Image::Type::Filled;

    engine::SceneObject& close =
        sdk::UiChild(header, "CloseAchievements", {1, 1}, {1, 1}, {-70, -80}, {88, 88});
    Fill(close, kWhite, true).sprite = sdk::UiSprite(services, kCloseArt);
    OnClick(close, *this, &AchievementsView::Close);
}

// Creates no objects, so it can run as often as sign-in or progress changes, but Build must have
// run first.
void AchievementsView::Refresh() {
    const GamesTexts& texts = Texts(GetServices());
    PlayGamesPlatform& platform = PlayGamesPlatform::Instance();
    bool signedIn = platform.LocalUserAuthenticated();
    list_->SetActive(signedIn);
    prompt_->SetActive(!signedIn);
    // The service knows no one's progress before a sign-in.
    count_->Owner().SetActive(signedIn);
    track_->SetActive(signedIn);
    heading_->text = texts.achievements;
    promptText_->text = texts.signInNeeded;
    signInLabel_->text = texts.signIn;

    const std::vector<AchievementState> states = platform.Achievements(GetServices());
    auto unlockedArt = sdk::UiSprite(GetServices(), kUnlockedArt);
    auto lockedArt = sdk::UiSprite(GetServices(), kLockedArt);
    size_t unlocked = 0;
    // The states are fetched anew and could differ in number from the cards built at opening; the
    // second bound keeps the index inside cards_.
    for (size_t i = 0; i < states.size() && i < cards_.size(); ++i) {
        const AchievementState& s = states[i];
        const Row& row = cards_[i];
        // A hidden achievement shows its real title and description as soon as it is unlocked.
        bool secret = s.definition->hidden && !s.unlocked;
        unlocked += s.unlocked ? 1 : 0;
        row.card->color = s.unlocked ? kCardUnlocked : kCardLocked;
        row.badge->sprite = s.unlocked ? unlockedArt : lockedArt;
        row.state->text = s.unlocked ? texts.unlocked : texts.locked;
        row.state->color = s.unlocked ? kGold : kDim;
        row.title->text = secret ? texts.hiddenTitle : s.definition->title.In(texts.language);
        row.title->color = s.unlocked ? kWhite : kSoft;
        row.description->text =
            secret ? texts.hiddenDescription : s.definition->description.In(texts.language);
        row.description->color = s.unlocked ? kSoft : kDim;
    }
    count_->text = texts.UnlockedCount(unlocked, states.size());
    // 3 of 12 fill a quarter of the bar; an empty catalog would otherwise divide by zero.
    progress_->fillAmount =
        states.empty() ? 0 : static_cast<float>(unlocked) / static_cast<float>(states.size());
}

void AchievementsView::Close() {
    // A second call, as when the key and the button both close the list, must not touch the
    // selection again.
    if (shown.Get() != &Owner())
        return;
    engine::EventSystem& ui = GetServices().GetUI();
    engine::SceneObject* selected = ui.CurrentSelected();
    if (!selected || selected == backdrop_.Get())
        ui.SetSelectedGameObject(previousSelection_.Get());
    engine::Destroy(Owner());
    // Cleared right away, so that an OnUpdate still to come does not pull the selection back to
    // the backdrop.
    shown.Reset();
}

void AchievementsView::SignIn() {
    engine::Ref<AchievementsView> target(this);
    engine::MainThreadQueue* mainThread = &GetServices().GetMainThread();
    // The answer may come on the service's thread, so the callback only posts to the main thread's
    // queue, and the view is looked up there, in case it has closed meanwhile. The result is
    // ignored because Refresh asks the platform whether the user is signed in.
    PlayGamesPlatform::Instance().AuthenticateLocalUser([target, mainThread](bool) {
        mainThread->Post([target] {
            if (AchievementsView* v = target.Get())
                v->Refresh();
        });
    });
}

float AchievementsView::UnitY() const {
    // Screen pixels per reference pixel down the list, as the last layout placed it.
    float placed = rows_ ? rows_->ScreenRect().height : 0;
    // Rows 544 high that were placed over 1088 screen pixels give 2. Before the first layout the
    // result is 0, which the callers treat as not yet measurable.
    return contentHeight_ > 0 ? placed / contentHeight_ : 0;
}

float AchievementsView::MaxScroll() const {
    const auto* list = list_ ? list_->GetComponent<engine::RectTransform>() : nullptr;
    float unit = UnitY();
    if (!list || unit <= 0)
        return 0;
    // Ten rows make 1734; a list 2000 screen pixels high at unit 2 shows 1000 of them, which
    // leaves 734 to scroll. Content that fits gives 0.
    return std::max(0.0f, contentHeight_ - list->ScreenRect().height / unit);
}

void AchievementsView::ScrollBy(float pixels) {
    // While nothing has been laid out MaxScroll is 0, so any scrolling ends at the top.
    scroll = std::clamp(scroll + pixels, 0.0f, MaxScroll());
}

void AchievementsView::ScrollByPixels(float pixels) {
    // At unit 2, a drag of 60 screen pixels scrolls 30 reference pixels, so the rows keep up with
    // the finger.
    if (float unit = UnitY(); unit > 0)
        ScrollBy(pixels / unit);
}

void AchievementsView::Fling(float pixelsPerSecond) {
    float unit = UnitY();
    // Converted once here, since OnUpdate moves in reference pixels. A speed of 0 stops a running
    // fling.
    velocity = unit > 0 ? pixelsPerSecond / unit : 0;
}

void AchievementsView::ScrollRows(int count) {
    // Otherwise a running fling would carry the list on past the step.
    velocity = 0;
    ScrollBy(static_cast<float>(count) * (kRowHeight + kRowGap));
}

void AchievementsView::OnUpdate() {
    // Closed this frame, it lets the selection go back.
    if (shown.Get() != &Owner())
        return;
    // The list is modal: the keys must not reach the game's controls underneath.
    engine::EventSystem& ui = GetServices().GetUI();
    engine::SceneObject* selected = ui.CurrentSelected();
    // A selection inside the view, such as the sign-in button, is left alone; none at all, or one
    // in the game, goes to the backdrop.
    if (!selected || !Within(*selected, Owner()))
        ui.SetSelectedGameObject(backdrop_.Get());
    if (velocity != 0) {
        float dt = GetServices().GetClock().unscaledDeltaTime;
        float before = scroll;
        ScrollBy(velocity * dt);
        // The power makes the slowing independent of the frame rate: 1000 falls to about 141 after
        // half a second, in one frame or in thirty.
        velocity *= std::pow(kFlingKept, dt);
        // An edge or a crawl ends the fling.
        if (scroll == before || std::abs(velocity) < kRest)
            velocity = 0;
    }
    // Repeated even when nothing moved, because a new layout can reduce MaxScroll under the
    // current position.
    scroll = std::clamp(scroll, 0.0f, MaxScroll());
    rows_->anchoredPosition.y = scroll;

    // This is the visible height: 1734 - 734 = 1000, a share of about 0.58. When everything fits
    // it equals the content and the share is 1.
    float track = std::max(0.0f, contentHeight_ - MaxScroll());
    float visibleShare = contentHeight_ > 0 ? std::min(1.0f, track / contentHeight_) : 1;
    auto* bar = thumb_->Owner().Parent()->GetComponent<engine::RectTransform>();
    float unit = UnitY();
    // Measured from the screen with the rows' unit, because the bar is stretched and its sizeDelta
    // is not its height.
    float barHeight = unit > 0 ? bar->ScreenRect().height / unit : 0;
    thumb_->sizeDelta.y = barHeight * visibleShare;
    // The thumb travels over what it leaves free: a bar of 952 with a thumb of 549 has 403, so
    // halfway down the list it sits about 201 below the top. The test avoids dividing by zero when
    // there is nothing to scroll.
    thumb_->anchoredPosition.y =
        MaxScroll() > 0 ? -(barHeight - thumb_->sizeDelta.y) * scroll / MaxScroll() : 0;
}

}  // namespace games
