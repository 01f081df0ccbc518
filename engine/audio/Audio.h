#pragma once

namespace engine {

class AudioOutput;

/// The engine's sound: sources play on the backend's output; mixers change their volumes over time.
class Audio {
public:
    explicit Audio(AudioOutput& output) : output_(output) {}
    AudioOutput& Output() { return output_; }
    /// Seconds of game time since the last call.
    void Update(float dt);

private:
    AudioOutput& output_;
};

}  // namespace engine
