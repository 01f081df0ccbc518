#pragma once

#include <string>

namespace engine {

/// A library of the engine's own in the library folder beside the folder of the image that holds the engine
/// (lib/ beside bin/ installed; beside app/ and engine/ in the build tree), loaded when first needed so that
/// runs that need none of it do not pay for loading it. Never closed: its code may run until the process
/// ends.
class EngineModule {
  public:
    /// file: the library's file name ("libvelbrin_engine_sdl.so").
    explicit EngineModule(const char* file);

    /// A function of the library by name; null with a reason when the library or the function is missing.
    void* Find(const char* name, std::string& error) const;

  private:
    std::string file_;
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace engine
