// Pictures named in markup: stock pictures in the program's img folder and
// generated figures in the instance's qltemp folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The names of the pictures that "#IMG(" constructs of the markup name, in
// order of appearance, each once.
std::vector<std::string> MarkupPictureNames(const std::string& markup);

// Finds a picture file by name without regard to case: first in the program's
// img folder, then in qltemp. Empty when neither holds it.
std::filesystem::path FindPictureFile(const std::string& name);

// Finds a picture by bare name without regard to case in one folder; empty
// when the folder does not hold it.
std::filesystem::path FindPictureIn(const std::filesystem::path& folder, const std::string& name);

// A file name from a file or markup is used only when it is a bare name: no
// folder separators, no "..", no leading dot, no control characters.
bool IsBarePictureName(const std::string& name);
