#include "allocationcounter.h"

#include <atomic>
#include <cstddef>

namespace {
std::atomic<long long> g_allocations{0};

void countAllocation()
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer owns the allocator's entry points; its hooks see every
// allocation. Declared here: GCC's runtime has the call but ships no header.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void *, size_t),
                                                         void (*freeHook)(const volatile void *));

namespace {
void onAllocation(const volatile void *, size_t)
{
    countAllocation();
}
void onFree(const volatile void *) {}
[[maybe_unused]] const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(onAllocation, onFree);
} // namespace
#else
// The executable's own entry points come before the C library's.
extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *p, size_t size);

void *malloc(size_t size)
{
    countAllocation();
    return __libc_malloc(size);
}
void *calloc(size_t count, size_t size)
{
    countAllocation();
    return __libc_calloc(count, size);
}
void *realloc(void *p, size_t size)
{
    countAllocation();
    return __libc_realloc(p, size);
}
}
#endif

long long corvak::test::allocationCount()
{
    return g_allocations.load(std::memory_order_relaxed);
}
