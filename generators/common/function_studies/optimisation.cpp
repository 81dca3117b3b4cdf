// Optimisation word problems in fifteen kinds. Each draws its optimum first
// and builds the given quantity from it, so the answers are whole numbers.
#include <cmath>

#include "core/generation/problem_context.h"
#include "core/services/number_markup.h"
#include "core/services/polynomial_markup.h"
#include "core/services/random_values.h"
#include "generators/common/function_studies/function_studies.h"
#include "generators/common/function_studies/study_markup.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"

namespace common::function_studies {

namespace {

// Shorthand for RandomInRange from lo to hi with step 1 and the true flag. DrawOptimisation uses
// it for every size, and the given data are then built from those draws.
double R(double lo, double hi) { return RandomInRange(lo, hi, 1, true); }
const std::string kTimes = " \xC3\x97 ";
const std::string kWideTimes = "  \xC3\x97  ";

struct KindText {
  const char* key;
};
// Holds one text key per kind, read at index Kind - 1, so kind 1 takes the first entry and kind 15
// the last. A new kind needs a key here as well as a case in both switches below.
const KindText kKeys[15] = {
    {"Opt_Rect_PerimFIJO_Amax"},
    {"OPt_rect_AreaFIJA_Pmin"},
    {"Opt_Alambre_Cuad_Circu"},
    {"Opt_CajaVMaxHojaCUAD"},
    {"Opt_Cartel_CosteMarcoVer_Hor"},
    {"Opt_VallarConMuroAmax"},
    {"Opt_ConoSuma_h_r_FIJO_Vmax"},
    {"Opt_PrismaBaseCuadrCONTapa_VolFIJO_Amin"},
    {"Opt_PrismaBaseCuadrSINTapa_VolFIJO_Amin"},
    {"Opt_HojaAmin_Atexto_FIJA"},
    {"Opt_RectAmax_InscrTrianIsosc"},
    {"Opt_Trian_PerimFIJO_Amax"},
    {"Opt_RectAmax_InscrParab_Recta"},
    {"Opt_Cilin_VolFijo_CosteBaseLater"},
    {"Opt_Cilin_VolFijo_Amin"},
};

}  // namespace

// Maps a code to a unit. Imperial 1 is yards, 2 and 3 are feet, any other is inches. Metric 1 is
// metres, 2 to 4 are centimetres, any other is millimetres. Code 4 thus gives inches or
// centimetres.
std::string LengthUnit(int code, bool imperial) {
  if (imperial) return code == 1 ? "& yd" : code <= 3 ? "& ft" : "& in";
  return code == 1 ? "& m" : code <= 4 ? "& cm" : "& mm";
}

OptimisationData DrawOptimisation(int kind) {
  OptimisationData d;
  d.Kind = kind;
  // The code is drawn even when the imperial branch draws its own. Kinds 4 and 6 then replace the
  // unit, and only kinds 1, 2, 3, 4, 6 and 12 put it in their text.
  const int code = static_cast<int>(R(1, 6));
  const bool imperial = kit::DrawAbove(0.5);
  d.Unit = LengthUnit(imperial ? static_cast<int>(R(1, 6)) : code, imperial);
  switch (kind) {
    case 1:
    case 2:
    case 12: d.s = R(5, 80); break;
    case 3: d.k = R(2, 80); break;
    case 4:
      d.t = R(1, 20);
      d.Unit = kit::DrawAbove(0.5) ? "& ft" : "& cm";
      break;
    case 5:
      // Costs h and v per metre of horizontal and vertical side, with area k^2 h v, put the
      // cheapest frame at k v by k h. The bounds keep each side at most 24 and the area at most
      // 256. Example h = 3, v = 5, k = 2: area 60, answer 10 by 6.
      kit::RedrawUntil([&] {
        d.h = R(2, 15), d.v = R(2, 15), d.k = R(2, 7);
        return d.h != d.v && std::fabs(d.h - d.v) <= 12 && d.h * d.k <= 24 && d.v * d.k <= 24 &&
               d.h * d.v * d.k * d.k <= 256;
      });
      break;
    case 6:
      d.s = RandomInRange(50, 400, 5, true);
      d.Unit = kit::DrawAbove(0.5) ? "& yd" : "& m";
      break;
    case 7: d.k = R(5, 50); break;
    case 8: d.s = R(4, 21); break;
    case 9: d.s = R(2, 12); break;
    case 10:
      // A printed area of k^2 a b with margins a and b gives the sheet (k + 2) a by (k + 2) b. The
      // bounds cap those sides at 50 and 60 and the printed area at 1000.
      kit::RedrawUntil([&] {
        d.a = R(1, 15), d.b = R(1, 15), d.k = R(2, 7);
        return d.a != d.b && std::fabs(d.a - d.b) <= 12 && (d.k + 2) * d.a <= 50 && (d.k + 2) * d.b <= 60 &&
               d.a * d.b * d.k * d.k <= 1000;
      });
      break;
    case 11:
      kit::RedrawUntil([&] {
        d.h = R(4, 45), d.b = R(4, 45);
        return d.h != d.b;
      });
      break;
    case 13:
      // The line y = 3 a m^2 above y = a x^2 puts the largest rectangle's half width at m and its
      // height at 2 a m^2. The line's height is kept at most 29.
      kit::RedrawUntil([&] {
        d.a = R(1, 4), d.m = R(1, 9);
        return 3 * d.a * d.m * d.m <= 29;
      });
      break;
    case 14:
      // Volume 2 q r^3 / p (times pi), with cost p per lateral and q per base square metre, puts
      // the cheapest cylinder at radius r and height 2 q r / p. The fmod test keeps that height
      // whole, the ratio tests keep the costs within a factor of 3, and the volume stays at most
      // 9999.
      kit::RedrawUntil([&] {
        d.p = R(10, 90), d.q = R(10, 90), d.r = R(2, 12);
        return std::fmod(2 * d.q * d.r, d.p) == 0 && d.p != d.q && d.p / d.q <= 3 && d.q / d.p <= 3 &&
               2 * d.q * d.r * d.r * d.r / d.p <= 9999;
      });
      break;
    // Kind 15 lands here, as does any kind outside 1 to 14. A volume of 2 r^3 (times pi) gives the
    // least area at radius r and height 2 r.
    default: d.r = R(2, 16); break;
  }
  return d;
}

void WriteOptimisation(const OptimisationData& d) {
  const std::string& u = d.Unit;
  kit::PlaceholderFiller fill;
  std::string answer;
  switch (d.Kind) {
    case 1:
      fill.SetNumber("P", 4 * d.s, u);
      answer = Number(d.s) + u + kTimes + Number(d.s) + u;
      break;
    case 2:
      fill.SetNumber("A", d.s * d.s, u + "^2");
      answer = Number(d.s) + u + kTimes + Number(d.s) + u;
      break;
    case 3:
      fill.SetNumber("L", d.k, u);
      answer = markup::Fraction(Number(4 * d.k), "&pi + 4") + u + " (" + T("cuadrado") + "),  " +
               markup::Fraction(Number(d.k) + "&pi", "&pi + 4") + u + " (" + T("circulo") + ")";
      break;
    case 4:
      // A square sheet of side 6 t gives the largest open box when squares of side t are cut from
      // its corners.
      fill.SetNumber("L", 6 * d.t, u);
      answer = Number(d.t) + u;
      break;
    case 5:
      fill.SetNumber("A", d.k * d.k * d.h * d.v, "& m^2").SetNumber("CH", d.h, "& &SM/m").SetNumber("CV", d.v, "& &SM/m");
      answer = Number(d.k * d.v) + " m" + kWideTimes + Number(d.k * d.h) + " m";
      break;
    case 6:
      fill.SetNumber("L", 4 * d.s, u);
      answer = Number(2 * d.s) + u + kWideTimes + Number(d.s) + u;
      break;
    case 7:
      fill.SetNumber("L", 3 * d.k, "& cm");
      answer =
          markup::Italic("r") + " = " + Number(2 * d.k) + " cm,  " + markup::Italic("h") + " = " + Number(d.k) + " cm";
      break;
    case 8:
      fill.SetNumber("V", d.s * d.s * d.s, "& m^3");
      answer = Number(d.s) + " m" + kWideTimes + Number(d.s) + " m" + kWideTimes + Number(d.s) + " m";
      break;
    case 9:
      fill.SetNumber("V", 4 * d.s * d.s * d.s, "& m^3");
      answer = Number(2 * d.s) + " m" + kWideTimes + Number(2 * d.s) + " m" + kWideTimes + Number(d.s) + " m";
      break;
    case 10:
      fill.SetNumber("A", d.k * d.k * d.a * d.b, "& cm^2").SetNumber("ML", d.a, "& cm").SetNumber("MSI", d.b, "& cm");
      answer = Number((d.k + 2) * d.a) + " cm" + kWideTimes + Number((d.k + 2) * d.b) + " cm";
      break;
    case 11:
      fill.SetNumber("B", 2 * d.b, "& cm").SetNumber("H", 2 * d.h, "& cm");
      answer = Number(d.b) + " cm" + kWideTimes + Number(d.h) + " cm";
      break;
    case 12:
      fill.SetNumber("P", 3 * d.s, u);
      answer = Number(d.s) + u + ",  " + Number(d.s) + u + ",  " + Number(d.s) + u;
      break;
    case 13: {
      const double line = 3 * d.a * d.m * d.m;
      fill.Set("P", markup::Italic("y") + "& =& " + PolynomialMarkup(0, 0, d.a, 0, 0, ""))
          .Set("R", markup::Italic("y") + "& =& " + Number(line));
      answer = Number(2 * d.m) + kWideTimes + Number(2 * line / 3);
      break;
    }
    case 14:
      fill.SetNumber("V", 2 * d.q * d.r * d.r * d.r / d.p, "&pi& m^3")
          .SetNumber("CL", d.p, "& &SM/m^2")
          .SetNumber("CB", d.q, "& &SM/m^2");
      answer = markup::Italic("r") + " = " + Number(d.r) + " m,  " + markup::Italic("h") + " = " +
               Number(2 * d.q * d.r / d.p) + " m";
      break;
    default:
      fill.SetNumber("V", 2 * d.r * d.r * d.r, "&pi& m^3");
      answer =
          markup::Italic("r") + " = " + Number(d.r) + " m,  " + markup::Italic("h") + " = " + Number(2 * d.r) + " m";
      break;
  }
  Ctx().ProbStatement = fill.Apply(T(kKeys[d.Kind - 1].key) + (d.Kind == 3 ? "&LF" : ".&LF"));
  Ctx().ProbSolution = "&SP=10:" + answer + ".&LF";
}

// As the variant grows, the kinds run from 1 to 15 in turn, for a non-negative variant.
void OptimisationProblem() { WriteOptimisation(DrawOptimisation(Ctx().ProbVariant % 15 + 1)); }

}  // namespace common::function_studies
