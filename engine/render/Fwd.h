#pragma once

// Names of the render floor for headers that only refer to them.

namespace engine {

class Camera;
class Light;
class Material;
class Renderer;
class RenderRegistry;
class RenderSettings;
class Sprite;
class SpriteRenderer;

}  // namespace engine
