#pragma once

#include <cstdint>
#include <string>

namespace ads {

/// What an impression earned.
struct AdValue {
    /// Millionths of the currency unit.
    int64_t valueMicros = 0;
    /// ISO 4217, "USD".
    std::string currencyCode;

    int64_t Value() const { return valueMicros; }
    const std::string& CurrencyCode() const { return currencyCode; }
};

}  // namespace ads
