// What the dialogs tell about the program besides its identifier and version
// (ui/main/product_identity.h): its title and the maker's addresses.
#pragma once

#include <string>

inline constexpr const char* kProductTitle = "Ombrix - Roviv and Zuvovur";
inline constexpr const char* kMakerSite = "www.example.org";
inline constexpr const char* kMakerMail = "contact@example.org";
inline constexpr const char* kMakerNotice = "\xC2\xA9 QuerlinSoftware. All rights reserved.";

// "1.22.0": each number of the program's version in plain decimal.
std::string ProgramVersionText();
