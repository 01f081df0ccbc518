/*
 * Reaches an engine's session through the toolkit manager found for its services.
 */
#include "toolkit/StorySession.h"

#include "toolkit/ToolkitManager.h"

namespace toolkit {

StorySession& StorySession::Of(const engine::Services& services) {
    return ToolkitManager::Instance(services).Session();
}

}  // namespace toolkit
