#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

namespace sim {

// Memory for a large block (the ten slots, a picture, a file's bytes), backed
// by huge pages where the system offers them: 2.5 MB of slots otherwise cost
// six hundred page faults the first time they are cleared, which on a
// virtual machine take longer than a whole flight. Uninitialised; free it
// with std::free. Null when there is not that much memory.
void* allocateLarge(std::size_t bytes);

struct LargeDelete {
    template <typename T> void operator()(T* p) const {
        p->~T();
        std::free(p);
    }
};
template <typename T> using LargeUnique = std::unique_ptr<T, LargeDelete>;

// A value-initialised T in such memory.
template <typename T> LargeUnique<T> makeLarge() {
    void* memory = allocateLarge(sizeof(T));
    if (!memory) throw std::bad_alloc();
    return LargeUnique<T>(new (memory) T());
}

} // namespace sim
