// The Western (Windows-1252) code page: collection files keep it byte for byte,
// and older text files may be written in it.
#pragma once

#include <string>
#include <string_view>

namespace txt {

// Every byte becomes one character (the five unassigned bytes map to the C1
// controls of the same value, so that no byte is lost).
std::string Cp1252ToUtf8(std::string_view bytes);

// One byte per character. Returns false, with the first character that the code
// page cannot hold in `unmappable`, when the text has such a character.
bool Utf8ToCp1252(std::string_view utf8, std::string& out, std::string* unmappable = nullptr);

// Text files the program reads: UTF-8 (a leading byte-order mark is dropped),
// or Windows-1252 when the bytes are not valid UTF-8.
std::string DecodeTextFile(std::string_view bytes);

}  // namespace txt
