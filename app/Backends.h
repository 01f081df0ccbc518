#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/platform/Backend.h"

/// Pixels from "WxH" (720 x 1280 when unset); false when it does not parse.
bool ParseWindowSize(const std::optional<std::string>& text, int& width, int& height);
/// The headless backend, or with drawing the SDL one (offscreen where there is no display).
std::unique_ptr<engine::Backend> MakeBackend(const CommandLine& cl, bool drawing, std::string& error);
