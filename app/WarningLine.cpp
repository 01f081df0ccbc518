/*
 * Collects log entries above info level and shows the latest of them in a strip across the top of
 * the screen. The sink set in OnEnable only queues text under the mutex, because it runs on
 * whichever thread logs. OnUpdate takes that queue, ages what is shown and touches the UI objects.
 * AddTo builds the object tree and hands the component its text and strip.
 */
#include "app/WarningLine.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

const auto registered = engine::Reflect<WarningLine>("WarningLine");

}  // namespace

WarningLine& WarningLine::AddTo(engine::Engine& engine) {
    engine::SceneObject& root = engine.GetScenes().CreateObject("WarningLine");
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->sortingOrder = 32000;
    root.AddComponent<engine::RectTransform>();
    auto& strip = root.AddChild(std::make_unique<engine::SceneObject>("WarningStrip"));
    auto* rect = strip.AddComponent<engine::RectTransform>();
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->sizeDelta = {0, 120};
    auto* background = strip.AddComponent<engine::Image>();
    background->color = {0.35f, 0.05f, 0.05f, 0.95f};
    background->raycastTarget = false;
    auto& label = strip.AddChild(std::make_unique<engine::SceneObject>("WarningText"));
    auto* labelRect = label.AddComponent<engine::RectTransform>();
    labelRect->anchorMin = {0, 0};
    labelRect->anchorMax = {1, 1};
    labelRect->sizeDelta = {-24, -12};
    auto* text = label.AddComponent<engine::Text>();
    text->fontSize = 22;
    text->color = {1, 0.92f, 0.85f, 1};
    text->raycastTarget = false;
    text->clip = true;
    auto* line = root.AddComponent<WarningLine>();
    // Set after the component is added, so OnUpdate tests both references before using them.
    line->text = text;
    line->strip = &strip;
    // Only the strip is hidden; the root stays active, so its component can go on updating and
    // show the strip again.
    strip.SetActive(false);
    engine.GetScenes().KeepAlive(root);
    return *line;
}

void WarningLine::OnEnable() {
    sink_ = engine::Log::AddEntrySink([this](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Info)
            return;
        std::lock_guard lock(mutex_);
        arrived_.push_back(std::string(engine::Log::LevelName(e.level)) + ": " + e.line);
    });
}

// The sink captures this, so it must not outlive the enabled component.
void WarningLine::OnDisable() {
    engine::Log::RemoveSink(sink_);
}

void WarningLine::OnUpdate() {
    float dt = GetServices().GetClock().unscaledDeltaTime;
    bool changed = false;
    for (Shown& s : shown_)
        s.left -= dt;
    // All lines start with the same time and join at the back, so the front one always runs out
    // first.
    while (!shown_.empty() && shown_.front().left <= 0) {
        shown_.pop_front();
        changed = true;
    }
    {
        // Taken after the ageing above, so a new line does not lose this frame's time.
        std::lock_guard lock(mutex_);
        for (std::string& line : arrived_)
            shown_.push_back({std::move(line), kShownFor});
        // Must come before the clear; moving the strings out leaves the vector's size as it was.
        changed = changed || !arrived_.empty();
        arrived_.clear();
    }
    // With none shown and five arriving, the first two are dropped and the last three stay. Going
    // over the limit takes an arrival, so changed is already true here.
    while (shown_.size() > kShownAtMost)
        shown_.pop_front();
    if (!changed || !text || !strip)
        return;
    std::string lines;
    for (const Shown& s : shown_)
        lines += (lines.empty() ? "" : "\n") + s.line;
    text->text = lines;
    strip->SetActive(!shown_.empty());
}
