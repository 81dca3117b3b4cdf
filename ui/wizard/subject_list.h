// The subjects of the wizard's subject step: gathered from the catalogue,
// ordered by the education system's list or by their names, with the picture
// each button shows; and the education systems installed in the program folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

constexpr int kMaxSubjectButtons = 33;

// The distinct subject names in the order the catalogue first names them
// (at most 99 are gathered, at most 33 kept). Builds the catalogue when empty.
std::vector<std::string> GatherSubjects();

// The three-digit order key of a subject: with an education system, 100 plus
// its place in the system's list ("000" when the list does not name it);
// without one, "001" maths, "002" physics, "003" chemistry, "000" the others.
std::string SubjectOrderKey(const std::string& name);

// The lines of the hidden subject list: key, " ", name, sorted without regard
// to case. The name begins at the fifth character.
std::vector<std::string> SubjectListLines(const std::vector<std::string>& names);

// The name of a subject list line.
std::string SubjectOfLine(const std::string& line);

// The picture file of a subject's button: name + ".jpg" without a system, the
// system's picture (or "nada.jpg") with one.
std::filesystem::path SubjectPicture(const std::string& name);
