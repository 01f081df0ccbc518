#pragma once

#include <memory>
#include <string>

#include "engine/platform/Backend.h"
#include "engine/platform/TextMeasure.h"
#include "engine/platform/WindowOptions.h"

namespace engine {

/// The drawing backend, loaded from its own library beside the engine's the first time one is asked for, so
/// that a run that draws nothing loads no window, font, picture or sound library. Null with a reason when the
/// library cannot be loaded.
std::unique_ptr<Backend> LoadWindowBackend(const WindowOptions& options, std::string& error);

/// Text sizes from the same library's fonts and layout; null with a reason when it cannot be loaded.
std::unique_ptr<TextMeasure> LoadTextMeasure(std::string& error);

}  // namespace engine
