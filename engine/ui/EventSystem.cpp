#include "engine/ui/EventSystem.h"

namespace engine {

void EventSystem::Layout() {}

}  // namespace engine
