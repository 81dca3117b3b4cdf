// Linear systems of two and three equations: the solution drawn first, the
// coefficients built on its denominators so that every right side is whole.
#include "generators/roviv/ecu/linear_systems.h"

#include <cstdlib>

#include "core/generation/problem_context.h"
#include "core/services/line_plane_markup.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/ecu/ecu_routines.h"
#include "generators/roviv/ecu/equation_helpers.h"
#include "platform/random.h"

namespace ecu {

using namespace kit;

std::string LinearRow2(I64 a, I64 b, I64 c) { return LineEquationMarkup(D(a), D(b), D(c), false, "", "", "", true); }

std::string LinearRow3(I64 a, I64 b, I64 c, I64 d) {
  return PlaneEquationMarkup(D(a), D(b), D(c), D(d), false, "", "", "", "", true);
}

void LinearSystems2x2(Solutions solutions) {
  const bool whole = solutions == Solutions::Whole;
  const auto items = DrawAllItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    const I64 xn = DrawWholeOrZero(-12, 12), yn = DrawWholeOrZero(-12, 12);
    const I64 xd = whole ? 1 : DrawWhole(1, 15), yd = whole ? 1 : DrawWhole(1, 15);
    // Each x coefficient is a multiple of xd and each y coefficient a multiple of yd, so a1 / xd *
    // xn is exact. For example, xd=3, a1=6 and xn=2 add 2·2 = 4, which equals 6 · 2/3.
    I64 a1 = DrawWhole(-9, 9) * xd;
    const I64 b1 = DrawWhole(-9, 9) * yd;
    // On DrawAbove(0.8) the first x coefficient becomes the denominator itself.
    if (DrawAbove(0.8)) a1 = xd;
    I64 a2 = DrawWhole(1, 9) * xd;
    const I64 b2 = DrawWhole(-9, 9) * yd;
    if (DrawAbove(0.8)) a2 = xd;
    const I64 c1 = a1 / xd * xn + b1 / yd * yn, c2 = a2 / xd * xn + b2 / yd * yn;
    // With fractional solutions, a candidate whose two coordinates are both whole is dropped.
    if (!whole && xn % xd == 0 && yn % yd == 0) return std::nullopt;
    for (I64 v : {a1, b1, c1, a2, b2, c2})
      if (std::llabs(v) >= 30) return std::nullopt;
    // A zero determinant would leave no single solution.
    if (a1 * b2 - a2 * b1 == 0) return std::nullopt;
    ListItem item;
    // The key holds the four coefficients and not the right sides.
    item.Key = ItemKey({D(a1), D(b1), D(a2), D(b2)});
    item.Given = BracedSystem({LinearRow2(a1, b1, c1), LinearRow2(a2, b2, c2)}, "R");
    item.Answer = markup::Italic("  x = ") + Stacked(xn, xd) + ",   " + markup::Italic("y = ") + Stacked(yn, yd);
    return item;
  });
  WriteList(ListHeading("ResolverSistema"), items, ItalicColumns({5, 35, 65}).Tall(),
            Columns({10, 38, 66}).Separator(""));
}

void LinearSystems3x3(Solutions solutions) {
  const bool whole = solutions == Solutions::Whole;
  const auto items = DrawAllItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    I64 n[3], d[3], k[3][4];
    for (int v = 0; v < 3; ++v) n[v] = DrawWholeOrZero(-10, 10);
    for (int v = 0; v < 3; ++v) d[v] = whole ? 1 : DrawWhole(1, 12);
    for (auto& row : k)
      for (int v = 0; v < 3; ++v) row[v] = DrawWholeOrZero(-9, 9) * d[v];
    if (DrawAbove(0.5)) k[0][0] = d[0];
    if (DrawAbove(0.9)) k[1][0] = d[0];
    if (DrawAbove(0.9)) k[2][0] = d[0];
    int wholeCoordinates = 0;
    // This counts the coordinates whose fraction reduces to a whole number. With fractional
    // solutions at most one may do so, checked once the rows are built.
    for (int v = 0; v < 3; ++v) wholeCoordinates += n[v] % d[v] == 0;
    for (auto& row : k) {
      // Each row needs at least two nonzero coefficients.
      if ((row[0] != 0) + (row[1] != 0) + (row[2] != 0) < 2) return std::nullopt;
      row[3] = 0;
      for (int v = 0; v < 3; ++v) row[3] += row[v] / d[v] * n[v];
    }
    if (!whole && wholeCoordinates >= 2) return std::nullopt;
    // On DrawAbove(0.1), a candidate with no x coefficient of ±1 is dropped.
    if (DrawAbove(0.1) && std::llabs(k[0][0]) != 1 && std::llabs(k[1][0]) != 1 && std::llabs(k[2][0]) != 1)
      return std::nullopt;
    for (const auto& row : k) {
      for (int v = 0; v < 3; ++v)
        if (std::llabs(row[v]) > 25) return std::nullopt;
      // Coefficients are limited to 25 in size and right sides to 50.
      if (std::llabs(row[3]) > 50) return std::nullopt;
    }
    // Cofactor expansion along the first row.
    const I64 det = k[0][0] * (k[1][1] * k[2][2] - k[2][1] * k[1][2]) -
                    k[0][1] * (k[1][0] * k[2][2] - k[2][0] * k[1][2]) +
                    k[0][2] * (k[1][0] * k[2][1] - k[2][0] * k[1][1]);
    if (det == 0) return std::nullopt;
    ListItem item;
    item.Key = ItemKey({D(k[0][0]), D(k[0][1]), D(k[0][2]), D(k[0][3]), D(k[1][0]), D(k[1][1]), D(k[1][2]),
                        D(k[1][3]), D(k[2][0]), D(k[2][1]), D(k[2][2]), D(k[2][3])});
    std::vector<std::string> rows;
    for (const auto& row : k) rows.push_back(LinearRow3(row[0], row[1], row[2], row[3]));
    item.Given = BracedSystem(rows, "R", " ");
    item.Answer = markup::Italic("  x = ") + Stacked(n[0], d[0]) + ",  " + markup::Italic(" y =") + " " +
                  Stacked(n[1], d[1]) + ",  " + markup::Italic(" z = ") + Stacked(n[2], d[2]);
    return item;
  });
  WriteList(ListHeading("ResolverSistema"), items, ColumnSet({5, 35, 65}).Separator("&+I  ").ItemClose("&-I").Tall(),
            Columns({10, 55}).Separator(""));
}

}  // namespace ecu
