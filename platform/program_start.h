// Starting a program that runs on its own, apart from this one: another
// instance of this program opening a file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// This program's executable file, unless another was named (a test stands a
// program of its own, or one that does not exist, for it).
std::filesystem::path ThisProgram();
// An empty path goes back to this program's own file.
void SetThisProgram(const std::filesystem::path& program);

// Whether a program was started; when it was not, the system's error number.
struct StartResult {
  int error = 0;
  explicit operator bool() const { return error == 0; }
  // Why it was not started, in the system's words ("No such file or directory").
  std::string Reason() const;
};

// Starts `program` with `arguments`, each passed as the very bytes it is made
// of (a file name that is not UTF-8 arrives as it is). The program outlives
// this one. Not started: a program that cannot be run, or an argument holding
// a NUL, which would arrive cut at it.
StartResult StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments);

}  // namespace platform
