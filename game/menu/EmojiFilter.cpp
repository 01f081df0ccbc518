#include "game/menu/EmojiFilter.h"

#include <climits>

#include "engine/core/Utf8.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"

namespace {

const auto registered = engine::Reflect<EmojiFilter>("EmojiFilter").Field("message", &EmojiFilter::message);

}  // namespace

bool EmojiFilter::IsEmoji(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    // Arrows, technical signs, enclosed and geometric signs, weather and dingbats, stars, the pictographs and
    // flags, and what joins, dresses and tags them: Waree, Garuda and DejaVu Sans draw none of them in
    // colour, and Waree none at all.
    static constexpr Range kRanges[] = {
        {0x200D, 0x200D},   {0x20E3, 0x20E3},   {0x2139, 0x2139}, {0x2190, 0x21FF}, {0x2300, 0x23FF},
        {0x2460, 0x24FF},   {0x25A0, 0x25FF},   {0x2600, 0x27BF}, {0x2900, 0x297F}, {0x2B00, 0x2BFF},
        {0x3030, 0x3030},   {0x303D, 0x303D},   {0x3297, 0x3297}, {0x3299, 0x3299}, {0xFE00, 0xFE0F},
        {0x1F000, 0x1FAFF}, {0xE0020, 0xE007F},
    };
    for (const Range& r : kRanges)
        if (c >= r.first && c <= r.last)
            return true;
    return false;
}

engine::SceneEvent<std::string>::Handler EmojiFilter::Handler() {
    return engine::SceneEvent<std::string>::Handler::Bind<&EmojiFilter::Filter>(this);
}

void EmojiFilter::OnLoad() {
    field_ = GetComponent<engine::InputField>();
    field_->onValueChanged.AddListener(Handler());
    if (message)
        message->SetActive(false);
}

void EmojiFilter::OnUpdate() {
    // The field's owner may set its text without typing, as the story's dialog does for its next question.
    if (message && message->ActiveSelf() && field_->text != noted_)
        message->SetActive(false);
}

void EmojiFilter::OnDestroy() {
    if (engine::InputField* field = field_.Get())
        field->onValueChanged.RemoveListener(Handler());
}

void EmojiFilter::Filter(const std::string& typed) {
    size_t caret = field_->CaretPosition();
    std::string kept;
    size_t keptAfterCaret = 0;
    bool refused = false;
    for (size_t i = 0; i < typed.size();) {
        bool afterCaret = i >= caret;
        char32_t c = engine::utf8::Next(typed, i);
        if (IsEmoji(c)) {
            refused = true;
            continue;
        }
        engine::utf8::Append(kept, c);
        keptAfterCaret += afterCaret ? 1 : 0;
    }
    if (message)
        message->SetActive(refused);
    if (!refused)
        return;
    noted_ = kept;
    field_->text = std::move(kept);
    // The caret stays after what was typed: at the end, then back over the letters that follow it.
    field_->MoveCaret(INT_MAX);
    field_->MoveCaret(-static_cast<int>(keptAfterCaret));
    field_->UpdateDisplay();
}
