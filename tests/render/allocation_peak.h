// How much memory the test program holds through operator new: this test
// program replaces the global operator new and delete to keep the figures.
#pragma once

#include <cstddef>

namespace allocation_peak {

// Bytes allocated through operator new and not yet deleted.
size_t Current();
// The highest Current() since the last Restart().
size_t Peak();
// Starts a new peak at the current figure.
void Restart();

}  // namespace allocation_peak
