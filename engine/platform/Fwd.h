#pragma once

// Names of the platform floor for headers that only refer to them.

namespace engine {

class AudioOutput;
class Backend;
class TextMeasure;
struct EngineOptions;
struct InputEvent;
struct WindowOptions;

}  // namespace engine
