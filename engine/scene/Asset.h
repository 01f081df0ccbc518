#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class Services;

/// Project data loaded once per run and shared by everyone that refers to it.
class Asset : public Object {
  public:
    /// Below the content folder, as scene files name it.
    std::string path;
    /// Called once, after the asset's fields have been read.
    virtual void OnLoaded() {}
    /// The services of the engine whose asset store loaded it; null for an asset made outside one.
    const Services* FindServices() const { return services_; }

  protected:
    /// An asset made from another one (a part of a picture) finds its files where the other does.
    void LoadedLike(const Asset& other) {
        path = other.path;
        services_ = other.services_;
    }

  private:
    friend class Assets;
    const Services* services_ = nullptr;
};

}  // namespace engine
