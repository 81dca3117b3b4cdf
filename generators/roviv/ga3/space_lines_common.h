// Pieces shared by the plane and line problems of the space module.
#pragma once

#include <string>

namespace ga3 {

struct Point3 {
  double x = 0, y = 0, z = 0;
};

// A whole number in a..b, never 0, and one that may be 0.
double NonZero(double a, double b);
double Whole(double a, double b);

// "&+IA&-I(x,  y,  z)": a named point (or vector name) and its coordinates.
std::string Named3(const std::string& name, Point3 p);

// The kind of a problem spread over its group: a lone problem draws one of
// all the kinds, the two members of a pair the first and the second block,
// larger groups ask the blocks by thirds. A group size below 1 counts as a
// lone problem and the place is kept within the group, so codes from files
// or pasted text always give a kind.
struct GroupKinds {
  int First;      // kinds of a lone problem: First..Last
  int Last;
  int PairSplit;  // the first of a pair asks First..PairSplit, the second the rest
  int ThirdStarts[3];
  int ThirdCounts[3];
};
int KindOverGroup(const GroupKinds& kinds);

}  // namespace ga3
