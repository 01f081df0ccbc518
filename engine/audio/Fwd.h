#pragma once

// Names of the audio floor for headers that only refer to them.

namespace engine {

class Audio;
class AudioClip;
class AudioMixer;
class AudioSource;

}  // namespace engine
