// Tags and fixed sizes of the collection file, shared by its reader and writer.
#pragma once

#include <cstddef>
#include <string_view>

namespace col {

inline constexpr std::string_view kHeaderOpen = "#CABECERA(";
inline constexpr std::string_view kHeaderClose = "#CABECERA)";
inline constexpr std::string_view kParamOpen = "#PROPARAM(";
inline constexpr std::string_view kParamClose = "#PROPARAM)";
inline constexpr std::string_view kEnuOpen = "#ENU(";
inline constexpr std::string_view kEnuClose = "#ENU)";
inline constexpr std::string_view kSolOpen = "#SOL(";
inline constexpr std::string_view kSolClose = "#SOL)";
inline constexpr std::string_view kNoPictures = "00000000";

inline constexpr size_t kParamLine = 102;  // one problem's parameter line, CR LF included
inline constexpr size_t kDirEntry = 48;    // one picture's directory entry
inline constexpr size_t kPictureNameWidth = 32;
inline constexpr size_t kPositionWidth = 8;  // a position or length of the picture directory, in digits
inline constexpr long long kMaxPosition = 99999999;  // the largest of eight digits
inline constexpr int kNumberLimit = 999999;  // first page and problem numbers

inline bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
inline bool EndsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
// Without blanks (spaces) at either end.
inline std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace col
