// Writing JSON strings from UTF-8 text, for the command-line tools.
#pragma once

#include <string>
#include <vector>

std::string JsonString(const std::string& text);
std::string JsonStringArray(const std::vector<std::string>& items);
