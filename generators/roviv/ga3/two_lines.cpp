// The relative position of two lines in space: with fixed numbers
// (coincident, parallel, meeting at a point, crossing), or with a parameter in
// the second line, discussed for its special value and for all others. The
// answer is chosen first and the lines are built to make it hold.
#include <cmath>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/line_plane_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/text/generator_texts.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/roviv/ga3/ga3_routines.h"
#include "generators/roviv/ga3/space_lines_common.h"

namespace ga3 {

using namespace kit;

namespace {

Point3 Plus(Point3 a, Point3 b, double f = 1) { return {a.x + f * b.x, a.y + f * b.y, a.z + f * b.z}; }
Point3 Scaled(Point3 a, double f) { return {f * a.x, f * a.y, f * a.z}; }
Point3 Cross(Point3 a, Point3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Point3 DrawBase(double low, double high) { return {Whole(low, high), Whole(low, high), Whole(low, high)}; }
bool Beyond(Point3 p, double limit) {
  return std::fabs(p.x) > limit || std::fabs(p.y) > limit || std::fabs(p.z) > limit;
}
int ZeroComponents(Point3 p) { return (p.x == 0) + (p.y == 0) + (p.z == 0); }

std::string Line(Point3 q, Point3 d, const std::string& name) {
  // The form is drawn 0..3 on each call, so the two lines of one problem may be written
  // differently.
  return Line3DEquationsMarkup(q.x, q.y, q.z, d.x, d.y, d.z, static_cast<int>(Whole(0, 3)), name);
}

// Appended after the solution text to name the meeting point P.
std::string MeetingPoint(Point3 c) {
  return ",  " + markup::Italic("P") + " (" + Number(c.x) + "&,  " + Number(c.y) + "&,  " +
         Number(c.z) + ")";
}

// (var - a) / d as the continuous form writes one coordinate.
std::string Part(const std::string& var, double a, double d) { return LinearBinomialMarkup(1, 1, -a, d, var, -1, true); }

// " - 3", " + 3" or nothing after a variable, with plain blanks.
std::string Shift(double a) {
  if (a > 0) return " - " + Number(a);
  if (a < 0) return " + " + Number(std::fabs(a));
  return "";
}

}  // namespace

void TwoLinesPosition() {
  ProblemContext& ctx = Ctx();
  // k is 1..4: coincident, parallel, meeting, crossing.
  const int k = static_cast<int>(ctx.ProbVariant % 4) + 1;
  Point3 P, u, Q, w;
  RedrawUntil([&] {
    P = DrawBase(-9, 12);
    u = DrawBase(-9, 10);
    for (double* c : {&u.x, &u.y, &u.z})
      if (DrawAbove(0.6)) *c = std::fabs(*c);
    // The parallel and meeting checks below use only the x and y components. With u.x = u.y = 0,
    // their inner redraws could never succeed.
    if (u.x == 0 && u.y == 0) return false;
    double e = NonZero(-3, 3);
    // NonZero gives ±1..±3 and ±1 is doubled, so e is one of ±2, ±3 and w is never ±u.
    if (std::fabs(e) == 1) e *= 2;
    switch (k) {
      case 1:
        // Coincident lines: w is parallel to u and Q is a point of the first line.
        w = Scaled(u, e);
        Q = Plus(P, u, NonZero(-3, 3));
        ctx.ProbSolution = "&SP=10:" + GetTextMAT("Rectas_Coincidentes") + "&LF";
        break;
      case 2:
        w = Scaled(u, e);
        RedrawUntil([&] {
          Q = DrawBase(-9, 12);
          // Q - P is not parallel to u even in the xy projection, so Q is off the first line and
          // the lines are distinct.
          return (Q.x - P.x) * u.y - (Q.y - P.y) * u.x != 0;
        });
        ctx.ProbSolution = "&SP=10:" + GetTextMAT("Rectas_Paralelas") + "&LF";
        break;
      case 3: {
        RedrawUntil([&] {
          w = DrawBase(-9, 10);
          // The directions are not parallel in the xy projection, hence not parallel at all.
          return u.x * w.y - u.y * w.x != 0;
        });
        const Point3 C = DrawBase(-9, 12);
        // P is redrawn here so that both lines pass through C, the answer point.
        P = Plus(C, u, NonZero(-3, 3));
        Q = Plus(C, w, NonZero(-3, 3));
        ctx.ProbSolution = "&SP=10:" + GetTextMAT("Rectas_secantesPto") + MeetingPoint(C) + "&LF";
        break;
      }
      default:
        RedrawUntil([&] {
          w = DrawBase(-9, 10);
          Q = DrawBase(-9, 12);
          // A nonzero triple product (Q - P)·(u × w) means the lines are not coplanar, so they
          // cross.
          return Dot(Plus(Q, P, -1), Cross(u, w)) != 0;
        });
        ctx.ProbSolution = "&SP=10:" + GetTextMAT("Rectas_cruzan") + "&LF";
        break;
    }
    // Only w and Q are bounded. A failure repeats the whole draw, including the solution text.
    return !Beyond(w, 20) && !Beyond(Q, 20);
  });
  const std::string r1 = Line(P, u, markup::Italic("&mu"));
  const std::string r2 = Line(Q, w, markup::Italic("&lambda"));
  ctx.ProbStatement = GetTextMAT("Posic_2Rectas") + ".&LF" + markup::Italic("r") + "_1& :& & " + r1 + ",        " +
                      markup::Italic("r") + "_2& :& & " + r2 + "&LF";
}

void TwoLinesParameter() {
  ProblemContext& ctx = Ctx();
  const std::string letters = "bdhkpq";
  const std::string L = markup::Italic(letters.substr(static_cast<std::size_t>(NonZero(1, 6)) - 1, 1));
  // k is 1..3. Each kind has a special value m of L and one position for all other values.
  const int k = static_cast<int>(ctx.ProbVariant % 3) + 1;
  Point3 P, u, Q, w, meeting;
  double m = 0;
  std::string r2, otherwise, special;
  const std::string x = markup::Italic("x"), y = markup::Italic("y"), z = markup::Italic("z");
  switch (k) {
    case 1:
      RedrawUntil([&] {
        meeting = DrawBase(-9, 12);
        u = DrawBase(-9, 10), w = DrawBase(-9, 10);
        const double t = NonZero(-2, 2), s = NonZero(-2, 2);
        P = Plus(meeting, u, t), Q = Plus(meeting, w, s);
        return u.x * w.y - u.y * w.x != 0 && !Beyond(P, 29) && !Beyond(Q, 29);
      });
      // L replaces Q.z in the z part. With L = m the lines meet at meeting. Any other value shifts
      // r2 along z by some δ, which makes the triple product δ·(u.x·w.y - u.y·w.x), nonzero, so
      // the lines cross.
      m = Q.z;
      r2 = Part(x, Q.x, w.x) + "& =& " + Part(y, Q.y, w.y) + "& =& #COC(" + z + " - " + L + "#N)(" + Number(w.z) +
           "#COC)";
      otherwise = GetTextMAT("Rectas_cruzan");
      special = GetTextMAT("Rectas_secantesPto") + MeetingPoint(meeting);
      break;
    case 2:
      RedrawUntil([&] {
        P = DrawBase(-9, 12), Q = DrawBase(-9, 12);
        u = DrawBase(-9, 10);
        w = Scaled(u, NonZero(-3, 3));
        // L is the z direction of r2. When L = m = w.z, w is parallel to u, and with Q off the
        // first line the lines are distinct. u has at most one zero component, so any other L
        // breaks parallelism.
        return u.x * (Q.y - P.y) - (Q.x - P.x) * u.y != 0 && ZeroComponents(u) < 2 && !Beyond(w, 29);
      });
      m = w.z;
      r2 = Part(x, Q.x, w.x) + "& =& " + Part(y, Q.y, w.y) + "& =& " + markup::Fraction(z + Shift(Q.z), L);
      otherwise = GetTextMAT("Rectas_cruzan");
      special = GetTextMAT("Rectas_Paralelas");
      break;
    default:
      RedrawUntil([&] {
        P = DrawBase(-9, 12);
        u = DrawBase(-9, 10);
        const double t = NonZero(-3, 3), s = NonZero(-3, 3);
        // Q lies on the first line and w is parallel to u, so with L = w.y the lines coincide.
        // Other values keep Q in common and make the directions differ, so the lines meet.
        Q = Plus(P, u, t), w = Scaled(u, s);
        return ZeroComponents(u) < 2 && !Beyond(w, 29) && !Beyond(Q, 29);
      });
      m = w.y;
      r2 = Part(x, Q.x, w.x) + "& =& " + markup::Fraction(y + Shift(Q.y), L) + "& =& " + Part(z, Q.z, w.z);
      otherwise = GetTextMAT("Rectas_secantes");
      special = GetTextMAT("Rectas_Coincidentes");
      break;
  }
  const std::string r1 = Line(P, u, markup::Italic("&lambda"));
  std::string text = GetTextMAT(k == 1 ? "Posic_2Rectas_param_PtoCorte" : "Posic_2Rectas_param");
  // Only the placeholder P is filled, with the parameter's letter.
  text = PlaceholderFiller().Set("P", L).Apply(text);
  ctx.ProbStatement = text + ".&LF&SP=10:" + markup::Italic("r") + "_1 :  " + r1 + ",      " + markup::Italic("r") +
                      "_2 :   " + r2 + "&LF";
  // The first sentence answers every value but m; the second answers the special value m.
  ctx.ProbSolution = "&SP=10:" + L + " &!= " + Number(m) + " &ars " + otherwise + ".&LF&SP=10:" + L + " = " +
                     Number(m) + " &ars " + special + ".&LF";
}

}  // namespace ga3
