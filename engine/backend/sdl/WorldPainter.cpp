/*
 * Draws the scene's sprites and textured materials from back to front, with their shadows. Draw
 * collects the drawables, sorts them, and turns one item at a time into layers: a texture, its
 * patches, and a pivot, angle and flip shared by them. PlaceSprite or PlaceLayers fills these
 * layers, CoversScreen and Visible judge them, and DrawShadow and DrawLayer send them to the
 * frame. The layers are shared scratch space that the next item overwrites, so an item must be
 * drawn before the next one is placed.
 */
#include "engine/backend/sdl/WorldPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/FrameParts.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Segments of one axis of a repeating texture: texture range [from, from + span) in texture sizes.
template <class F>
void Repeat(float from, float span, F&& segment) {
    // From 0.25 with span 1.5 come two segments: 0.25 to 1 at 0.25, then 0 to 0.75 at 1. floor
    // also suits a negative start: -0.25 lies in tile -1, at 0.75. A span of zero or less, or NaN,
    // gives no segment, which spares Tiles a division by zero.
    if (!(span > 0))
        return;
    float end = from + span;
    // A texture repeated many times over is drawn only so often; beyond that it would cost more than it
    // shows.
    for (int n = 0; from < end - 1e-5f && n < 64; ++n) {
        float tile = std::floor(from);
        float stop = std::min(end, tile + 1);
        segment(from - tile, stop - tile, from);
        from = stop;
    }
}

// The patches of a texture shown with an offset and a scale (in texture sizes), the texture repeating.
void Tiles(int width, int height, Vec2 offset, Vec2 scale, SDL_FRect dst, std::vector<Patch>& out) {
    // at - offset is how far into the shown range a segment starts, and dividing by scale turns
    // that into a share of dst. With dst 100 wide, offset 0.25 and scale 1.5, the two segments
    // fill 0 to 50 and 50 to 100.
    auto texWidth = static_cast<float>(width), texHeight = static_cast<float>(height);
    Repeat(offset.x, scale.x, [&](float u0, float u1, float at) {
        float x = dst.x + (at - offset.x) / scale.x * dst.w, w = (u1 - u0) / scale.x * dst.w;
        Repeat(offset.y, scale.y, [&](float v0, float v1, float atV) {
            // Texture v runs upwards, SDL rows downwards.
            float h = (v1 - v0) / scale.y * dst.h;
            float y = dst.y + dst.h - (atV - offset.y) / scale.y * dst.h - h;
            SDL_Rect src{static_cast<int>(u0 * texWidth), static_cast<int>((1 - v1) * texHeight),
                         std::max(1, static_cast<int>(std::lround((u1 - u0) * texWidth))),
                         std::max(1, static_cast<int>(std::lround((v1 - v0) * texHeight)))};
            out.push_back({src, {x, y, w, h}});
        });
    });
}

// The colour a material tints its texture with.
Color LayerColor(const Material& m) {
    for (const char* property : {"_MainColor", "_Color"})
        if (m.HasColor(property))
            return m.GetColor(property);
    return {};
}

// How a turned object's picture lies on the screen: a picture turned about its up axis is foreshortened and,
// past a quarter turn, seen from behind (mirrored).
struct Facing {
    double angle = 0;
    float width = 1, height = 1;
    bool mirrored = false;
};

// Follows the picture's right and up axes through the rotation and drops their depth. Turned 60
// degrees about the up axis, right keeps 0.5 of its length on the screen, so the picture is half
// as wide.
Facing OnScreen(const Transform& t) {
    Quat q = t.Rotation();
    Vec3 right = q.Rotate({1, 0, 0}), up = q.Rotate({0, 1, 0});
    Facing f;
    f.width = std::hypot(right.x, right.y);
    f.height = std::hypot(up.x, up.y);
    f.mirrored = right.x * up.y - right.y * up.x < 0;
    float sign = f.mirrored ? -1.0f : 1.0f;
    // For a mirrored picture right is reversed first, so a half turn about the up axis gives angle
    // 0 and a flip, not 180 degrees. Seen edge-on, right has no usable direction and up is
    // measured instead.
    double radians = f.width > 1e-4f ? std::atan2(sign * right.y, sign * right.x) : std::atan2(-up.x, up.y);
    // In degrees, and negated because SDL turns clockwise.
    f.angle = -radians / Deg2Rad;
    return f;
}

}  // namespace

WorldPainter::WorldPainter(SDL_Renderer* renderer, TextureCache& textures, FrameParts& parts)
    : renderer_(renderer), parts_(parts), textures_(textures) {}

