// Telling a whole number written in decimal digits from any other text, for
// the names of the program's files and the fields of collection files alike.
#pragma once

#include <string_view>

namespace platform {

// True when the text is one or more of the digits 0-9 and nothing else.
bool AllDigits(std::string_view s);

}  // namespace platform
