// Deep nestings of constructs in a long line: the levels laid out before the
// nesting limit share the line's text rather than each holding a copy of
// what it encloses, so that the memory a line takes stays within a few times
// its length.
#include <gtest/gtest.h>

#include "tests/render/allocation_peak.h"
#include "tests/render/render_fixture.h"

namespace {

constexpr size_t kLineBytes = 1 << 20;

// open × n, "x", close × n, of about kLineBytes.
std::string Nesting(const std::string& open, const std::string& close) {
  const size_t n = kLineBytes / (open.size() + close.size());
  std::string s;
  s.reserve(n * (open.size() + close.size()) + 1);
  for (size_t i = 0; i < n; ++i) s += open;
  s += 'x';
  for (size_t i = 0; i < n; ++i) s += close;
  return s;
}

// Measures the line and returns how many bytes the measuring took at its peak.
size_t PeakOfMeasuring(const std::string& line) {
  RenderFixture f(1e6, 1e6);
  allocation_peak::Restart();
  const size_t before = allocation_peak::Current();
  const BoxRecord box = f.MeasureLine(line);
  EXPECT_GT(box.Width, 0);
  return allocation_peak::Peak() - before;
}

}  // namespace

TEST(NestingMemory, NoLevelOfAMegabyteNestingHoldsACopyOfIt) {
  const struct {
    const char* open;
    const char* close;
    size_t copies = 0;  // of the line that the kind needs
  } kinds[] = {
      {"#NES(", "#NES)"},
      {"#COC(", "#N)(1#COC)"},
      {"#DDL(1#L)(", "#DDL)"},
      {"#POT(", "#PB)(2#POT)"},
      {"#POT(a#PB)(", "#POT)"},
      {"#EXP(", "#EXP)"},
      {"#SQR(", "#SQR)"},
      {"#RAD(#RI(3#RI)", "#RAD)"},
      {"#VEC(", "#VEC)"},
      {"#INT(", "#INT)"},
      {"#UDB(CSS#R1(", "#R1)#UDB)"},
      {"#UDB(CSS#R1(#LP(", "#LP)#R1)#UDB)"},
      {"#A6V(S#R1(", "#R1)#A6V)"},
      {"#RWS(L#RW1(", "#RW1)#RWS)"},
      {"#TST(", "#TS)(#ST1(a#ST1)#TST)"},
      {"#TST(a#TS)(#ST1(", "#ST1)#TST)"},
      {"#SPB(C", "#T)(b#SPB)"},
      {"#ATX(", "#T)(b#ATX)"},
      // A chemical equation copies its terms to put blanks around them: one
      // copy, whatever nests inside.
      {"#CEQ(1'#NES(", "#NES)'#CEQ)", 1},
  };
  for (const auto& k : kinds) {
    const std::string line = "a" + Nesting(k.open, k.close) + "z";
    EXPECT_LT(PeakOfMeasuring(line), (k.copies + 0.25) * line.size()) << k.open;
  }
}

TEST(NestingMemory, ANestingCutAtTheWrongSeparatorTakesAFewTimesItsLength) {
  // Script pairs and arrows share their separator "#T)": nested in turn,
  // their inner texts are cut at the wrong one and hold thousands of
  // constructs left open, each of which has its box.
  const std::string line = "a" + Nesting("#SPB(C#ATX(", "#T)(b#ATX)#T)(b#SPB)") + "z";
  EXPECT_LT(PeakOfMeasuring(line), 8 * line.size());
}
