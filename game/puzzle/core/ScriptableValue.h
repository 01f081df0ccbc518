#pragma once

#include <utility>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "game/puzzle/core/CallbackCodecsFwd.h"

/// A data asset holding one observable value, shared by every scene that refers to the asset.
template <class T>
class ScriptableValue : public engine::Asset {
  public:
    using Handler = typename engine::Event<T>::Handler;

    /// Authored with the asset; what a scene writes stays for the rest of the run.
    T value{};
    /// Called with the new value after a write that changed it.
    engine::Event<T> OnValueChanged;

    const T& Value() const { return value; }

    /// Stores v; notifies only when it differs from the value held before.
    void SetValue(T v) {
        T old = std::move(value);
        value = std::move(v);
        if (OnValueChanged.Empty())
            return;
        if (old == value)
            return;
        OnValueChanged.Raise(value);
    }

    void AddListener(Handler h) { OnValueChanged.Add(std::move(h)); }
    void RemoveListener(const Handler& h) { OnValueChanged.Remove(h); }
};
