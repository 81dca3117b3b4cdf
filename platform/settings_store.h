// The per-user settings store: text values by section and key in one INI file
// (~/.config/ombrix/settings.ini). Section and key names are matched without
// regard to case; a new value keeps the spelling the store already has.
// Changes reach the file together, not one by one: when the event loop next
// runs, when the application quits, at exit, and when the store is pointed at
// another file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// A settings file larger than this, or one that is not a regular file (a FIFO,
// a device, a folder), is not read: the run keeps its settings in its own
// temporary folder instead and leaves that file as it is.
constexpr std::uintmax_t kMaxSettingsFileBytes = 4u * 1024u * 1024u;

std::string GetSetting(const std::string& section, const std::string& key, const std::string& fallback = "");
void SaveSetting(const std::string& section, const std::string& key, const std::string& value);
void DeleteSetting(const std::string& section, const std::string& key);

// Points the store at another file (tests use a temporary folder).
void SetSettingsFile(const std::filesystem::path& file);
std::filesystem::path SettingsFile();

}  // namespace platform
