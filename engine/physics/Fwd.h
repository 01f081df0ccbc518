#pragma once

// Names of the physics floor for headers that only refer to them.

namespace engine {

class BoxCollider2D;
class CircleCollider2D;
class Collider2D;
class Physics2D;
class Rigidbody2D;
class TriggerEvents;

}  // namespace engine
