/*
 * Converts between Windows-1252 bytes and UTF-8 text through the 32-entry kHigh table for bytes
 * 0x80 to 0x9F, and decodes text files that may be in either encoding. All other bytes equal their
 * code point.
 */
#include "core/text/cp1252.h"

#include "core/text/text_util.h"

namespace txt {

namespace {

// Characters of bytes 0x80..0x9F; 0 marks an unassigned byte.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t ByteToChar(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) {
    const char32_t c = kHigh[b - 0x80];
    // An unassigned byte maps to the C1 control of the same value, so a byte sequence survives the
    // round trip.
    return c != 0 ? c : b;
  }
  return b;
}

bool CharToByte(char32_t c, unsigned char& b) {
  // ASCII and the Latin-1 range 0xA0 to 0xFF are one byte each. Every other character needs a
  // linear search of the table.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    b = static_cast<unsigned char>(c);
    return true;
  }
  for (int i = 0; i < 32; ++i) {
    const char32_t mapped = kHigh[i] != 0 ? kHigh[i] : static_cast<char32_t>(0x80 + i);
    if (mapped == c) {
      b = static_cast<unsigned char>(0x80 + i);
      return true;
    }
  }
  return false;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (unsigned char b : bytes) {
    if (b < 0x80) out.push_back(static_cast<char>(b));
    else out += FromCodePoint(ByteToChar(b));
  }
  return out;
}

bool Utf8ToCp1252(std::string_view utf8, std::string& out, std::string* unmappable) {
  // On a false return, out holds the bytes converted before the first unmappable character.
  out.clear();
  out.reserve(utf8.size());
  for (char32_t c : ToU32(utf8)) {
    unsigned char b;
    if (!CharToByte(c, b)) {
      if (unmappable) *unmappable = FromCodePoint(c);
      return false;
    }
    out.push_back(static_cast<char>(b));
  }
  return true;
}

std::string DecodeTextFile(std::string_view bytes) {
  if (IsValidUtf8(bytes)) {
    // The byte-order mark is dropped only when the bytes are valid UTF-8.
    if (StartsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return std::string(bytes);
  }
  // Any byte sequence decodes, so this fallback never fails.
  return Cp1252ToUtf8(bytes);
}

}  // namespace txt
