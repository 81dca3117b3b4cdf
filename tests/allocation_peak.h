// How much heap memory the test program holds: the program that links this
// counts every block the C allocator hands out, so the figures take in what
// the libraries underneath allocate (Qt's strings and text layouts), not only
// what C++ code allocates with new. Without AddressSanitizer it does so by
// taking the place of malloc and free, so a heap profiler that puts its own
// in front (heaptrack) sees nothing of such a program: profile the program
// itself, or a scratch program, instead.
#pragma once

#include <cstddef>

namespace allocation_peak {

// Bytes allocated and not yet freed.
size_t Current();
// The highest Current() since the last Restart().
size_t Peak();
// Starts a new peak at the current figure.
void Restart();

}  // namespace allocation_peak
