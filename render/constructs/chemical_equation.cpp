// "#CEQ(" R "'" equation "'" cells "#CEQ)": a chemical equation as the head row
// of a table of R rows (1 to 9). Row 1 holds the terms of both sides with "+"
// signs between them and the arrow between the sides; rows 2 to R give a value
// under every term, with a label in the first column, written as the cells
// "#A" r c "(" ... "#A" r c ")" in row order. Rules in the line colour part the
// rows.
#include <algorithm>
#include <optional>
#include <vector>

#include "core/text/text_util.h"
#include "render/construct_args.h"
#include "render/construct_dispatch.h"
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

namespace {

constexpr int kMaxColumns = 9;  // the label column and eight terms

enum class Arrow { None, Right, Left, Equilibrium };

struct Table {
  int rows = 1, columns = 1;
  int lastLeft = 1;  // column of the left side's last term; the arrow follows it
  Arrow arrow = Arrow::None;
  std::vector<std::string> cells;  // row by row, (r, c) at (r - 1) × columns + c - 1
  const std::string& Cell(int r, int c) const { return cells[(r - 1) * columns + c - 1]; }
};

// The terms of one side, split at " + ": all but the last trimmed and padded
// with a space on each side, the last kept as written (with the space that
// stood before the arrow). A last term that followed a " + " gets back the
// space in front of it, which the "+" drawn on its left edge needs.
std::vector<std::string> Terms(const std::string& side) {
  std::vector<std::string> terms = txt::Split(side, " + ");
  if (terms.empty()) terms.push_back("");
  for (size_t i = 0; i + 1 < terms.size(); ++i) terms[i] = " " + txt::Trim(terms[i]) + " ";
  if (terms.size() > 1) terms.back() = " " + terms.back();
  return terms;
}

// Splits the equation at its arrow: the codes are sought in this order, each
// one found replacing the one before.
Arrow SplitAtArrow(const std::string& equation, std::string& left, std::string& right) {
  struct Code {
    const char* text;
    Arrow arrow;
  };
  static constexpr Code kCodes[] = {{"&Q", Arrow::Equilibrium},
                                    {"&ars", Arrow::Right},
                                    {"&als", Arrow::Left},
                                    {"=", Arrow::Right},
                                    {"==", Arrow::Equilibrium}};
  Arrow arrow = Arrow::None;
  left.clear();
  right.clear();
  for (const Code& code : kCodes) {
    const size_t at = equation.find(code.text);
    if (at == std::string::npos) continue;
    arrow = code.arrow;
    left = equation.substr(0, at);
    right = equation.substr(at + std::char_traits<char>::length(code.text));
  }
  return arrow;
}

// The table of the construct; nothing when its row count is not 1 to 9, its
// equation lacks the two apostrophes or it has more than eight terms.
std::optional<Table> ReadTable(std::string_view construct) {
  Table t;
  const char count = construct.size() > 5 ? construct[5] : '\0';
  if (count < '1' || count > '9') return std::nullopt;
  t.rows = count - '0';
  const std::string_view body = construct.substr(6);
  const size_t first = body.find('\'');
  const size_t second = first == std::string::npos ? first : body.find('\'', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const std::string cellText = std::string(body.substr(0, first)) + std::string(body.substr(second + 1));

  std::string left, right;
  t.arrow = SplitAtArrow(txt::Trim(body.substr(first + 1, second - first - 1)), left, right);
  const std::vector<std::string> lefts = Terms(left), rights = Terms(right);
  t.columns = 1 + static_cast<int>(lefts.size() + rights.size());
  if (t.columns > kMaxColumns) return std::nullopt;
  t.lastLeft = 1 + static_cast<int>(lefts.size());

  t.cells.push_back(" ");
  t.cells.insert(t.cells.end(), lefts.begin(), lefts.end());
  t.cells.insert(t.cells.end(), rights.begin(), rights.end());
  // The cells of rows 2 to R follow one another; a missing one shows the red
  // error text in its place.
  std::string_view rest = cellText;
  for (int r = 2; r <= t.rows; ++r)
    for (int c = 1; c <= t.columns; ++c) {
      const std::string open = "#A" + std::to_string(r) + std::to_string(c) + "(";
      const ConstructPart part = FindConstructEnd(rest, open, ClosingTag(open));
      rest = FromChar(rest, (part.found ? txt::Len(part.whole) : part.size) + 1);
      t.cells.push_back(" " + std::string(part.inner) + " ");
    }
  return t;
}

struct Grid {
  std::vector<double> rise, depth, width;
};

Grid Metrics(const std::vector<BoxRecord>& boxes, const Table& t) {
  Grid g{std::vector<double>(t.rows + 1, 0), std::vector<double>(t.rows + 1, 0),
         std::vector<double>(t.columns + 1, 0)};
  for (int r = 1; r <= t.rows; ++r)
    for (int c = 1; c <= t.columns; ++c) {
      const BoxRecord& k = boxes[(r - 1) * t.columns + c - 1];
      g.rise[r] = std::max(g.rise[r], k.Axis + k.Above);
      g.depth[r] = std::max(g.depth[r], k.Below - k.Axis);
      g.width[c] = std::max(g.width[c], k.Lead + k.Width);
    }
  return g;
}

// The sign before the right side's first term, whose cell starts at x with
// its text's top at y.
void DrawArrow(RenderState& st, Arrow arrow, double x, double y, double TH, double pen) {
  platform::Canvas& c = st.canvas;
  const double plus = c.TextWidth("+");
  if (arrow == Arrow::Right || arrow == Arrow::Left) {
    const std::string name = c.FontName();
    c.MoveTo(x - 2 * plus, y);
    c.SetFontName("Symbol");
    c.Print(txt::FromCodePoint(arrow == Arrow::Right ? 174 : 172));
    c.SetFontName(name);
  } else if (arrow == Arrow::Equilibrium) {
    st.SetPenTwips(pen);
    DrawEquilibriumHarpoons(c, x - plus / 2 - c.TextWidth("k"), y, TH, st.Zoom());
    c.SetCurrentY(y);
    c.SetDrawWidth(1);
  }
}

}  // namespace

void DrawChemicalEquation(RenderState& st, std::string_view construct) {
  const std::optional<Table> table = ReadTable(construct);
  if (!table) {
    DrawErrorMarking(st, construct);
    return;
  }
  const Table& t = *table;
  ConstructScope scope(st);
  platform::Canvas& c = scope.c;
  const int b = scope.b;
  const double TH = TextHeightHp(st);
  const double columnGap = 0.67 * TH, rowGap = 0.59 * TH, pen = AtLeast(0.05 * TH, 1);
  const int count = t.rows * t.columns;

  std::vector<BoxRecord> boxes;
  if (st.Measuring())
    for (int i = 1; i <= count; ++i) boxes.push_back(MeasureInner(st, b, i, t.cells[i - 1]));
  else
    for (int i = 1; i <= count; ++i) boxes.push_back(MeasuredInner(st, b, i));
  const Grid g = Metrics(boxes, t);
  double tableWidth = (t.columns - 1) * columnGap;
  for (int col = 1; col <= t.columns; ++col) tableWidth += g.width[col];

  if (st.Measuring()) {
    scope.font.Restore();
    if (t.rows == 1) {
      SetBox(st, b, 0, tableWidth, boxes[0].Above, boxes[0].Axis, boxes[0].Below, construct);
      return;
    }
    double heights = (t.rows - 1) * rowGap;
    for (int r = 1; r <= t.rows; ++r) heights += g.rise[r] + g.depth[r];
    SetBox(st, b, 0, tableWidth, 0, (t.rows - 1) * TH / 2 + 0.7 * TH, heights, construct);
    return;
  }

  double y = scope.y0;
  for (int r = 1; r <= t.rows; ++r) {
    const double axis = y + g.rise[r];
    double x = scope.x0;
    for (int col = 1; col <= t.columns; ++col) {
      const BoxRecord& k = boxes[(r - 1) * t.columns + col - 1];
      const double top = axis - k.Axis;
      if (r == 1 && col > 2 && col != t.lastLeft + 1) {
        c.MoveTo(x + k.Lead - c.TextWidth("+") / 2, top);
        c.Print("+");
      }
      if (r == 1 && col == t.lastLeft + 1) DrawArrow(st, t.arrow, x + k.Lead, top, TH, pen);
      const double left = col == 1 ? x + k.Lead : x + g.width[col] / 2 - k.Width / 2;
      DrawInner(st, left, top, t.Cell(r, col));
      x += g.width[col] + columnGap;
    }
    st.SetPenTwips(pen);
    if (r < t.rows) c.Line(scope.x0, axis + rowGap, scope.x0 + tableWidth, axis + rowGap, st.lineColour);
    c.SetDrawWidth(1);
    y = axis + rowGap;
  }
  scope.font.Restore();
}
