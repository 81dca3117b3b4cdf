/*
 * Implements the character-counted helpers over UTF-8. A character position becomes a byte offset
 * by decoding from the start of the text, so Mid, Left and Right take time in proportion to the
 * characters before the cut. Upper maps ASCII letters and a fixed set of other code points, and
 * the number helpers read and write decimal text.
 */
#include "core/text/text_util.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/utf8.h"

namespace txt {

namespace {

char32_t DecodeAt(std::string_view s, size_t& i) { return platform::DecodeUtf8At(s, i); }

// Byte offset of character number `index` (0-based); s.size() when past the end.
size_t ByteOffset(std::string_view s, size_t index) {
  // Each step moves i past one decoded character; an index beyond the text stops at s.size()
  // instead of failing.
  size_t i = 0;
  while (index > 0 && i < s.size()) {
    DecodeAt(s, i);
    --index;
  }
  return i;
}

char32_t UpperChar(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // Code points 0xE0 to 0xFE, except 0xF7, map 32 below, as ASCII letters do; the four code points
  // listed below map to the ones given.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  switch (c) {
    case 0xFF: return 0x178;
    case 0x153: return 0x152;
    case 0x161: return 0x160;
    case 0x17E: return 0x17D;
    default: return c;
  }
}

}  // namespace

std::u32string ToU32(std::string_view s) { return platform::DecodeUtf8(s); }

std::string FromCodePoint(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

std::string FromU32(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) out += FromCodePoint(c);
  return out;
}

bool IsValidUtf8(std::string_view s) { return platform::IsValidUtf8(s); }

size_t Len(std::string_view s) {
  size_t n = 0;
  // n goes up by one per decoded character, so an "a" followed by a two-byte character is three
  // bytes and has length 2.
  for (size_t i = 0; i < s.size(); ++n) DecodeAt(s, i);
  return n;
}

std::string Mid(std::string_view s, size_t start, size_t count) {
  // A start of 0 is read as 1. Past the end both offsets are s.size() and the result is "".
  // Mid("abcdef", 2, 3) takes bytes 1 to 3 and gives "bcd".
  if (start < 1) start = 1;
  const size_t from = ByteOffset(s, start - 1);
  if (count == std::string::npos) return std::string(s.substr(from));
  size_t to = from;
  std::string_view rest = s.substr(from);
  to = from + ByteOffset(rest, count);
  return std::string(s.substr(from, to - from));
}

std::string Left(std::string_view s, size_t count) { return Mid(s, 1, count); }

std::string Right(std::string_view s, size_t count) {
  const size_t n = Len(s);
  // A count as large as the text returns it whole; otherwise Right("abcdef", 2) is Mid from
  // character 5, which is "ef".
  if (count >= n) return std::string(s);
  return Mid(s, n - count + 1);
}

std::string FitWidth(std::string_view s, size_t width) {
  const size_t n = Len(s);
  if (n >= width) return Left(s, width);
  std::string out(s);
  out.append(width - n, ' ');
  return out;
}

std::string Upper(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out.push_back(b >= 'a' && b <= 'z' ? static_cast<char>(b - 32) : static_cast<char>(b));
      ++i;
      continue;
    }
    const size_t start = i;
    const char32_t c = DecodeAt(s, i);
    const char32_t u = UpperChar(c);
    // A character with no upper form keeps its original bytes and is not encoded again.
    if (u == c) out.append(s.substr(start, i - start));
    else out += FromCodePoint(u);
  }
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return Upper(a) == Upper(b); }

std::string TrimLeft(std::string_view s) {
  size_t a = 0;
  while (a < s.size() && s[a] == ' ') ++a;
  return std::string(s.substr(a));
}

std::string TrimRight(std::string_view s) {
  size_t b = s.size();
  while (b > 0 && s[b - 1] == ' ') --b;
  return std::string(s.substr(0, b));
}

// Copies the text once, however long it is.
std::string Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  // An empty or all-space text returns "" before find_last_not_of is used.
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') + 1 - first));
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  // An empty pattern would match at every position without moving forward, so the text is returned
  // unchanged.
  if (from.empty()) return std::string(s);
  std::string out;
  out.reserve(s.size());
  size_t pos = 0;
  while (true) {
    const size_t hit = s.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(s.substr(pos, hit - pos));
    out.append(to);
    // The search goes on after the replaced match and never inside the inserted text:
    // ReplaceAll("aaa", "aa", "a") gives "aa".
    pos = hit + from.size();
  }
  out.append(s.substr(pos));
  return out;
}

std::vector<std::string> Split(std::string_view s, std::string_view sep) {
  std::vector<std::string> parts;
  size_t pos = 0;
  while (true) {
    // An empty separator gives the whole text as one part. n matches give n+1 parts, empty ones
    // included: Split("a,,b", ",") gives "a", "", "b".
    const size_t hit = sep.empty() ? std::string_view::npos : s.find(sep, pos);
    if (hit == std::string_view::npos) {
      parts.emplace_back(s.substr(pos));
      return parts;
    }
    parts.emplace_back(s.substr(pos, hit - pos));
    pos = hit + sep.size();
  }
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

double Val(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  std::string num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
  bool digits = false, point = false;
  while (i < s.size()) {
    const char c = s[i];
    if (c >= '0' && c <= '9') { num.push_back(c); digits = true; }
    else if (c == '.' && !point) { num.push_back(c); point = true; }
    else break;
    ++i;
  }
  // A sign or point without a digit is no number: "-.x" gives 0.
  if (!digits) return 0.0;
  // An exponent continues the number only when digits follow it.
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
    const size_t digitsFrom = j;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') exp.push_back(s[j++]);
    // An E with no digits after it is left out: "12E" and "12E+" give 12, while "1.5e3" gives
    // 1500.
    if (j > digitsFrom) num += exp;
  }
  // from_chars reads "." as the point whatever the C locale says; it takes no "+".
  double v = 0.0;
  const char* first = num.c_str();
  if (*first == '+') ++first;
  std::from_chars(first, num.c_str() + num.size(), v);
  // from_chars leaves v unchanged when the value is out of range, so "1e999" gives 0, as any
  // non-finite result does.
  return std::isfinite(v) ? v : 0.0;
}

std::string ZeroPad(long long value, int width) {
  // The magnitude in unsigned arithmetic: the most negative value has no positive twin.
  const unsigned long long magnitude = static_cast<unsigned long long>(value);
  // The sign is dropped: -42 at width 3 gives "042".
  std::string digits = std::to_string(value < 0 ? 0 - magnitude : magnitude);
  // Short numbers are filled with zeros on the left, and long ones keep their last digits: 7 at
  // width 3 gives "007", and 12345 gives "345".
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  else digits = digits.substr(digits.size() - width);
  return digits;
}

long long RoundToLong(double v) {
  if (!std::isfinite(v)) return 0;
  // 2^63 is the first double past the largest long long: converting it or
  // anything beyond is undefined, so the ends of the range stand for them.
  constexpr double kLimit = 9223372036854775808.0;
  if (v >= kLimit) return std::numeric_limits<long long>::max();
  if (v < -kLimit) return std::numeric_limits<long long>::min();
  // nearbyint follows the current rounding mode, which is round to nearest with ties to even by
  // default: 2.5 gives 2 and 3.5 gives 4.
  return static_cast<long long>(std::nearbyint(v));
}

}  // namespace txt
