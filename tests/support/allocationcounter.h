#pragma once

namespace corvak::test {

// Heap allocations the whole process has made so far: malloc, calloc and
// realloc, and everything built on them (operator new, Qt's containers), so
// that a test or a benchmark can show that a path allocates nothing. The
// counting is in place in every executable that has allocationcounter.cpp
// among its own sources (not in a library: it replaces the allocator).
long long allocationCount();

} // namespace corvak::test
