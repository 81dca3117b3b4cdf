// Type 8, a speed given in one unit to be written in the three others, and
// type 12, speed, distance and time of a uniform motion in mixed units.
#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/cin/cin_routines.h"

namespace cin {

using namespace kit;

namespace {

// A speed in m/s written in the four units.
struct SpeedTexts {
  // Each field is the speed already formatted with its unit: km/h = 3.6·v, cm/s = 100·v, m/min =
  // 60·v. For v = 15 m/s that is 54 km/h, 1500 cm/s and 900 m/min.
  explicit SpeedTexts(double v)
      : MetresPerSecond(Number(v) + "& m/s"),
        KilometresPerHour(Number(3.6 * v) + "& km/h"),
        CentimetresPerSecond(Number(100 * v) + "& cm/s"),
        MetresPerMinute(Number(60 * v) + "& m/min") {}
  std::string MetresPerSecond, KilometresPerHour, CentimetresPerSecond, MetresPerMinute;
};

}  // namespace

void SpeedUnits() {
  const double v = RandomInRange(15, 275, 5, true);
  const SpeedTexts s(v);
  const int k = static_cast<int>(RandomInRange(1, 4, 1, true));
  // A row holds the unit given in the statement and the text naming the three asked units. It also
  // points into s for their answers, in the order that text lists them; the pointers stay valid
  // because s lives to the end of the function.
  struct Row {
    const std::string* Given;
    const char* Asked;
    const std::string* Answers[3];
  };
  const Row rows[4] = {
      {&s.MetresPerSecond, "km/h,  cm/s  &and  m/min", {&s.KilometresPerHour, &s.CentimetresPerSecond, &s.MetresPerMinute}},
      {&s.KilometresPerHour, "m/s,  cm/s  &and  m/min", {&s.MetresPerSecond, &s.CentimetresPerSecond, &s.MetresPerMinute}},
      {&s.CentimetresPerSecond, "km/h,  m/s  &and  m/min", {&s.KilometresPerHour, &s.MetresPerSecond, &s.MetresPerMinute}},
      {&s.MetresPerMinute, "km/h,  cm/s  &and  m/s", {&s.KilometresPerHour, &s.CentimetresPerSecond, &s.MetresPerSecond}},
  };
  // Any k outside 1 to 4 falls back to the first row, so the index always lies in 0 to 3.
  const Row& row = rows[(k >= 1 && k <= 4 ? k : 1) - 1];
  const std::string object = GetTextFIS("Lista_moviles");
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .SetCapitalized("UOBJ", object)
                          .Set("OBJ", object)
                          .Set("V", *row.Given)
                          .Set("U", row.Asked)
                          .Apply(GetTextFIS("Unid_veloc_movil"));
  AnswerLine line(LabelForm::FixedSpace, ",      ");
  for (const std::string* answer : row.Answers) line.Unlabelled(*answer);
  ctx.ProbSolution = line.Close();
}

void UniformMotion() {
  double v = 0, t = 0, s = 0;
  // Redraws until the distance s = v·t, in metres with t in seconds, is under 10000 m. For t = 600
  // s, v = 20 m/s gives 12000 m and is redrawn, while 15 m/s gives 9000 m and is kept.
  RedrawUntil([&] {
    v = RandomInRange(15, 275, 5, true);
    t = RandomInRange(30, 660, 30, true);
    if (t == 60) t = 120;
    s = v * t;
    return s < 10000;
  });
  const SpeedTexts speeds(v);
  const std::string object = GetTextFIS("Lista_moviles");
  // k picks both the text in kKeys and the answers: 0 asks for km/h and the distance, 1 for cm/s
  // and m/min unlabelled, 2 for m/s and the time.
  const int k = VariantSubKind(3);
  static const char* const kKeys[] = {"Vel_m/s>km/h_dist", "Dist_tiempo>m/s_m/min", "Vel_km/h>m/s_tiem"};
  AnswerLine line(LabelForm::Space, ",      ");
  if (k == 0) line.Next(speeds.KilometresPerHour).Next(Number(s) + "& m");
  else if (k == 1) line.Unlabelled(speeds.CentimetresPerSecond).Unlabelled(speeds.MetresPerMinute);
  else line.Next(speeds.MetresPerSecond).Next(Number(t) + "& s");
  ProblemContext& ctx = Ctx();
  // Every placeholder is filled whatever k is, and TMIN is the time in minutes.
  ctx.ProbStatement = PlaceholderFiller()
                          .SetCapitalized("UOBJ", object)
                          .Set("OBJ", object)
                          .Set("VMS", speeds.MetresPerSecond)
                          .SetNumber("TMIN", t / 60)
                          .SetNumber("SM", s)
                          .SetNumber("TS", t)
                          .Set("VKMH", speeds.KilometresPerHour)
                          .Apply(GetTextFIS(kKeys[k]));
  ctx.ProbSolution = line.Close();
}

}  // namespace cin
