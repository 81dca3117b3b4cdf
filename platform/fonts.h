// Fonts named by markup: the symbol fonts "Symbol" and "MT Extra" do not exist
// here, so their character codes are mapped to Unicode.
#pragma once

#include <string_view>

namespace platform {

// "Symbol" or "MT Extra" (without regard to case).
bool IsSymbolFont(std::string_view fontName);

// The Unicode character that the code shows in the named symbol font; codes
// without a sign of their own come back unchanged.
char32_t SymbolFontToUnicode(std::string_view fontName, char32_t code);

// Families that draw the symbol fonts' signs, in order of preference, and the
// fallbacks of ordinary text for characters its font lacks.
inline constexpr const char* kSymbolFamily = "DejaVu Serif";
inline constexpr const char* kSymbolFallbackFamily = "DejaVu Sans";

}  // namespace platform
