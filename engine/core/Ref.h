/*
 * Holds an object's identity instead of its pointer and looks it up at every read, so it neither
 * owns its target nor keeps it alive.
 */
#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Weak reference: reads as empty once its target has been destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}

    T* Get() const { return static_cast<T*>(Object::Lookup(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    // Compares live targets, not ids: references to two different destroyed objects are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

  private:
    ObjectId id_;
};

}  // namespace engine
