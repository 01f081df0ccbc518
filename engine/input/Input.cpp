#include "engine/input/Input.h"

namespace engine {

std::vector<InputEvent>& Input::BeginFrame() {
    frame_.clear();
    frame_.swap(pending_);
    return frame_;
}

void Input::Dispatch() {}

}  // namespace engine