WorldPainter::Shadow WorldPainter::ShadowOf(Engine& engine, int height) const {
    const RenderSettings& settings = engine.GetRender();
    const Light* light = engine.GetServices().GetRenderRegistry().MainLight();
    Shadow shadow;
    if (!light || light->shadows == LightShadows::None || settings.shadows == ShadowQuality::Disable)
        return shadow;
    bool soft = light->shadows == LightShadows::Soft && settings.shadows == ShadowQuality::All;

    // The shadow falls the way the light shines, seen from the camera; straight down-right from a light
    // that shines along the view.
    Vec3 d = light->GetTransform().Rotation().Rotate({0, 0, 1});
    // At 0.1 or less the light shines nearly along the view, so a fixed direction of length 1
    // takes over. y is negated because SDL rows run downwards.
    float length = std::hypot(d.x, d.y);
    SDL_FPoint direction = length > 0.1f ? SDL_FPoint{d.x / length, -d.y / length} : SDL_FPoint{0.6f, 0.8f};
    // Grows with the frame: 8 pixels at a height of 1000, where the copies of a soft shadow lie
    // 5.6 pixels around that point.
    float reach = 0.008f * static_cast<float>(height);
    shadow.offset = {direction.x * reach, direction.y * reach};
    shadow.alpha = 0.35f * std::clamp(light->intensity, 0.0f, 1.0f);
    bool fine = light->shadowResolution >= LightShadowResolution::High;
    shadow.samples = soft ? (fine ? 12 : 6) : 1;
    shadow.spread = soft ? reach * 0.7f : 0;
    shadow.distance = settings.shadowDistance;
    return shadow;
}

// Layers are reused from item to item so that their patch lists keep their memory. Apart from the
// patches, a reused layer still holds its old values, so the caller must set the rest.
WorldPainter::Layer& WorldPainter::NextLayer() {
    if (layerCount_ == layers_.size())
        layers_.emplace_back();
    Layer& layer = layers_[layerCount_++];
    layer.patches.clear();
    return layer;
}

void WorldPainter::PlaceSprite(const SpriteRenderer& s, const Camera& camera, float pixelsPerUnit,
                               int height) {
    const TextureCache::Entry& entry = textures_.Get(*s.sprite);
    if (!entry.texture)
        return;
    const Transform& t = s.GetTransform();
    Vec3 scale = t.LossyScale();
    Vec2 size = s.DrawSize();
    Facing facing = OnScreen(t);
    float w = size.x * std::abs(scale.x) * facing.width * pixelsPerUnit;
    float h = size.y * std::abs(scale.y) * facing.height * pixelsPerUnit;
    Vec3 at = camera.WorldToScreenPoint(t.Position());

    Layer& layer = NextLayer();
    layer.texture = &entry;
    layer.pivot = {at.x, static_cast<float>(height) - at.y};
    layer.angle = facing.angle;
    // Each != works as an exclusive or, so two reversals cancel: flipX on an object of negative
    // scale shows the picture the right way round, unless it is also seen from behind.
    layer.flipX = (s.flipX != (scale.x < 0)) != facing.mirrored;
    layer.flipY = s.flipY != (scale.y < 0);
    layer.color = s.color;
    Vec2 pivot = s.sprite->pivot;
    // The pivot is a fraction from the lower left, hence 1 - pivot.y from the top. With pivot.y 0
    // and h 100 the picture starts 100 pixels above the pivot and stands on it.
    SDL_FRect whole{layer.pivot.x - pivot.x * w, layer.pivot.y - (1 - pivot.y) * h, w, h};
    const Sprite& picture = *s.sprite;
    SDL_Rect all = picture.part ? SDL_Rect{picture.partX, picture.partY, picture.width, picture.height}
                                : SDL_Rect{0, 0, entry.width, entry.height};
    const SpriteBorder& border = s.sprite->border;
    bool sliced = s.drawMode == SpriteDrawMode::Sliced && border != SpriteBorder{};
    float borderScale = pixelsPerUnit / s.sprite->pixelsPerUnit * (std::abs(scale.x) + std::abs(scale.y)) / 2;
    // An upright picture is drawn from a copy made at its drawn size (and tint): scaling in software every
    // frame costs many times more than a plain copy.
    if (layer.angle == 0 && !layer.flipX && !layer.flipY) {
        SDL_Rect px{static_cast<int>(std::lround(whole.x)), static_cast<int>(std::lround(whole.y)), 0, 0};
        px.w = static_cast<int>(std::lround(whole.x + whole.w)) - px.x;
        px.h = static_cast<int>(std::lround(whole.y + whole.h)) - px.y;
        bool plain = !sliced && !picture.part && px.w == entry.width && px.h == entry.height &&
                     s.color.r >= 1 && s.color.g >= 1 && s.color.b >= 1;
        TextureCache::Look look{all, sliced, borderScale, px.w, px.h, {s.color.r, s.color.g, s.color.b, 1}};
        // A new look comes back null and falls through to the patches below. Once baked, the tint
        // is in the pixels, so just the alpha stays in the layer's colour.
        if (const TextureCache::Entry* baked = plain ? nullptr : textures_.Baked(*s.sprite, look)) {
            layer.texture = baked;
            layer.color = {1, 1, 1, s.color.a};
            layer.patches.push_back({{0, 0, baked->width, baked->height},
                                     {static_cast<float>(px.x), static_cast<float>(px.y),
                                      static_cast<float>(px.w), static_cast<float>(px.h)}});
            return;
        }
    }
    if (sliced)
        NineSlice(all, border, borderScale, whole, layer.patches);
    else
        layer.patches.push_back({all, whole});
}

