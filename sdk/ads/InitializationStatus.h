#pragma once

#include <string>

namespace ads {

/// Handed to the completion callback of the network's initialisation.
struct InitializationStatus {
    bool ready = false;
    std::string description;
};

}  // namespace ads
