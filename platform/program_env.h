// Where the program lives and what it is called.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The application title: caption of message boxes, first part of the window title.
const std::string& AppTitle();

// The program folder: the executable's folder unless set (tests and tools point
// it at a folder of their own).
std::filesystem::path ProgramFolder();
void SetProgramFolder(const std::filesystem::path& folder);
// Call once from main() with argv[0] so the program folder is found from the
// executable's own path.
void InitProgramFolderFromExecutable(const char* argv0);

// A TMPDIR that names no folder the program can write to is replaced by the
// system's /tmp for the whole process (Qt's own folders and the programs
// started from here included), with a word on stderr. Call it first in main(),
// before any thread starts.
void SettleTmpdir();

// The start every program and tool makes first in main(), before any thread
// starts: TMPDIR settled (SettleTmpdir) and a write past the file-size limit
// made to fail rather than end the process (IgnoreFileSizeSignal).
void PrepareProcess();

// A private temporary folder of this running instance, created on first use and
// removed by CleanupTempFolder (called when the program ends). It is made in
// the folder TMPDIR names, or in /tmp when that cannot serve (said on stderr).
std::filesystem::path TempFolder();
// Tests stand for another running copy of the program by pointing the
// temporary folder at a folder of their own; an empty path goes back to the
// private one.
void SetTempFolder(const std::filesystem::path& folder);
// TempFolder()/qltemp: the folder of the generated figures, whether it is
// made yet or not.
std::filesystem::path QlTempPath();
// QlTempPath(), created on first use.
std::filesystem::path QlTempFolder();
// Deletes every file of qltemp (failures ignored).
void EmptyQlTemp();
void CleanupTempFolder();
// Leaves the temporary folder in place when the program ends (a tool that
// prints the paths of the figures it made keeps them for its caller).
void KeepTempFolder();

// The user's documents folder, or the home folder when there is none: a place
// whose files outlive the program. Tests point it at a folder of their own.
std::filesystem::path UserDocumentsFolder();
void SetUserDocumentsFolder(const std::filesystem::path& folder);

}  // namespace platform
