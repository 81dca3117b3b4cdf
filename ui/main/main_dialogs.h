// The start window, the splash, the About window and the new-version notice
// over the main window that hosts the document (the first two need one).
#pragma once

#include <string>

// The start window's answer ("" without a main window).
std::string RunMainStartWindow();
void ShowMainSplash();
void ShowMainAbout();
void ShowMainVersionNotice(const std::string& version, const std::string& address);
