#include "engine/physics/Physics2D.h"

namespace engine {

Physics2D::Physics2D() = default;
Physics2D::~Physics2D() = default;
void Physics2D::Step(float) {}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2) const { return {}; }

}  // namespace engine
