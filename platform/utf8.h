// The program's one UTF-8 reader: the text helpers count characters with it,
// the renderer steps through a line with it and the canvas draws with it, so
// what is counted is what is drawn.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The character at s[i]; i moves past it. A byte that starts no well-formed
// character (a stray continuation byte, a cut or broken sequence, an overlong
// form, a surrogate, a code past U+10FFFF) reads as U+FFFD and takes that one
// byte; `malformed` is then set when given.
char32_t DecodeUtf8At(std::string_view s, std::size_t& i, bool* malformed = nullptr);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view s);

// Every character of s.
std::u32string DecodeUtf8(std::string_view s);

}  // namespace platform
