// What every sweep checks on a generated problem: what a teacher would notice
// on the page, whichever module wrote it.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "tests/generators/common/generated_problems.h"

namespace gen_test {

// The texts a problem was written from: the generator texts the program
// ships, or a test's probe module, whose texts are their keys and
// placeholders and end no line.
enum class Wording { Shipped, Probe };

// Statement and solution present, each ending with the line end "&LF" that
// sets it apart from what follows on the page (shipped wording), no text key
// missing, no error markup, no "%NAME%" left, no "inf" or "nan" written as a
// number, every construct closed, every named picture found.
void ExpectCleanProblem(const Problem& p, const std::string& where, Wording wording = Wording::Shipped);

// Every opening code has its closing one, and bold is switched on and off in turn.
void ExpectBalanced(const std::string& text, const std::string& where);

// Every picture the markup names ("#IMG('name'...") exists: a stock picture in
// the img folder or a figure in the qltemp folder.
void ExpectPicturesExist(const std::string& text, const std::string& where);

// Every lettered item of the statement has its answer, lettered a, b, c ... in
// order. A problem that asks its parts in running text letters only its
// answers.
void ExpectItemsAnswered(const Problem& p, bool list, const std::string& where);

// The size a JPEG file declares in its frame header, or {0, 0} when the file
// is no JPEG.
std::pair<int, int> JpegSize(const std::filesystem::path& path);

}  // namespace gen_test
