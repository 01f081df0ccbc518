#pragma once

#include <string_view>

namespace engine {

/// Whether SDL's sound driver of this name may find a device here. A driver that can only fail where its
/// device or sound server is missing, and then prints its errors on stderr, is not worth trying there.
bool AudioDriverWorthTrying(std::string_view driver);

}  // namespace engine
