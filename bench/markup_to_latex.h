// The collection written as a LaTeX document, for the typesetting benchmark to
// give pdflatex the same problems that `colcheck pdf` prints: the same layout
// items (number, statement, answers where the collection puts them), the same
// title block at the head of every page, the page number at the foot, A4 with
// the printed page's margins, Times at 12 points, the same pictures at the
// same sizes. Fractions, powers, roots, brackets, arrows, rows and scripts
// become their LaTeX forms; the text's codes of style and size are kept, its
// colours and filled boxes left out. Enough to set the same amount of text and
// mathematics, not a copy of the page.
#pragma once

#include <filesystem>
#include <map>
#include <string>

// The pictures the document names, copied into its folder under names
// pdflatex reads: a JPEG or PNG file as it is, any other format turned into
// PNG (a stock GIF). Keyed by the picture's name in capitals.
struct LatexPictures {
  std::filesystem::path folder;
  std::map<std::string, std::string> files;  // name -> file in `folder`
  int failed = 0;                            // named but not found or not readable
};

// One line of markup (no "&LF" in it) as LaTeX text, the pictures it names
// added to `pictures`.
std::string LatexOfMarkupLine(const std::string& line, LatexPictures& pictures);

// Writes the collection now open (Doc()) as `tex`, its pictures beside it.
// False when the file cannot be written.
bool WriteCollectionAsLatex(const std::filesystem::path& tex, LatexPictures& pictures);
