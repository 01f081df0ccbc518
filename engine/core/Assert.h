#pragma once

namespace engine {

/// Reports a failed assertion and aborts.
[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line);

}  // namespace engine

/// A programmer's mistake: on in every build the project makes, NDEBUG or not.
#define VELBRIN_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::engine::AssertionFailed(#condition, __FILE__, __LINE__))
