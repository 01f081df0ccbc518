/*
 * Keeps two stores of textures: source pictures under their path, and baked copies under a key
 * made of path and look. Get hands out a source, loading it on first use. Baked notes when a look
 * was first asked for and, from a later frame on, has Make resample the source's pixels into a
 * texture of the drawn size. EndFrame advances the counter that times both baking and expiry, so
 * without it nothing is ever baked. The cache owns what it returns, and a baked pointer lasts
 * until EndFrame or SetSmooth drops it.
 */
#include "engine/backend/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/backend/sdl/NineSlice.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Services.h"

namespace engine {
namespace {

// Frames that a baked picture is kept after its last use.
constexpr uint64_t kKeepFrames = 120;

// Rows are reached through pitch, since a surface may pad its rows beyond w pixels. The top byte
// of ARGB8888 is alpha, so one pixel below 0xFF settles the answer.
bool Opaque(const SDL_Surface* argb) {
    for (int y = 0; y < argb->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                            static_cast<ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xFF)
                return false;
    }
    return true;
}

void MultiplyColours(SDL_Surface* argb, Color tint) {
    if (tint.r >= 1 && tint.g >= 1 && tint.b >= 1)
        return;
    // Channel stays within 0..255, so a product divided by 255 still fits its byte and cannot
    // spill into the next colour. A tint of 0.5 becomes 128, and a channel of 200 becomes 200 *
    // 128 / 255 = 100. Alpha is carried over as it is.
    Uint32 r = TextureCache::Channel(tint.r), g = TextureCache::Channel(tint.g),
           b = TextureCache::Channel(tint.b);
    for (int y = 0; y < argb->h; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) +
                                                static_cast<ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            Uint32 p = row[x];
            row[x] = (p & 0xFF000000) | ((((p >> 16) & 0xFF) * r / 255) << 16) |
                     ((((p >> 8) & 0xFF) * g / 255) << 8) | ((p & 0xFF) * b / 255);
        }
    }
}

void Free(TextureCache::Entry& entry) {
    if (entry.texture)
        SDL_DestroyTexture(entry.texture);
    SDL_FreeSurface(entry.pixels);
    entry = {};
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, bool keepPixels)
    : renderer_(renderer), keepPixels_(keepPixels) {}

// The renderer must still be alive here, because SDL destroys a renderer's textures along with it.
TextureCache::~TextureCache() {
    for (auto& [path, entry] : loaded_)
        Free(entry);
    for (auto& [key, bake] : baked_)
        Free(bake.entry);
}

