// Type 7: conservation of momentum in collisions, a projectile through a
// block, a man jumping on a cart, an astronaut pushing a satellite,
// explosions, a cannon's recoil and two cars that lock together, and the
// impulse and mean force on a kicked ball; nine sub-kinds by the variant.
#include <cmath>
#include <functional>
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/exact_integers.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/markup.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/redraw.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/tep/tep_routines.h"

namespace tep {

using namespace kit;

namespace {

double Draw(double from, double to, double step) { return RandomInRange(from, to, step, true); }

// Draws until the speed after the event comes out a whole number, for at
// most this many attempts; then the next acceptable draw is taken as it is.
constexpr int kWholeAttempts = 400;

// Runs `attempt` (which draws and reports whether its values are acceptable
// at all) until they are and the whole-number test passes, or until the
// attempts of the preference are used up.
void PreferWhole(const std::function<bool()>& attempt, const std::function<bool()>& whole) {
  int k = 0;
  RedrawUntil([&] {
    ++k;
    if (!attempt()) return false;
    return whole() || k >= kWholeAttempts;
  });
}

const char* const kKeys[] = {"ChocCol_Inelas_M1V1M2V2D>V1D",     "ChocCol_Elas_M1V1M2>V2D",
                             "ChocCol_Proyectil_M1V1M2V2D>V1D",  "ChocCol_Hombre_M1V1M2repos>V1D",
                             "ChocCol_AstroSate_M1M2V2D>V1D",    "ChocCol_Pelota_M1V1V1D_DT>I_F",
                             "ChocCol_RocaExplota_M1M2V1D>V2D",  "ChocCol_Canyon_M1V1D>V2D",
                             "ChocCol_2Coches_M1V1M2V2>MomentVD"};

}  // namespace

void Collisions() {
  const int s = VariantSubKind(9);
  // Speeds are magnitudes, except v1' of sub-kinds 4 and 5 (against the
  // first body's motion); in sub-kind 8 the cars meet head on.
  double m1 = 0, m2 = 0, v1 = 0, v2 = 0, v1d = 0, v2d = 0, dt = 0;
  std::string solution;
  // One body's momentum m1·v passed on to a mass m2: v2' = m1·v / m2, a whole
  // number by preference, with the drawn speed differing from both masses.
  const auto shareMomentum = [&](const std::function<void()>& drawMasses, double& speed, double from, double to,
                                 double step) {
    PreferWhole(
        [&] {
          drawMasses();
          speed = Draw(from, to, step);
          v2d = m1 * speed / m2;
          return true;
        },
        [&] { return IsWhole(v2d) && speed != m1 && speed != m2; });
  };
  switch (static_cast<CollisionKind>(s)) {
    case CollisionKind::HitBodyMovesOn:
      // The hit body may not end slower than the hitting one (they would pass
      // through each other), nor take more kinetic energy than there was:
      // v1' <= v2' <= v1 + v1'.
      PreferWhole(
          [&] {
            m2 = Draw(2, 20, 1);
            m1 = m2 + Draw(3, 20, 1);
            v1d = Draw(3, 40, 1);
            v1 = v1d + Draw(2, 25, 1);
            v2d = (v1 - v1d) * m1 / m2;
            return v1d <= v2d && v2d <= v1 + v1d;
          },
          [&] { return IsWhole(v2d); });
      solution = Number(v1d) + " m/s";
      break;
    case CollisionKind::HittingBodyStops:
      shareMomentum([&] { m1 = Draw(2, 40, 1), m2 = m1 + Draw(3, 40, 1); }, v1, 2, 45, 1);
      solution = Figures(v2d, 3) + " m/s";
      break;
    case CollisionKind::ProjectileThroughBlock:
      RedrawUntil([&] {
        m1 = Draw(110, 600, 5) / 1000;
        v1 = Draw(500, 900, 5);
        m2 = Draw(20, 90, 5) / 10;
        v2 = Draw(10, 60, 1);
        v1d = (m1 * v1 - m2 * v2) / m1;
        // The projectile leaves the block ahead of it.
        return v1d > 10 && v1d > v2;
      });
      solution = Figures(v1d, 3) + " m/s";
      break;
    case CollisionKind::ManJumpsOnCart: {
      m1 = Draw(50, 90, 1);
      v1 = Draw(20, 90, 1) / 10;
      m2 = Draw(6, 30, 1);
      solution = Figures(m1 * v1 / (m2 + m1), 3) + " m/s";
      break;
    }
    case CollisionKind::AstronautPushesSatellite:
      m1 = Draw(70, 120, 1);
      m2 = Draw(200, 2000, 5);
      v2 = Draw(2, 100, 1) / 10;
      v1d = -m2 * v2 / m1;
      solution = Figures(v1d, 3) + " m/s";
      break;
    case CollisionKind::KickedBall: {
      m1 = Draw(420, 445, 1);  // grams
      v1 = Draw(20, 50, 1) / 10;
      v1d = -Draw(8, 20, 1);
      dt = Draw(12, 41, 1) / 100;
      const double force = (v1 - v1d) * (m1 / 1000) / dt;
      Ctx().ProbSolution = "&SP=10: " + QuestionLabel('a', LabelForm::Space) + Figures(force * dt, 3) + " N·s     " +
                           QuestionLabel('b', LabelForm::Space) + Figures(force, 3) + " N.&LF";
      break;
    }
    case CollisionKind::RockExplodes:
      shareMomentum([&] { m1 = Draw(10, 80, 1), m2 = m1 + Draw(10, 80, 1); }, v1d, 2, 45, 1);
      solution = Figures(v2d, 3) + " m/s";
      break;
    case CollisionKind::CannonRecoil:
      shareMomentum([&] { m1 = Draw(3, 20, 1), m2 = Draw(200, 1200, 10); }, v1d, 50, 700, 5);
      solution = Figures(-v2d, 3) + " m/s";
      break;
    case CollisionKind::CarsLockTogether: {
      double v = 0;
      RedrawUntil([&] {
        m1 = Draw(1000, 2000, 10);
        m2 = m1 + Draw(200, 800, 10);
        v1 = Draw(10, 30, 1);
        v2 = Draw(10, 30, 1);
        v = (m1 * v1 - m2 * v2) / (m2 + m1);
        return v >= 0;
      });
      Ctx().ProbSolution = "&SP=10: " + QuestionLabel('a', LabelForm::Space) + Figures(m1 * v1, 4) + " kg·m/s,  " +
                           Figures(-m2 * v2, 4) + " kg·m/s     " + QuestionLabel('b', LabelForm::Space) +
                           Figures(m1 * v1 - m2 * v2, 4) + " kg·m/s     " + QuestionLabel('c', LabelForm::Space) +
                           Figures(v, 3) + " m/s.&LF";
      break;
    }
  }
  ProblemContext& ctx = Ctx();
  if (!solution.empty()) ctx.ProbSolution = AnswerLine().Unlabelled(solution).Close();
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("V1", v1, "& m/s")
                          .SetNumber("V2", v2, "& m/s")
                          .SetNumber("V1D", v1d, "& m/s")
                          .Set("V2D", Figures(v2d, 3) + "& m/s")
                          .SetNumber("ABSV1D", std::abs(v1d), "& m/s")
                          .SetNumber("M1", m1, "& kg")
                          .SetNumber("M2", m2, "& kg")
                          .Set("DT", Figures(dt, 3) + "& s")
                          .SetNumberWithArticle("UAAN_M1", m1, true, "& kg")
                          .SetNumberWithArticle("UAAN_M2", m2, true, "& kg")
                          .SetNumberWithArticle("AAN_M1", m1, false, "& kg")
                          .SetNumberWithArticle("AAN_M2", m2, false, "& kg")
                          .SetNumberWithArticle("UAAN_M12", m1 + m2, true, "& kg")
                          .SetNumber("M12", m1 + m2, "& kg")
                          .SetNumberWithArticle("UAAN_M1G", m1, true, "& g")
                          .SetNumber("M1G", m1, "& g")
                          .Apply(GetTextFIS(kKeys[s]));
}

}  // namespace tep
