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
#include "platform/utf8.h"
#include "render/construct_args.h"
#include "render/construct_dispatch.h"
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

namespace {

constexpr int kMaxColumns = 9;  // the label column and eight terms

enum class Arrow { None, Right, Left, Equilibrium };

// The cells are views of the construct's text, laid out with the spaces
// around them that the table gives them.
struct Table {
  int rows = 1, columns = 1;
  int lastLeft = 1;  // column of the left side's last term; the arrow follows it
  Arrow arrow = Arrow::None;
  std::vector<SpacedText> cells;  // row by row, (r, c) at (r - 1) × columns + c - 1
  const SpacedText& Cell(int r, int c) const { return cells[(r - 1) * columns + c - 1]; }
};

// The terms of one side, split at " + ": all but the last trimmed and with a
// space on each side, the last kept as written (with the space that stood
// before the arrow). A last term that followed a " + " gets back the space in
// front of it, which the "+" drawn on its left edge needs.
void AddTerms(std::string_view side, std::vector<SpacedText>& cells) {
  constexpr std::string_view kPlus = " + ";
  size_t from = 0;
  for (size_t at = side.find(kPlus); at != std::string_view::npos; at = side.find(kPlus, from)) {
    cells.push_back({TrimSpaces(side.substr(from, at - from)), true, true});
    from = at + kPlus.size();
  }
  cells.push_back({side.substr(from), from > 0, false});
}

// Splits the equation at its arrow: the codes are sought in this order, each
// one found replacing the one before.
Arrow SplitAtArrow(std::string_view equation, std::string_view& left, std::string_view& right) {
  struct Code {
    std::string_view text;
    Arrow arrow;
  };
  static constexpr Code kCodes[] = {{"&Q", Arrow::Equilibrium},
                                    {"&ars", Arrow::Right},
                                    {"&als", Arrow::Left},
                                    {"=", Arrow::Right},
                                    {"==", Arrow::Equilibrium}};
  Arrow arrow = Arrow::None;
  left = right = {};
  for (const Code& code : kCodes) {
    const size_t at = equation.find(code.text);
    if (at == std::string_view::npos) continue;
    arrow = code.arrow;
    left = equation.substr(0, at);
    right = equation.substr(at + code.text.size());
  }
  return arrow;
}

// The cell text: what stands before the equation and after it, read as one
// text without joining the two.
struct CellText {
  std::string_view head, tail;

  // As std::string_view::find on the joined text.
  size_t find(std::string_view tag, size_t from) const {
    const size_t hs = head.size();
    if (from < hs) {
      const size_t at = head.find(tag, from);
      if (at != std::string_view::npos) return at;
      // A tag that begins in the head and ends in the tail.
      for (size_t s = std::max(from, hs - std::min(hs, tag.size() - 1)); s < hs && !tag.empty(); ++s) {
        const size_t inHead = hs - s;
        if (head.substr(s) == tag.substr(0, inHead) && tail.substr(0, tag.size() - inHead) == tag.substr(inHead))
          return s;
      }
    }
    const size_t at = tail.find(tag, from > hs ? from - hs : 0);
    return at == std::string_view::npos ? at : hs + at;
  }

  // The text without its first n characters.
  CellText Skip(size_t n) const {
    size_t i = 0;
    for (; n > 0 && i < head.size(); --n) platform::DecodeUtf8At(head, i);
    return {head.substr(std::min(i, head.size())), FromChar(tail, n + 1)};
  }
};

// The next cell of rows 2 to R in the cell text, which then loses as many
// characters from its start as the cell took. A cell that is missing, or that
// would hold the equation (its tags on either side of it), shows the red
// error text in its place.
SpacedText NextCell(CellText& rest, std::string_view open) {
  const std::string close = ClosingTag(open);
  const std::optional<ConstructSpan> span = MatchConstruct(rest, open, close);
  ConstructPart part = MissingPart(open, close);
  size_t length = part.size;
  if (span) {
    const size_t hs = rest.head.size(), size = span->End - span->Start;
    if (span->End <= hs) part = FoundPart(rest.head.substr(span->Start, size), open, close);
    else if (span->Start >= hs) part = FoundPart(rest.tail.substr(span->Start - hs, size), open, close);
    if (part.found && span->Start == 0) {
      // At the start of the cell text, as cells are written: the characters
      // it takes are its own.
      rest = hs > 0 ? CellText{rest.head.substr(size), rest.tail} : CellText{{}, rest.tail.substr(size)};
      return {part.inner, true, true};
    }
    length = part.found ? txt::Len(part.whole)
                        : txt::Len(rest.head.substr(span->Start)) + txt::Len(rest.tail.substr(0, span->End - hs));
  }
  rest = rest.Skip(length);
  return {part.inner, true, true};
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

  std::string_view left, right;
  t.arrow = SplitAtArrow(TrimSpaces(body.substr(first + 1, second - first - 1)), left, right);
  t.cells.push_back({" "});
  AddTerms(left, t.cells);
  t.lastLeft = static_cast<int>(t.cells.size());
  AddTerms(right, t.cells);
  t.columns = static_cast<int>(t.cells.size());
  if (t.columns > kMaxColumns) return std::nullopt;

  // The cells of rows 2 to R follow one another; each is sought from as
  // many characters on as the one before took.
  CellText rest{body.substr(0, first), body.substr(second + 1)};
  for (int r = 2; r <= t.rows; ++r)
    for (int c = 1; c <= t.columns; ++c)
      t.cells.push_back(NextCell(rest, "#A" + std::to_string(r) + std::to_string(c) + "("));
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
