// Who the program is: its product identifier and its version.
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