// Stacks one layer per textured material, each centred on the object's position, where a sprite
// hangs from its pivot. A material without a picture is skipped before NextLayer, so it leaves no
// half-filled layer.
void WorldPainter::PlaceLayers(const Renderer& r, const Camera& camera, float pixelsPerUnit, int height) {
    const Transform& t = r.GetTransform();
    Vec3 scale = t.LossyScale();
    Vec3 at = camera.WorldToScreenPoint(t.Position());
    Facing facing = OnScreen(t);
    for (size_t i = 0; i < r.MaterialCount(); ++i) {
        const Material* m = r.SharedMaterial(i);
        if (!m || !m->texture)
            continue;
        const TextureCache::Entry& entry = textures_.Get(*m->texture);
        if (!entry.texture)
            continue;
        Vec2 size = m->texture->Size();
        float w = size.x * std::abs(scale.x) * facing.width * pixelsPerUnit;
        float h = size.y * std::abs(scale.y) * facing.height * pixelsPerUnit;
        Layer& layer = NextLayer();
        layer.texture = &entry;
        layer.pivot = {at.x, static_cast<float>(height) - at.y};
        layer.angle = facing.angle;
        layer.flipX = (scale.x < 0) != facing.mirrored;
        layer.flipY = scale.y < 0;
        layer.color = LayerColor(*m);
        Tiles(entry.width, entry.height, m->mainTextureOffset, m->mainTextureScale,
              {layer.pivot.x - w / 2, layer.pivot.y - h / 2, w, h}, layer.patches);
    }
}

bool WorldPainter::Visible(int height) const {
    for (size_t i = 0; i < layerCount_; ++i) {
        const Layer& layer = layers_[i];
        if (layer.color.a <= 0)
            continue;
        for (const Patch& p : layer.patches) {
            SDL_FRect box = p.dst;
            if (layer.angle != 0) {
                // Turned about the pivot, a patch stays inside the circle through its farthest corner.
                float dx = std::max(std::abs(box.x - layer.pivot.x), std::abs(box.x + box.w - layer.pivot.x));
                float dy = std::max(std::abs(box.y - layer.pivot.y), std::abs(box.y + box.h - layer.pivot.y));
                // A farthest corner 30 across and 40 down gives a radius of 50. The square around
                // that circle is larger than the turned patch, so a picture just outside the
                // screen may pass, at the mere cost of drawing it.
                float r = std::hypot(dx, dy);
                box = {layer.pivot.x - r, layer.pivot.y - r, 2 * r, 2 * r};
            }
            if (box.x + box.w > 0 && box.y + box.h > 0 && box.x < static_cast<float>(screenWidth_) &&
                box.y < static_cast<float>(height))
                return true;
        }
    }
    return false;
}

// Tells Draw that clearing would be wasted. It looks at the bottom layer alone and says no when
// unsure: a background of several patches counts as not covering, which costs just one clear.
bool WorldPainter::CoversScreen(int height) const {
    if (layerCount_ == 0)
        return false;
    const Layer& layer = layers_[0];
    if (!layer.texture->opaque || layer.color.a < 1 || layer.angle != 0 || layer.patches.size() != 1)
        return false;
    const SDL_FRect& d = layer.patches[0].dst;
    return d.x <= 0 && d.y <= 0 && d.x + d.w >= static_cast<float>(screenWidth_) &&
           d.y + d.h >= static_cast<float>(height);
}

void WorldPainter::Clear(Color color) {
    parts_.Clear(color);
}