TextureCache::Entry& TextureCache::Load(const Sprite& sprite) {
    auto found = loaded_.find(sprite.path);
    if (found != loaded_.end())
        return found->second;
    // The entry goes into the map before loading, so a file that fails is found next time and
    // neither read nor logged again. Map references stay valid as other pictures are added.
    Entry& source = loaded_[sprite.path];
    // A picture made in code rather than loaded from the content names its file as it is.
    const Services* services = sprite.FindServices();
    std::filesystem::path file =
        services ? services->GetAssets().Root() / sprite.path : std::filesystem::path(sprite.path);
    SDL_Surface* image =
        sprite.png
            ? IMG_Load_RW(SDL_RWFromConstMem(sprite.png->data(), static_cast<int>(sprite.png->size())), 1)
            : IMG_Load(file.string().c_str());
    if (image) {
        source.pixels = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(image);
    }
    if (!source.pixels) {
        Log::Info("Cannot draw " + sprite.path + ": " + IMG_GetError());
        return source;
    }
    source.texture = SDL_CreateTextureFromSurface(renderer_, source.pixels);
    source.width = source.pixels->w;
    source.height = source.pixels->h;
    source.opaque = Opaque(source.pixels);
    if (source.texture)
        SDL_SetTextureScaleMode(source.texture, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    KeepRuns(source);
    return source;
}

// Relies on opaque and pixels being set already, so both callers fill these first.
void TextureCache::KeepRuns(Entry& entry) const {
    if (keepPixels_ && !entry.opaque && entry.pixels)
        entry.runs = std::make_unique<const PixelRuns>(*entry.pixels);
}

const TextureCache::Entry& TextureCache::Get(const Sprite& sprite) {
    return Load(sprite);
}

const TextureCache::Entry* TextureCache::Baked(const Sprite& sprite, const Look& look) {
    if (look.width <= 0 || look.height <= 0)
        return nullptr;
    key_.assign(sprite.path);
    // borderScale counts in hundredths and the tint in bytes, so looks that differ by less can
    // share one bake: 1.231 and 1.234 both give 123. Alpha is left out, so a fading picture keeps
    // its bake.
    for (int v : {look.src.x, look.src.y, look.src.w, look.src.h, look.width, look.height,
                  static_cast<int>(std::lround(look.borderScale * 100)), look.sliced ? 1 : 0,
                  int(Channel(look.tint.r)), int(Channel(look.tint.g)), int(Channel(look.tint.b))})
        key_ += ',' + std::to_string(v);
    Bake& bake = baked_[key_];
    // frame_ starts at 1, so 0 marks a record that the lookup has just created.
    if (bake.first == 0)
        bake.first = frame_;
    bake.used = frame_;
    // Asking twice within one frame is not enough. A failed bake leaves the texture null and is
    // tried again at the next request.
    if (!bake.entry.texture && bake.first < frame_) {
        const Entry& source = Load(sprite);
        if (source.pixels)
            bake.entry = Make(source, sprite.border, look);
    }
    return bake.entry.texture ? &bake.entry : nullptr;
}

TextureCache::Entry TextureCache::Make(const Entry& source, const SpriteBorder& border, const Look& look) {
    Entry made;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, look.width, look.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out)
        return made;
    std::vector<Patch> patches;
    SDL_FRect whole{0, 0, static_cast<float>(look.width), static_cast<float>(look.height)};
    if (look.sliced)
        NineSlice(look.src, border, look.borderScale, whole, patches);
    else
        patches.push_back({look.src, whole});
    // Without blending, colours and alpha arrive unchanged; blended onto the clear surface,
    // translucent pixels would be darkened.
    SDL_SetSurfaceBlendMode(source.pixels, SDL_BLENDMODE_NONE);
    for (Patch& p : patches) {
        // Whole pixels, rounded at both edges, so that neighbouring patches meet without a gap.
        int x0 = static_cast<int>(std::lround(p.dst.x)),
            x1 = static_cast<int>(std::lround(p.dst.x + p.dst.w));
        int y0 = static_cast<int>(std::lround(p.dst.y)),
            y1 = static_cast<int>(std::lround(p.dst.y + p.dst.h));
        // Edges at 0, 10.4 and 20.8 become 0, 10 and 21, which gives widths of 10 and 11.
        SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
        if (dst.w <= 0 || dst.h <= 0)
            continue;
        if (dst.w == p.src.w && dst.h == p.src.h)
            SDL_BlitSurface(source.pixels, &p.src, out, &dst);
        else if (smooth_)
            SDL_SoftStretchLinear(source.pixels, &p.src, out, &dst);
        else
            SDL_SoftStretch(source.pixels, &p.src, out, &dst);
    }
    MultiplyColours(out, look.tint);
    made.texture = SDL_CreateTextureFromSurface(renderer_, out);
    if (!made.texture) {
        SDL_FreeSurface(out);
        return made;
    }
    made.width = look.width;
    made.height = look.height;
    made.opaque = source.opaque;
    if (keepPixels_) {
        made.pixels = out;
        KeepRuns(made);
    } else {
        SDL_FreeSurface(out);
    }
    return made;
}

Uint8 TextureCache::Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

SDL_BlendMode TextureCache::BlendOf(const Entry& entry, float alpha) {
    return !entry.opaque || alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
}

void TextureCache::SetSmooth(bool smooth) {
    if (smooth == smooth_)
        return;
    smooth_ = smooth;
    for (auto& [path, source] : loaded_)
        if (source.texture)
            SDL_SetTextureScaleMode(source.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // Loaded textures just change their sampling, but baked ones hold the old filtering in their
    // pixels. They are made anew once their looks have been asked for in two different frames
    // again.
    for (auto& [key, bake] : baked_)
        Free(bake.entry);
    baked_.clear();
}

void TextureCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0)
        return;
    for (auto it = baked_.begin(); it != baked_.end();) {
        // The sweep runs on every 60th frame. A bake last used in frame 100 survives the one at
        // 180, as 220 >= 180, and goes at 240.
        if (it->second.used + kKeepFrames >= frame_) {
            ++it;
            continue;
        }
        Free(it->second.entry);
        it = baked_.erase(it);
    }
}

}  // namespace engine
