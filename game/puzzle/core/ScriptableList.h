#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Fwd.h"

/// A data asset holding one ordered list, shared by every scene that refers to the asset. List may be
/// replaced by another owner's sequence; the asset then shares it (no copy).
template <class T>
class ScriptableList : public engine::Asset {
  public:
    using Sequence = std::vector<T>;

    /// Never null.
    std::shared_ptr<Sequence> List = std::make_shared<Sequence>();

    T& operator[](int i) { return (*List)[static_cast<size_t>(i)]; }
    const T& operator[](int i) const { return (*List)[static_cast<size_t>(i)]; }
    int Count() const { return static_cast<int>(List->size()); }
    bool IsReadOnly() const { return false; }

    /// Appends, duplicates too.
    void Add(T item) { List->push_back(std::move(item)); }
    void Clear() { List->clear(); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    /// Copies every element into array from arrayIndex on; array must have room for them.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        VELBRIN_ASSERT(arrayIndex >= 0 && static_cast<size_t>(arrayIndex) + List->size() <= array.size());
        size_t start = std::min(static_cast<size_t>(std::max(arrayIndex, 0)), array.size());
        std::copy_n(List->begin(), std::min(List->size(), array.size() - start), array.begin() + start);
    }
    /// The first equal element's index, or -1.
    int IndexOf(const T& item) const {
        auto it = std::find(List->begin(), List->end(), item);
        return it == List->end() ? -1 : static_cast<int>(it - List->begin());
    }
    void Insert(int index, T item) { List->insert(List->begin() + index, std::move(item)); }
    /// Removes the first equal element; false when there is none.
    bool Remove(const T& item) {
        int i = IndexOf(item);
        if (i < 0)
            return false;
        RemoveAt(i);
        return true;
    }
    void RemoveAt(int index) { List->erase(List->begin() + index); }

    typename Sequence::iterator begin() { return List->begin(); }
    typename Sequence::iterator end() { return List->end(); }
    typename Sequence::const_iterator begin() const { return List->begin(); }
    typename Sequence::const_iterator end() const { return List->end(); }
};

namespace engine {

template <class T>
struct FieldCodec<std::shared_ptr<std::vector<T>>>;

}  // namespace engine
