/*
 * Opens a window or an offscreen picture and runs each frame through it, along with input, sound
 * output and read-back. Poll() turns queued SDL events into engine events. Present() applies the
 * render settings, lets the world and then the UI painter fill the shared FrameParts, draws those
 * parts and shows the result. The text and texture caches are told that the frame ended after
 * that. Screenshot(), Thumbnail() and ReadFrame() work on a copy of the last frame, which they
 * must free. Where no video could be made, the painters stay null and the methods return early or
 * give empty results.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/SilentOutput.h"
#include "engine/backend/sdl/EventTranslator.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/FrameBlitter.h"
#include "engine/backend/sdl/FrameParts.h"
#include "engine/backend/sdl/OnDemandOutput.h"
#include "engine/backend/sdl/SdlVideo.h"
#include "engine/backend/sdl/TextPainter.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/backend/sdl/ThaiWordBreaker.h"
#include "engine/backend/sdl/UiPainter.h"
#include "engine/backend/sdl/WorldPainter.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"

namespace engine {

Color FramePixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {0, 0, 0, 0};
    // Rows are stored from the top while y counts from the bottom, so y is flipped: in a frame
    // 1080 high, y = 0 reads row 1079, the last one. The index is computed as size_t so that large
    // frames do not overflow an int.
    const uint8_t* p = &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
    return {static_cast<float>(p[0]) / 255.0f, static_cast<float>(p[1]) / 255.0f,
            static_cast<float>(p[2]) / 255.0f, static_cast<float>(p[3]) / 255.0f};
}

// Declared in the order they are made; they are destroyed in reverse, the renderer's users before it.
struct SdlBackend::Parts {
    WindowOptions options;
    std::unique_ptr<SdlVideo> video;
    std::unique_ptr<AudioOutput> audio;
    ThaiWordBreaker thai;
    FontLibrary fonts;
    FrameParts parts;
    // The sampling used by the last Present(); a change invalidates the kept frame.
    bool smooth = false;
    std::unique_ptr<TextureCache> textures;
    std::unique_ptr<TextPainter> text;
    std::unique_ptr<FrameBlitter> blitter;
    std::unique_ptr<WorldPainter> world;
    std::unique_ptr<UiPainter> ui;
    EventTranslator events;
    // What SetTextInput() was last told, kept even without a window, so that repeated calls with
    // the same value cost nothing.
    bool textInput = false;
    // The last setting passed on to SDL. It starts at the system setting, so the screen saver is
    // left alone until a game asks for something else.
    int sleepTimeout = RenderSettings::kSystemSetting;

    // The size in the window's own units, which can differ from its pixels: on a high-DPI display
    // a window of 400 by 800 may have 800 by 1600 pixels. Poll() hands both sizes to the
    // translator. Needs a video; without a window the two sizes are equal.
    Vec2 WindowSize() const {
        int w = video->Width(), h = video->Height();
        if (video->Window())
            SDL_GetWindowSize(video->Window(), &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
};

SdlBackend::SdlBackend(const WindowOptions& options) : parts_(std::make_unique<Parts>()) {
    Parts& p = *parts_;
    p.options = options;
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    std::string why;
    if (!options.offscreen) {
        p.video = SdlVideo::OpenWindow(options.width, options.height, options.title, why);
        if (p.video)
            Log::Info("Drawing with SDL's " + p.video->RendererName() + " renderer");
        else
            Log::Info("No display (" + why + "): drawing offscreen");
    }
    // Reached when offscreen was asked for and also when no window could be opened, so both cases
    // end with the same kind of video.
    if (!p.video)
        p.video = SdlVideo::OpenOffscreen(options.width, options.height, why);
    if (!p.video) {
        // Only a failed allocation gets here; the game then runs without pictures.
        Log::Info("Cannot draw: " + why);
    }
    // Nobody hears a game that nobody sees.
    if (options.sound && !Headless())
        p.audio = std::make_unique<OnDemandOutput>();
    else
        p.audio = std::make_unique<SilentOutput>();
    // The audio output is already made at this point, so GetAudioOutput() has an object to return
    // even when there is no video.
    if (!p.video)
        return;
    // SDL may begin with text input on; stopping it makes SDL agree with textInput, which starts
    // false. Otherwise SetTextInput(false) would see no change and leave it on.
    if (p.video->Window())
        SDL_StopTextInput();
    // Null in a window. In memory the surface also gives the blitter direct access to the pixels
    // that the software renderer draws into.
    SDL_Surface* memory = p.video->Memory();
    p.textures = std::make_unique<TextureCache>(p.video->Renderer(), memory != nullptr);
    p.text = std::make_unique<TextPainter>(p.video->Renderer(), p.fonts, p.thai, p.parts);
    if (memory)
        p.blitter = std::make_unique<FrameBlitter>(p.video->Renderer(), memory);
    p.world = std::make_unique<WorldPainter>(p.video->Renderer(), *p.textures, p.parts);
    p.ui = std::make_unique<UiPainter>(*p.textures, *p.text, p.parts);
}

SdlBackend::~SdlBackend() {
    // The parts go first because their destructors still call SDL to free textures, the renderer
    // and the window.
    parts_.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// Appends to out without clearing it, and empties SDL's queue.
void SdlBackend::Poll(std::vector<InputEvent>& out) {
    Parts& p = *parts_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && p.video) {
            // The new size must be taken over before it is reported below. The frame texture is
            // made anew with it, so nothing of the old picture is left to draw over and the parts
            // are invalidated too.
            p.video->Resized();
            p.parts.Invalidate();
            InputEvent resize;
            resize.kind = InputEvent::Kind::Resize;
            resize.width = p.video->Width();
            resize.height = p.video->Height();
            out.push_back(resize);
            continue;
        }
        // A renderer that lost its textures lost the kept frame with them.
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
            p.parts.Invalidate();
        if (p.video)
            p.events.Translate(e, ScreenSize(), p.WindowSize(), out);
    }
}

// Pixels of the drawn frame, or the size asked for where there is no video, so that callers still
// get a usable shape.
Vec2 SdlBackend::ScreenSize() const {
    const Parts& p = *parts_;
    if (!p.video)
        return {static_cast<float>(p.options.width), static_cast<float>(p.options.height)};
    return {static_cast<float>(p.video->Width()), static_cast<float>(p.video->Height())};
}

void SdlBackend::Present(Engine& engine) {
    Parts& p = *parts_;
    if (!p.video)
        return;
    RenderSettings& settings = engine.GetRender();
    p.video->SetVSync(settings.vSync);
    // Other sampling draws the same parts otherwise, and makes the baked pictures again.
    bool smooth = settings.QualityLevel() > 0;
    // Compared before p.smooth is overwritten: the parts kept from the last frame were drawn with
    // the old sampling and cannot be reused.
    if (smooth != p.smooth)
        p.parts.Invalidate();
    p.smooth = smooth;
    p.textures->SetSmooth(smooth);
    // SDL is called on a change only. Any value other than kNeverSleep lets the screen saver run
    // again.
    if (settings.sleepTimeout != p.sleepTimeout) {
        p.sleepTimeout = settings.sleepTimeout;
        if (p.sleepTimeout == RenderSettings::kNeverSleep)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }

    // Null when the scene has no main camera; the frame is then cleared to opaque black and the UI
    // is still drawn over it.
    Camera* camera = Camera::Main(engine.GetServices());
    p.video->Begin();
    p.parts.Begin(p.video->Width(), p.video->Height());
    if (camera)
        p.world->Draw(engine, *camera, p.video->Height());
    else
        p.parts.Clear({0, 0, 0, 1});
    p.ui->Draw(engine, p.video->Height());
    // The blitter is null in a window, where the renderer does all the drawing.
    p.parts.Draw(p.video->Renderer(), p.blitter.get());
    // Read after the UI was drawn, so that it belongs to this frame. Text input follows it: on
    // while there is a caret, off in the first frame without one.
    std::optional<SDL_Rect> caret = p.ui->CaretRect();
    SetTextInput(caret.has_value());
    if (caret && p.video->Window())
        SDL_SetTextInputRect(&*caret);
    p.video->Show();
    // Ending the frame may destroy textures unused for a while, so it comes after the parts that
    // refer to them were drawn.
    p.text->EndFrame();
    p.textures->EndFrame();
}

SdlBackend::Floor SdlBackend::MeasureFloor(int repeats) {
    Parts& p = *parts_;
    if (!p.video)
        return {};
    return {p.parts.MeasureFloor(repeats), p.parts.PixelsDrawn()};
}

long long SdlBackend::PixelsRedrawn() const {
    return parts_->parts.PixelsRedrawn();
}

bool SdlBackend::Screenshot(const std::filesystem::path& file, std::string& error) {
    Parts& p = *parts_;
    // Read() returns a new surface owned by this method; it is freed once the file was tried,
    // whether or not that worked.
    SDL_Surface* frame = p.video ? p.video->Read() : nullptr;
    if (!frame) {
        error = p.video ? std::string("cannot read the frame: ") + SDL_GetError() : "nothing is drawn";
        return false;
    }
    // A failure to make the folder is not reported here, because saving the file then fails and
    // gives the reason.
    std::error_code ignored;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ignored);
    int failed = IMG_SavePNG(frame, file.string().c_str());
    SDL_FreeSurface(frame);
    if (failed) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

// On failure png is left empty and error says why.
bool SdlBackend::Thumbnail(int width, std::vector<unsigned char>& png, std::string& error) {
    png.clear();
    Parts& p = *parts_;
    SDL_Surface* frame = p.video ? p.video->Read() : nullptr;
    if (!frame || width <= 0 || frame->w <= 0) {
        if (frame)
            SDL_FreeSurface(frame);
        error = "nothing is drawn";
        return false;
    }
    // Keeps the frame's proportions: 1080 by 1920 at width 270 gives 1920 * 270 / 1080 = 480. A
    // very flat frame would round down to 0, which is no picture, hence at least 1.
    int height = std::max(1, frame->h * width / frame->w);
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    bool scaled = small && SDL_BlitScaled(frame, nullptr, small, nullptr) == 0;
    SDL_FreeSurface(frame);
    // Large enough for any PNG of these pixels, the deflate of incompressible rows included.
    std::vector<unsigned char> buffer(static_cast<size_t>(width) * height * 5 + 4096);
    // The stream writes straight into buffer and does not own it, so buffer must not be resized
    // while the stream is in use.
    SDL_RWops* out = scaled ? SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size())) : nullptr;
    // The 0 keeps the stream open after saving; its position is then the number of bytes written,
    // to which the buffer is cut before the stream is closed.
    bool written = out && IMG_SavePNG_RW(small, out, 0) == 0;
    if (written)
        buffer.resize(static_cast<size_t>(SDL_RWtell(out)));
    if (out)
        SDL_RWclose(out);
    if (small)
        SDL_FreeSurface(small);
    if (!written) {
        error = std::string("cannot make the picture: ") + SDL_GetError();
        return false;
    }
    png = std::move(buffer);
    return true;
}

AudioOutput& SdlBackend::GetAudioOutput() {
    return *parts_->audio;
}

void SdlBackend::SetTextInput(bool on) {
    Parts& p = *parts_;
    if (on == p.textInput)
        return;
    p.textInput = on;
    if (!p.video || !p.video->Window())
        return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool SdlBackend::OpenURL(const std::string& url) {
    // Without a window the address is only logged, and the call counts as a success.
    if (Headless()) {
        Log::Info("open URL " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    Log::Info("Cannot open " + url + ": " + SDL_GetError());
    return false;
}

bool SdlBackend::Headless() const {
    return !parts_->video || !parts_->video->Window();
}

// Gives a frame of size 0 when nothing can be read; At() then returns clear black for any
// position.
FramePixels SdlBackend::ReadFrame() {
    FramePixels pixels;
    SDL_Surface* frame = parts_->video ? parts_->video->Read() : nullptr;
    if (!frame)
        return pixels;
    pixels.width = frame->w;
    pixels.height = frame->h;
    pixels.rgba.resize(static_cast<size_t>(frame->w) * frame->h * 4);
    // Copied row by row because a surface may pad its rows: pitch can be larger than w * 4, while
    // rgba is packed.
    for (int y = 0; y < frame->h; ++y)
        std::memcpy(&pixels.rgba[static_cast<size_t>(y) * frame->w * 4],
                    static_cast<const uint8_t*>(frame->pixels) + static_cast<ptrdiff_t>(y) * frame->pitch,
                    static_cast<size_t>(frame->w) * 4);
    SDL_FreeSurface(frame);
    return pixels;
}

void SdlBackend::PushMouse(PointerAction action, int x, int y) {
    SDL_Event e{};
    // 0 means no window, as when drawing into memory.
    Uint32 window = parts_->video && parts_->video->Window() ? SDL_GetWindowID(parts_->video->Window()) : 0;
    if (action == PointerAction::Move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = window;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.type = action == PointerAction::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = action == PointerAction::Down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    // SDL copies the event into its queue, so the next Poll() meets it like real input.
    SDL_PushEvent(&e);
}

void SdlBackend::PushFinger(PointerAction action, int64_t finger, float x, float y) {
    SDL_Event e{};
    e.type = action == PointerAction::Down ? SDL_FINGERDOWN
             : action == PointerAction::Up ? SDL_FINGERUP
                                           : SDL_FINGERMOTION;
    // All pushed touches share one device; fingerId tells the fingers apart and must stay the same
    // from Down to Up.
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = 1;
    SDL_PushEvent(&e);
}

std::unique_ptr<SdlBackend> MakeSdlBackend(const WindowOptions& options) {
    return std::make_unique<SdlBackend>(options);
}

}  // namespace engine

// The caller owns the returned backend and must pass options that are not null.
engine::Backend* velbrin_make_window_backend(const engine::WindowOptions* options) {
    return new engine::SdlBackend(*options);
}
