// The sub-kind of a problem type: most physics types take it from the
// problem's variant number (consecutive variants of a group run through the
// sub-kinds in turn); a few spread their sub-kinds over the problems of a
// group, simpler ones first.
#pragma once

namespace kit {

// ProbVariant mod count, plus first.
int VariantSubKind(int count, int first = 0);

// The problem's place in its group in per cent: Int(100 × ProbGroupIndex /
// ProbGroupSize); 0 when the group size is 0.
int GroupPosition();

// Sub-kinds spread over a group. Each part is `first` plus ProbVariant mod
// `count`. A problem alone (group size below 2) takes `Alone`; in a group of
// two, the first problem takes `PairFirst` and the second `PairSecond`; in a
// larger group the position (GroupPosition) picks `Thirds[0]` for 0-33,
// `Thirds[1]` for 34-66 and `Thirds[2]` for 67-100; a position beyond 100
// keeps the choice of a problem alone.
struct SubKindPart {
  int First;
  int Count;
};
struct GroupSpread {
  SubKindPart Alone;
  SubKindPart PairFirst;
  SubKindPart PairSecond;
  SubKindPart Thirds[3];
};
int SubKindOverGroup(const GroupSpread& spread);

}  // namespace kit
