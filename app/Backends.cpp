#include "app/Backends.h"

#include "engine/backend/NullBackend.h"

std::unique_ptr<engine::Backend> MakeBackend(const CommandLine&, bool drawing, std::string& error) {
    if (drawing) {
        error = "drawing is not available in this build";
        return nullptr;
    }
    return std::make_unique<engine::NullBackend>();
}
