#pragma once

#include "engine/scene/Component.h"

/// Marks the player's own character in a scene; it has no settings and does nothing.
class Player : public engine::Behaviour {};
