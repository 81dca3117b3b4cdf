// Deep nestings of constructs in a long line: the levels laid out before the
// nesting limit share the line's text rather than each holding a copy of
// what it encloses, so that the memory a line takes stays within a few times
// its length.
#include <gtest/gtest.h>

#include "tests/allocation_peak.h"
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

// Measures the line (and draws it, when asked) and returns how many bytes
// that took at its peak. (The recording canvas keeps a record of every piece
// drawn, in room taken beforehand: a line that draws thousands of pieces is
// only measured.)
size_t PeakOfLayingOut(const std::string& line, bool draw = true) {
  RenderFixture f(1e6, 1e6);
  f.canvas.ops.reserve(4096);
  allocation_peak::Restart();
  const size_t before = allocation_peak::Current();
  const BoxRecord box = draw ? f.DrawLine(line) : f.MeasureLine(line);
  EXPECT_GT(box.Width, 0);
  return allocation_peak::Peak() - before;
}

}  // namespace

TEST(NestingMemory, NoLevelOfAMegabyteNestingHoldsACopyOfIt) {
  const struct {
    const char* open;
    const char* close;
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
      // Chemical equations nested in a term, in a cell after the equation,
      // and in a cell that would hold the equation (shown as an error).
      {"#CEQ(1'#NES(", "#NES)'#CEQ)"},
      {"#CEQ(2'a'#A21(", "#A21)#A22(b#A22)#CEQ)"},
      {"#CEQ(2#A21(", "#A21)'a'#A22(b#A22)#CEQ)"},
  };
  for (const auto& k : kinds) {
    const std::string line = "a" + Nesting(k.open, k.close) + "z";
    EXPECT_LT(PeakOfLayingOut(line), 0.25 * line.size()) << k.open;
  }
}

TEST(NestingMemory, ANestingCutAtTheWrongSeparatorTakesAFewTimesItsLength) {
  // Script pairs and arrows share their separator "#T)": nested in turn,
  // their inner texts are cut at the wrong one and hold thousands of
  // constructs left open, each of which has its box.
  const std::string line = "a" + Nesting("#SPB(C#ATX(", "#T)(b#ATX)#T)(b#SPB)") + "z";
  EXPECT_LT(PeakOfLayingOut(line, false), 8 * line.size());
}
