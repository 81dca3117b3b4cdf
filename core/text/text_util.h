// Character-level text helpers. Strings are UTF-8 in std::string; everything
// that counts positions or widths counts characters (code points), not bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace txt {

std::u32string ToU32(std::string_view utf8);
std::string FromU32(std::u32string_view text);
std::string FromCodePoint(char32_t c);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// Number of characters.
size_t Len(std::string_view s);
// Characters start..start+count-1, counted from 1 as the program's texts do.
std::string Mid(std::string_view s, size_t start, size_t count = std::string::npos);
std::string Left(std::string_view s, size_t count);
std::string Right(std::string_view s, size_t count);
// Cut at `width` characters or fill with spaces at the right up to it.
std::string FitWidth(std::string_view s, size_t width);

// Upper case for ASCII and the Latin letters of the Western code page.
std::string Upper(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);

// Trimming removes spaces only (not tabs or other blanks).
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);
std::vector<std::string> Split(std::string_view s, std::string_view sep);
bool StartsWith(std::string_view s, std::string_view prefix);
bool Contains(std::string_view s, std::string_view part);

// The decimal number a text begins with: leading spaces skipped, reading stops
// at the first character that cannot continue the number; 0 when there is none.
double Val(std::string_view s);
// The whole number written in decimal with zeros in front, cut from the left
// to its last `width` digits.
std::string ZeroPad(long long value, int width);
// Round half to even, as the program's conversions to whole numbers do. A
// finite value beyond the range gives the nearest end of it; NaN and infinities give 0.
long long RoundToLong(double v);

}  // namespace txt