void WorldPainter::DrawLayer(const Layer& layer, SDL_FPoint offset, Color tint) {
    SDL_BlendMode blend = TextureCache::BlendOf(*layer.texture, tint.a);
    int flip = (layer.flipX ? SDL_FLIP_HORIZONTAL : 0) | (layer.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_FPoint pivot{layer.pivot.x + offset.x, layer.pivot.y + offset.y};
    for (const Patch& patch : layer.patches) {
        SDL_FRect dst{patch.dst.x + offset.x, patch.dst.y + offset.y, patch.dst.w, patch.dst.h};
        // The flip mirrors the pixels within a patch but leaves the patch in place, so its
        // rectangle is mirrored about the pivot here: one from 10 to 30 with the pivot at 50 moves
        // to 70 to 90.
        if (layer.flipX)
            dst.x = 2 * pivot.x - (dst.x + dst.w);
        if (layer.flipY)
            dst.y = 2 * pivot.y - (dst.y + dst.h);
        // The centre of rotation counts from each patch's own corner, so that all patches turn
        // about one point as a single picture.
        parts_.Copy(layer.texture->texture, &patch.src, dst, tint, blend, layer.texture, layer.angle,
                    {pivot.x - dst.x, pivot.y - dst.y}, static_cast<SDL_RendererFlip>(flip));
    }
}

void WorldPainter::DrawShadow(const Layer& layer, const Shadow& shadow) {
    float alpha = shadow.alpha * layer.color.a;
    if (shadow.samples <= 1) {
        DrawLayer(layer, shadow.offset, {0, 0, 0, alpha});
        return;
    }
    // A soft edge from copies around the offset, each faint, that add up to the full shade in the middle.
    float each = 1 - std::pow(1 - alpha, 1.0f / static_cast<float>(shadow.samples));
    for (int k = 0; k < shadow.samples; ++k) {
        float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(shadow.samples);
        SDL_FPoint at{shadow.offset.x + std::cos(angle) * shadow.spread,
                      shadow.offset.y + std::sin(angle) * shadow.spread};
        DrawLayer(layer, at, {0, 0, 0, each});
    }
}

void WorldPainter::Draw(Engine& engine, const Camera& camera, int height) {
    items_.clear();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    screenWidth_ = w;
    for (const RenderRegistry::Drawable& d : engine.GetServices().GetRenderRegistry().Drawables()) {
        if (d.sprite && d.sprite->sprite)
            items_.push_back({d.sprite->sortingOrder, items_.size(), d.sprite, nullptr});
        else if (d.renderer && d.renderer->MaterialCount() > 0)
            items_.push_back({d.renderer->sortingOrder, items_.size(), nullptr, d.renderer});
    }
    // Not a stable sort: that one takes a buffer from the heap every frame.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // sequence is the position before sorting, so equal orders keep the registry's order and
        // the result does not depend on how the sort treats ties.
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });

    // orthographicSize is half the view's height in world units: 720 pixels and a size of 5 give
    // 72 pixels per unit.
    float pixelsPerUnit =
        camera.orthographicSize > 0 ? static_cast<float>(height) / (2 * camera.orthographicSize) : 0;
    Shadow shadow = ShadowOf(engine, height);
    Vec3 eye = camera.GetTransform().Position();
    bool cleared = false;
    for (const Item& item : items_) {
        layerCount_ = 0;
        if (item.sprite)
            PlaceSprite(*item.sprite, camera, pixelsPerUnit, height);
        else
            PlaceLayers(*item.renderer, camera, pixelsPerUnit, height);
        // Decided once, at the backmost item: a clear must come before anything is drawn, and a
        // picture that covers the screen makes it needless.
        if (!cleared && !CoversScreen(height))
            Clear(camera.backgroundColor);
        cleared = true;
        if (layerCount_ == 0 || !Visible(height))
            continue;
        const Transform& t = item.sprite ? item.sprite->GetTransform() : item.renderer->GetTransform();
        Vec3 p = t.Position();
        bool casts = !item.sprite || item.sprite->castShadows;
        // Just the first layer casts, before the item's own layers but over the items behind it.
        // The distance to the camera is taken in x and y, without depth.
        if (casts && shadow.samples > 0 && std::hypot(p.x - eye.x, p.y - eye.y) <= shadow.distance)
            DrawShadow(layers_[0], shadow);
        for (size_t i = 0; i < layerCount_; ++i)
            DrawLayer(layers_[i], {0, 0}, layers_[i].color);
    }
    // Without a single item the loop has not cleared the frame, and the last one would still show.
    if (!cleared)
        Clear(camera.backgroundColor);
}

}  // namespace engine
