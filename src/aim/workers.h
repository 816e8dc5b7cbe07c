#pragma once

#include "aim/control.h"
#include "sim/workers.h"

#include <cstddef>
#include <functional>

namespace aim {

using sim::threadCount;

// The shared worker threads (sim::forEachIndex), stopped by the search's cancel.
inline void forEachIndex(std::size_t count, unsigned threads, const SearchControl& control,
                         const std::function<void(std::size_t index, unsigned worker)>& task) {
    sim::forEachIndex(
        count, threads, [&control] { return control.cancelled(); }, task);
}

} // namespace aim
