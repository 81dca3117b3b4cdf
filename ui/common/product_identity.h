// Who the program is: its product identifier, its version, its title and the
// maker's addresses.
#pragma once

#include <string>

// Turns a text of three-digit groups into characters: the letters A to F are
// dropped, the first group is an offset, and every further group minus the
// offset is the code of one character (Windows-1252 codes; a code outside
// 0..255 gives no character).
std::string UnscrambleDigitText(const std::string& text);

// The four-character product identifier: it names the manual and the update
// list's entries.
const std::string& ProductId();

// The program's version, compared as major × 1,000,000 + minor × 1,000 + revision.
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 22;
constexpr int kVersionRevision = 0;
constexpr long long kProgramVersionNumber = kVersionMajor * 1000000LL + kVersionMinor * 1000LL + kVersionRevision;

// The user manual's file name in the program folder: "Manual_" + ProductId() + ".pdf".
std::string ManualFileName();

// "1.22.0": each number of the program's version in plain decimal.
std::string ProgramVersionText();

inline constexpr const char* kProductTitle = "Ombrix - Roviv and Zuvovur";
inline constexpr const char* kMakerSite = "www.example.org";
inline constexpr const char* kMakerMail = "contact@example.org";
inline constexpr const char* kMakerNotice = "\xC2\xA9 QuerlinSoftware. All rights reserved.";
