/*
 * Builds matrix markup in passes. It takes width texts and displayed entries per cell, then pads
 * each entry on the left to reach the widest one. Padding shared by a whole column is removed, and
 * the numbered rows are wrapped in the delimiters. The unit-vector writer joins the i, j and k
 * terms with the same first-term sign rule as the equation writers.
 */
#include "core/services/matrix_markup.h"

#include <cmath>

#include "core/services/number_markup.h"
#include "core/services/number_text.h"
#include "core/text/text_util.h"

namespace {

// Replaces the first occurrence of `from` by `to`; false when there is none.
bool ReplaceFirst(std::string& s, const std::string& from, const std::string& to) {
  const size_t at = s.find(from);
  if (at == std::string::npos) return false;
  s.replace(at, from.size(), to);
  return true;
}

}  // namespace

std::string MatrixMarkup(const Grid<double>& values, const Grid<std::string>& widthTexts,
                         const Grid<std::string>& displayTexts, int rows, int columns,
                         const std::string& delimiters) {
  if (rows > 9) throw GeneratorFailure(failure::kIndexOutOfRange, "Subscript out of range: more than 9 rows");
  Grid<std::string> widths(rows, columns), entries(rows, columns);
  size_t widest = 0;
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) {
      const std::string given = txt::Trim(widthTexts(r, c));
      widths(r, c) = given.empty() ? NumberMarkup(values(r, c)) : given;
      entries(r, c) = given.empty() ? widths(r, c) : txt::Trim(displayTexts(r, c));
      // Each character of a width text is matched by two pad spaces: width texts "12" and "5" give
      // widest 5, so "5" gets 2 pad spaces and "12" none.
      widest = std::max(widest, 2 * txt::Len(widths(r, c)) + 1);
    }
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) {
      const std::string& w = widths(r, c);
      // The marker is " ^ ", "^ ", " " or "", depending on whether the width text holds "m" or
      // "-".
      std::string marker = txt::Contains(w, "-") ? "" : "^ ";
      marker.insert(0, txt::Contains(w, "m") ? "" : " ");
      entries(r, c) = marker + std::string(widest - 2 * txt::Len(w) - 1, ' ') + entries(r, c);
    }
  // Pad shared by a whole column is taken out again: halved pairs in the first
  // column, runs of four spaces cut to three in the others.
  const auto trimColumn = [&](int c, const std::string& run, const std::string& shorter) {
    for (;;) {
      for (int r = 1; r <= rows; ++r)
        if (!txt::Contains(entries(r, c), run)) return;
      for (int r = 1; r <= rows; ++r) ReplaceFirst(entries(r, c), run, shorter);
    }
  };
  // The guard keeps a matrix with no rows or columns from indexing column 1.
  if (rows >= 1 && columns >= 1) trimColumn(1, "  ", " ");
  for (int c = 2; c <= columns; ++c) trimColumn(c, "    ", "   ");

  std::string text = "#NES(" + delimiters + "#RWS(C";
  for (int r = 1; r <= rows; ++r) {
    const std::string n = WholeNumberText(r);
    text += "#RW" + n + "(";
    for (int c = 1; c <= columns; ++c) text += (c > 1 ? "   " : "") + entries(r, c);
    text += " #RW" + n + ")";
  }
  return text + "#RWS)#NES)";
}

std::string UnitVectorMarkup(double a, double b, double c, const std::string& textI, const std::string& textJ,
                             const std::string& textK) {
  // A "0" text counts as none, so the numeric value decides that component.
  const std::string texts[3] = {textI == "0" ? "" : textI, textJ == "0" ? "" : textJ, textK == "0" ? "" : textK};
  const double values[3] = {a, b, c};
  static const char* const kUnits[3] = {" &+B#VED(i#VED)&-B", " &+B#VED(j#VED)&-B", " &+B#VEC(k#VEC)&-B"};
  std::string plus, minus = "-", text;
  for (int i = 0; i < 3; ++i) {
    const std::string& given = texts[i];
    if (!given.empty()) {
      if (i > 0 && given[0] == '-') text += minus + given.substr(1);
      else text += (i > 0 ? plus : "") + given;
    } else if (values[i] != 0) {
      text += (values[i] < 0 ? minus : plus) +
              (std::fabs(values[i]) != 1 ? NumberMarkup(std::fabs(values[i])) : "");
    } else {
      continue;
    }
    text += kUnits[i];
    plus = " + ", minus = " - ";
  }
  if (text.empty()) text = "#VEC(0#VEC)";
  // Existing hard spaces and decimal codes are undone first, so that each space and point ends up
  // coded exactly once.
  text = txt::ReplaceAll(text, "& ", " ");
  text = txt::ReplaceAll(text, " ", "& ");
  text = txt::ReplaceAll(text, "&.", ".");
  return txt::ReplaceAll(text, ".", "&.");
}
