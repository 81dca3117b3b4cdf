/*
 * Decodes one character at a time with DecodeUtf8At, which needs i below s.size(); IsValidUtf8
 * stops at the first malformed byte, and DecodeUtf8 collects every character, U+FFFD included.
 */
#include "platform/utf8.h"

namespace platform {

char32_t DecodeUtf8At(std::string_view s, std::size_t& i, bool* malformed) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t least = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    least = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    least = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    least = 0x10000;
  }
  // A continuation byte, or a byte from 0xF8 up, leaves extra at 0 and so fails below; the mask
  // keeps the lead byte's payload bits (0x1F for a two-byte form, 0x07 for four).
  char32_t cp = b0 & (0x3F >> extra);
  bool ok = extra > 0 && i + extra < s.size();
  for (int k = 1; ok && k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    ok = (b & 0xC0) == 0x80;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms fail here: C0 80 decodes to 0, which is under least 0x80.
  ok = ok && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
  if (!ok) {
    if (malformed) *malformed = true;
    ++i;
    return 0xFFFD;
  }
  i += extra + 1;
  return cp;
}

bool IsValidUtf8(std::string_view s) {
  bool malformed = false;
  for (std::size_t i = 0; i < s.size() && !malformed;) DecodeUtf8At(s, i, &malformed);
  return !malformed;
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) out.push_back(DecodeUtf8At(s, i));
  return out;
}

}  // namespace platform
