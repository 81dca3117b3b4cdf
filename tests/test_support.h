// Shared fixtures of the tests.
#pragma once

#include <filesystem>
#include <string>

#include "platform/messages.h"

namespace testing_support {

// The built program folder (build/), with lang/, img/ and the .sed files.
std::filesystem::path BuiltProgramFolder();

// A fresh empty folder under the test's temporary folder.
std::filesystem::path FreshFolder(const std::string& name);

// Writes bytes to a file (creating its folder).
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// Lines joined with CR LF, as the program's data files are written.
std::string CrLf(std::initializer_list<std::string> lines);

// The message sink every test starts with: records, never blocks.
platform::RecordingMessageSink& Messages();

// Resets program-wide state between tests: program folder back to the built
// one, text stores emptied, education system cleared, catalogue emptied.
void ResetProgramState();

}  // namespace testing_support
