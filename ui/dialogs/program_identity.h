// What the dialogs tell about the program itself: its title, its version, its
// product identifier and the maker's addresses; and the shell that opens web
// and mail addresses, replaceable so that no test starts a browser.
#pragma once

#include <functional>
#include <string>

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 22;
inline constexpr int kVersionRevision = 0;

inline constexpr const char* kProductTitle = "Ombrix - Roviv and Zuvovur";
inline constexpr const char* kMakerSite = "www.example.org";
inline constexpr const char* kMakerMail = "ombrix@example.org";
inline constexpr const char* kMakerNotice = "\xC2\xA9 QuerlinSoftware. All rights reserved.";

// "1.22.0": each number in plain decimal.
std::string ProgramVersionText();

// The product identifier (four characters); the program's start may set it.
std::string& ProductId();

// Hands an address ("https://...", "mailto:...") to the shell; false when it
// could not be opened.
bool OpenWithShell(const std::string& address);
// Installs the opener and returns the previous one; an empty function puts
// the desktop's opener back.
std::function<bool(const std::string&)> SetShellOpener(std::function<bool(const std::string&)> opener);
