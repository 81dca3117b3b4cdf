// The start window and the splash of the main window that hosts the document
// (nothing happens without one).
#pragma once

#include <string>

// The start window's answer ("" without a main window).
std::string RunMainStartWindow();
void ShowMainSplash();
