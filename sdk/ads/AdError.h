#pragma once

#include <string>

namespace ads {

/// Why a load or a show failed.
struct AdError {
    int code = 0;
    std::string message;

    const std::string& GetMessage() const { return message; }
};

}  // namespace ads
