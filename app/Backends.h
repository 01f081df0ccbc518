#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/backend/Backend.h"

/// The headless backend, or with drawing the SDL one (offscreen where there is no display).
std::unique_ptr<engine::Backend> MakeBackend(const CommandLine& cl, bool drawing, std::string& error);
