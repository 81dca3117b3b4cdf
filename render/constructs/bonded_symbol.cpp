// "#UDB(" central upper-bond lower-bond ["#R1(" ["#LP(" left "#LP)"] upper "#R1)"]
// ["#R2(" ["#LP(" left "#LP)"] lower "#R2)"] "#UDB)": one character of a
// structural formula joined by single, double or triple bonds to texts above
// and below it, with optional texts to the upper and lower left. Only the
// central character takes room on the line.
#include <vector>

#include "core/text/text_util.h"
#include "render/construct_args.h"
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

namespace {

// Slots of the texts in the construct's children: 1 upper, 2 lower, 3 upper
// left, 4 lower left, 5 the central character.
constexpr int kCentralSlot = 5;

// Views of the construct.
struct BondedParts {
  std::string_view central;
  char32_t upperBond = 0, lowerBond = 0;
  std::string_view text[5];  // 1 to 4 as the slots
};

// Cuts the part "open" ... "close" off the front of `rest` (where it is
// expected to stand) and returns its inner text.
std::string_view TakePart(std::string_view& rest, const std::string& open, const std::string& close) {
  const ConstructPart part = FindConstructEnd(rest, open, close);
  rest = FromChar(rest, (part.found ? txt::Len(part.whole) : part.size) + 1);
  return part.inner;
}

BondedParts Cut(std::string_view construct) {
  BondedParts p;
  const std::string_view body = CutEnds(construct, 5, 5);
  const std::u32string head = txt::ToU32(txt::Left(body, 3));
  p.central = body.substr(0, body.size() - FromChar(body, 2).size());
  if (head.size() > 1) p.upperBond = head[1];
  if (head.size() > 2) p.lowerBond = head[2];
  std::string_view rest = TrimSpaces(FromChar(body, 4));
  for (int i = 1; i <= 2; ++i) {
    const std::string n = std::to_string(i);
    if (!txt::Contains(rest, "#R" + n + "(")) continue;
    p.text[i] = TakePart(rest, "#R" + n + "(", "#R" + n + ")");
    if (txt::Contains(p.text[i], "#LP(")) p.text[i + 2] = TakePart(p.text[i], "#LP(", "#LP)");
  }
  return p;
}

// Where the strokes of a bond stand, in units of H from the central
// character's left edge; none for a letter that is no bond.
std::vector<double> StrokePositions(char32_t letter) {
  switch (letter) {
    case U'S': return {0.3};
    case U'D': return {0.2, 0.4};
    case U'T': return {0.1, 0.3, 0.5};
    default: return {};
  }
}

double RoundHalfEven(double v) { return static_cast<double>(txt::RoundToLong(v)); }

}  // namespace

void DrawBondedSymbol(RenderState& st, std::string_view construct) {
  ConstructScope scope(st);
  platform::Canvas& c = scope.c;
  const int b = scope.b;
  const double x0 = scope.x0, y0 = scope.y0;
  const double H = TextHeightHp(st);
  const double bond = AtLeast((c.IsPrinter() ? 0.04 : 0.0323) * H, 15);
  const BondedParts p = Cut(construct);

  if (st.Measuring()) {
    const BoxRecord central = MeasureInner(st, b, kCentralSlot, p.central);
    double up = 0, down = 0;
    for (int i = 1; i <= 4; ++i) {
      if (p.text[i].empty()) continue;
      const BoxRecord t = MeasureInner(st, b, i, p.text[i]);
      const bool above = i == 1 || i == 3;
      if (above && 1.5 * H + t.Above > up) up = RoundHalfEven(1.5 * H + t.Above);
      if (!above && 1.5 * H + t.Below > down) down = RoundHalfEven(1.5 * H + t.Below);
    }
    if (central.Above > up) up = RoundHalfEven(central.Above);
    if (central.Below > down) down = RoundHalfEven(central.Below);
    scope.font.Restore();
    SetBox(st, b, central.Lead, central.Width, up, central.Axis, down, construct);
    return;
  }

  const BoxRecord central = MeasuredInner(st, b, kCentralSlot);
  DrawInner(st, x0 + central.Lead, y0, p.central);
  for (int i = 1; i <= 4; ++i) {
    if (p.text[i].empty()) continue;
    const BoxRecord t = MeasuredInner(st, b, i);
    const double y = i % 2 == 1 ? y0 - 1.5 * H : y0 + 1.5 * H;
    const double x = i <= 2 ? x0 + t.Lead : x0 - t.Lead - t.Width;
    DrawInner(st, x, y, p.text[i]);
  }
  st.SetPenTwips(bond);
  if (!p.text[1].empty())
    for (double at : StrokePositions(p.upperBond)) c.Line(x0 + at * H, y0 + 0.05 * H, x0 + at * H, y0 - 0.55 * H);
  if (!p.text[2].empty())
    for (double at : StrokePositions(p.lowerBond)) c.Line(x0 + at * H, y0 + 0.95 * H, x0 + at * H, y0 + 1.55 * H);
  // The pen keeps the bond's width.
  scope.font.Restore();
}
