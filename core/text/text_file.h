#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace txt {

// Reads a whole text file: UTF-8, or Windows-1252 when the bytes are not UTF-8.
// False (and "" in `text`) when the file is missing or cannot be read.
bool ReadTextFile(const std::filesystem::path& path, std::string& text);

// Splits at each CR LF pair; a lone CR or LF stays inside its line.
std::vector<std::string> SplitCrLf(const std::string& text);

}  // namespace txt
