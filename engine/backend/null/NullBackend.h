#pragma once

#include <memory>
#include <vector>

#include "engine/platform/Backend.h"

namespace engine {

class SilentOutput;

/// No window, no sound: for tests and scripted runs. Sound voices count as playing for their clip's length.
class NullBackend : public Backend {
  public:
    explicit NullBackend(Vec2 size = {720, 1280});
    ~NullBackend() override;

    void Poll(std::vector<InputEvent>& out) override;
    Vec2 ScreenSize() const override { return size_; }
    void SetScreenSize(Vec2 size) { size_ = size; }
    void Present(Engine& engine) override;
    bool Screenshot(const std::filesystem::path& file, std::string& error) override;
    AudioOutput& GetAudioOutput() override;
    bool OpenURL(const std::string& url) override;
    bool Headless() const override { return true; }

    const std::vector<std::string>& OpenedURLs() const { return urls_; }

  private:
    Vec2 size_;
    std::unique_ptr<SilentOutput> output_;
    std::vector<std::string> urls_;
};

}  // namespace engine
