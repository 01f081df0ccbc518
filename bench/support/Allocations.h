#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/CountingAllocator.h"

/// Counts the allocations of the timed loop from here on, as the counter allocs_per_op.
class Allocations {
  public:
    explicit Allocations(benchmark::State& state) : state_(state), before_(counting::allocations.load()) {}
    ~Allocations() {
        state_.counters["allocs_per_op"] = static_cast<double>(counting::allocations.load() - before_) /
                                           static_cast<double>(state_.iterations());
    }

  private:
    benchmark::State& state_;
    uint64_t before_;
};
