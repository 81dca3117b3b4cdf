// Starting a program that runs on its own, apart from this one: another
// instance of this program opening a file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// This program's executable file.
std::filesystem::path ThisProgram();

// Starts `program` with `arguments`, each passed as the very bytes it is made
// of (a file name that is not UTF-8 arrives as it is). The program outlives
// this one. False when it could not be started: a program that cannot be run,
// or an argument holding a NUL, which would arrive cut at it.
bool StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments);

}  // namespace platform
