#include "engine/backend/web/WebBackend.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <string_view>

// The page's text field (web/page/text-field.js) is shown over the canvas and focused, or hidden.
EM_JS(void, velbrin_page_text_field, (int on), {
    if (Module.textField)
        Module.textField(!!on);
});

namespace engine {

WebBackend::WebBackend(const WindowOptions& options) : SdlBackend(options) {}

void WebBackend::SetTextInput(bool on) {
    SdlBackend::SetTextInput(on);
    velbrin_page_text_field(on ? 1 : 0);
}

void WebBackend::PushText(const char* utf8) {
    std::string_view rest = utf8;
    constexpr size_t kRoom = sizeof(SDL_TextInputEvent::text) - 1;
    while (!rest.empty()) {
        // Cut before a continuation byte, never through a character.
        size_t length = std::min(rest.size(), kRoom);
        while (length < rest.size() && length > 0 &&
               (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80)
            --length;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::memcpy(e.text.text, rest.data(), length);
        SDL_PushEvent(&e);
        rest.remove_prefix(length);
    }
}

}  // namespace engine

engine::Backend* velbrin_make_web_backend(const engine::WindowOptions* options) {
    return new engine::WebBackend(*options);
}
