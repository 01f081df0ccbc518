/*
 * Each operator works in 64 bits, where the exact result fits, then wraps it to 32 and stores it
 * through SetValue.
 */
#include "game/puzzle/core/IntValue.h"

#include "engine/scene/Reflection.h"
#include "game/puzzle/core/CallbackCodecs.h"

namespace {

// Keeps the low 32 bits: 2147483647 + 1 gives 2147483648, which becomes -2147483648. Going through
// unsigned types avoids signed overflow.
int32_t Wrap(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

const auto registered = engine::Reflect<IntValue>("IntValue")
                            .Field("value", &IntValue::value)
                            .Field("OnValueChanged", &IntValue::OnValueChanged);

}  // namespace

IntValue& IntValue::operator++() {
    SetValue(Wrap(int64_t{Value()} + 1));
    return *this;
}

// Unlike the usual postfix form it gives back the asset, not the old value: from 5, the result
// reads 6. Postfix decrement does the same.
IntValue& IntValue::operator++(int) {
    return ++*this;
}

IntValue& IntValue::operator--() {
    SetValue(Wrap(int64_t{Value()} - 1));
    return *this;
}

IntValue& IntValue::operator--(int) {
    return --*this;
}

IntValue& operator+(IntValue& asset, int32_t i) {
    asset.SetValue(Wrap(int64_t{i} + asset.Value()));
    return asset;
}

IntValue& operator-(IntValue& asset, int32_t i) {
    asset.SetValue(Wrap(int64_t{asset.Value()} - i));
    return asset;
}

IntValue& operator*(IntValue& asset, int32_t i) {
    asset.SetValue(Wrap(int64_t{i} * asset.Value()));
    return asset;
}

IntValue& operator/(IntValue& asset, int32_t i) {
    // The one quotient that does not fit (minimum / -1) wraps like the other operators.
    asset.SetValue(i == 0 ? 0 : Wrap(int64_t{asset.Value()} / i));
    return asset;
}
