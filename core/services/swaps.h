// Exchanging two values, as the problem routines write it.
#pragma once

#include <string>
#include <utility>

inline void SwapDouble(double& a, double& b) { std::swap(a, b); }
inline void SwapString(std::string& a, std::string& b) { std::swap(a, b); }
