#pragma once

// Connects the main window's hooks to the page code, the wizard and the
// dialogs that exist.
void InstallWindowHooks();
