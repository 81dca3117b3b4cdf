// Data texts of the generator text modules that feed a calculation: each
// variant is a name, a separator and a number in the invariant form
// ("copper#1.7E-8", "helium/2").
#pragma once

#include <string>

namespace kit {

struct NamedValue {
  std::string Name;
  double Value = 0;
};

// The text of `key` cut at its first separator: the name before it, the number
// after it (read without the locale). An empty text (a missing key, whose
// lookup has already sent the problem to the older module) gives an empty name
// and 0; a text without the separator is a broken list and throws a
// GeneratorFailure that names the key.
NamedValue SplitNamedValue(const std::string& key, const std::string& text, char separator);

}  // namespace kit
