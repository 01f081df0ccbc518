#pragma once

#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/NineSlice.h"
#include "engine/backend/sdl/TextureCache.h"

namespace engine {

class Camera;
class Engine;
class FrameParts;
class Renderer;
class SpriteRenderer;

/// Draws the world as a camera sees it, over its background colour: sprite renderers and renderers (one
/// tinted layer per material) by sorting order, hierarchy order among equals, each over its drop shadow when
/// the main light casts shadows and the quality level allows them.
class WorldPainter {
  public:
    /// parts: where the parts are drawn (not owned).
    WorldPainter(SDL_Renderer* renderer, TextureCache& textures, FrameParts& parts);
    void Draw(Engine& engine, const Camera& camera, int height);

  private:
    struct Item {
        int order;
        /// Hierarchy order, which breaks ties of drawing order.
        size_t sequence;
        const SpriteRenderer* sprite;
        const Renderer* renderer;
    };
    /// A picture placed on the screen (SDL pixels): its patches, turned about pivot by angle (degrees
    /// clockwise) and mirrored about it.
    struct Layer {
        const TextureCache::Entry* texture = nullptr;
        SDL_FPoint pivot{};
        double angle = 0;
        bool flipX = false, flipY = false;
        Color color;
        std::vector<Patch> patches;
    };
    struct Shadow {
        SDL_FPoint offset{};
        float alpha = 0;
        /// Copies spread around the offset; 1 for a hard shadow.
        int samples = 0;
        float spread = 0;
        /// World units from the camera's centre within which sprites cast shadows.
        float distance = 0;
    };

    Shadow ShadowOf(Engine& engine, int height) const;
    void PlaceSprite(const SpriteRenderer& sprite, const Camera& camera, float pixelsPerUnit, int height);
    void PlaceLayers(const Renderer& renderer, const Camera& camera, float pixelsPerUnit, int height);
    Layer& NextLayer();
    /// Whether any of the placed layers can show on a screen of that height.
    bool Visible(int height) const;
    /// Whether the placed layers hide the whole screen, so that it need not be cleared first.
    bool CoversScreen(int height) const;
    void Clear(Color color);
    void DrawLayer(const Layer& layer, SDL_FPoint offset, Color tint);
    void DrawShadow(const Layer& layer, const Shadow& shadow);

    SDL_Renderer* renderer_;
    FrameParts& parts_;
    TextureCache& textures_;
    int screenWidth_ = 0;
    std::vector<Item> items_;
    // Reused from item to item, so that a frame does not allocate once the pool has grown.
    std::vector<Layer> layers_;
    size_t layerCount_ = 0;
};

}  // namespace engine
