#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "engine/backend/sdl/PixelRuns.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The pictures of sprites as textures, loaded through SDL2_image once per file, and pictures baked at the
/// size they are drawn at: a picture that is drawn stretched, sliced or tinted at one size frame after frame
/// is resampled once, so that each frame copies it unscaled, which software rendering does many times faster.
class TextureCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        /// No pixel lets the background through: drawn without blending, which is much cheaper.
        bool opaque = false;
        /// The pixels as ARGB8888: of every loaded picture (for baking), and of baked ones where the cache
        /// keeps pixels.
        SDL_Surface* pixels = nullptr;
        /// Where the cache keeps pixels, the runs of a picture that is not opaque.
        std::unique_ptr<const PixelRuns> runs;
    };
    /// How a picture is drawn into a rectangle of whole pixels.
    struct Look {
        /// The part of the picture, in its pixels from the upper left.
        SDL_Rect src{};
        /// Sliced by the sprite's borders, which are borderScale screen pixels per picture pixel.
        bool sliced = false;
        float borderScale = 1;
        int width = 0, height = 0;
        /// Multiplies the colours; its alpha is not baked.
        Color tint;
    };

    /// keepPixels: also keep what draws a picture straight into a frame in memory (Entry's pixels and runs).
    TextureCache(SDL_Renderer* renderer, bool keepPixels);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The sprite's picture; an entry without texture when the file cannot be read (logged once).
    const Entry& Get(const Sprite& sprite);
    /// The picture baked for a look, or null while the look is new: only a look asked for again in a later
    /// frame is baked, so that a size that changes every frame (a growing bar, a zoom) is never baked.
    const Entry* Baked(const Sprite& sprite, const Look& look);
    /// A colour channel 0..1 as a byte.
    static Uint8 Channel(float v);
    /// How the entry is drawn at this alpha (0..1): blended, unless it and the alpha are opaque.
    static SDL_BlendMode BlendOf(const Entry& entry, float alpha);
    /// Sampling when scaled: smooth (linear) or sharp (nearest); applies to every picture.
    void SetSmooth(bool smooth);
    /// Frees baked pictures that were not drawn lately; call once per frame.
    void EndFrame();

  private:
    struct Bake {
        Entry entry;
        uint64_t first = 0, used = 0;
    };
    Entry& Load(const Sprite& sprite);
    Entry Make(const Entry& source, const SpriteBorder& border, const Look& look);
    /// Finds the runs of an entry that is not opaque, where the cache keeps pixels.
    void KeepRuns(Entry& entry) const;

    SDL_Renderer* renderer_;
    bool keepPixels_;
    std::map<std::string, Entry> loaded_;
    std::unordered_map<std::string, Bake> baked_;
    std::string key_;
    uint64_t frame_ = 1;
    bool smooth_ = true;
};

}  // namespace engine
