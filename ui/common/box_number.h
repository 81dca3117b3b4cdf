// How the wizard's number boxes read their text: the leading number (blanks
// skipped, 0 when there is none), rounded to the nearest whole number with
// halves to the even neighbour.
#pragma once

#include <optional>
#include <string>

// nullopt when the value does not fit a 16-bit integer.
std::optional<int> ReadBoxNumber16(const std::string& text);
// nullopt when the value does not fit a 32-bit integer.
std::optional<long> ReadNumber32(const std::string& text);
