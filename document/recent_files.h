// The recent-file list (nine entries, the newest first) and the folder of the
// file dialogs, kept in the settings store between runs.
#pragma once

#include <string>

// Puts `path` at the front: an entry equal to it (without regard to case) is
// taken out of its place, otherwise the ninth entry drops out.
void PutRecentFileFirst(const std::string& path);

// Settings section "Reciente" (Titulo1..9, Archivo1..9) and "LastPath"/"Path".
void LoadFileSettings();
void SaveFileSettings();
