// The language-neutral notation codes of markup, replaced by the current
// notation strings before a line is laid out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct RenderEnv;

std::string TranslateNotationCodes(const std::string& line, const RenderEnv& env);

// The same, and for every byte of the result the byte of `line` it comes
// from (`from`, as long as the result): a code's value comes from the code's
// first byte. A place in the result so leads back to the place in `line`
// where the same text starts, before a code rather than inside its value.
// `from` is left empty when no code was found: the result is `line`.
std::string TranslateNotationCodes(const std::string& line, const RenderEnv& env, std::vector<size_t>& from);
