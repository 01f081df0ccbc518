#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
class Camera;
class Light;
class Renderer;
class SceneManager;
class SpriteRenderer;

/// What draws or lights the world: cameras, lights and renderers register here while enabled on active
/// objects, so that drawing and lookups never walk the scenes. Lists read in hierarchy order.
class RenderRegistry {
  public:
    /// One thing to draw: exactly one of the two is set.
    struct Drawable {
        const SpriteRenderer* sprite = nullptr;
        const Renderer* renderer = nullptr;
    };

    /// scenes: gives the hierarchy order; not owned, outlives the registry.
    explicit RenderRegistry(const SceneManager& scenes) : scenes_(scenes) {}

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(SpriteRenderer& sprite);
    void Remove(SpriteRenderer& sprite);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// The first enabled camera in hierarchy order, or null.
    Camera* MainCamera();
    /// The first enabled light in hierarchy order, or null.
    const Light* MainLight();
    /// The enabled sprite renderers and renderers in hierarchy order.
    const std::vector<Drawable>& Drawables();

  private:
    template <class T>
    struct List {
        std::vector<T> items;
        uint64_t sortedAt = 0;
        bool dirty = false;
    };
    template <class T, class Key>
    void Sort(List<T>& list, Key behaviour);

    const SceneManager& scenes_;
    List<Camera*> cameras_;
    List<Light*> lights_;
    List<Drawable> drawables_;
};

}  // namespace engine
