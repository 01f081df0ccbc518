#pragma once

#include <cstdint>

#include "game/puzzle/core/ScriptableValue.h"

/// A shared integer. The operators change the asset itself (every holder sees the result) and return it;
/// arithmetic wraps around like 32-bit two's complement.
class IntValue : public ScriptableValue<int32_t> {
  public:
    operator int32_t() const { return Value(); }

    IntValue& operator++();
    IntValue& operator++(int);
    IntValue& operator--();
    IntValue& operator--(int);
    /// Value becomes i + Value.
    friend IntValue& operator+(IntValue& asset, int32_t i);
    /// Value becomes Value - i.
    friend IntValue& operator-(IntValue& asset, int32_t i);
    /// Value becomes i * Value.
    friend IntValue& operator*(IntValue& asset, int32_t i);
    /// Value becomes Value / i, truncated toward zero; 0 when i is 0.
    friend IntValue& operator/(IntValue& asset, int32_t i);
};
