// Type 7, conservation of momentum: collisions, recoil, explosions and the
// impulse of a kick. Four kinds look for whole-number speeds and give up the
// search at their 400th attempt; two redraw until the motion makes sense.
#include <cmath>
#include <functional>

#include "core/services/real_fractions.h"
#include "core/services/wording.h"
#include "generators/common/earlier/physics_values.h"
#include "generators/earlier/zuvovur/tep/tep_routines.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/lettered_questions.h"
#include "generators/kit/numbers.h"
#include "generators/kit/redraw.h"

namespace earlier::tep {

using kit::AnswerLine;
using kit::LabelForm;
using kit::LineOpening;

namespace {

// Art gives the article for the start of a sentence and art gives the lower-case one, each picked
// by ArticleForNumber for the number that follows.
std::string Art(double x) { return ArticleForNumber(x, true); }
std::string art(double x) { return ArticleForNumber(x, false); }

// Draws until the attempt is acceptable; the 400th attempt is taken as it is.
void SearchWhole(const std::function<bool()>& attempt) {
  // Runs up to 399 attempts and returns at the first accepted one. Otherwise, one more attempt
  // runs and its values stand whether or not they pass.
  for (int n = 1; n < 400; ++n)
    if (attempt()) return;
  attempt();
}

// The test is exact, so a quotient that lands just off a whole number through floating-point error
// counts as not whole and forces another draw.
bool Whole(double x) { return FractionalPart(x) == 0; }

}  // namespace

void Collisions() {
  ProblemContext& ctx = Ctx();
  // Selects one of nine sub-kinds. Cases 1 and 6 share code.
  switch (VariantMod(9)) {
    case 0: {
      double m = 0, big = 0, v = 0, u = 0, w = 0;
      SearchWhole([&] {
        m = Draw(2, 20, 1);
        big = m + Draw(3, 20, 1);
        v = Draw(3, 40, 1);
        u = v + Draw(2, 25, 1);
        // From big·u = big·v + m·w. For example, m = 4, big = 10, u = 12 and v = 8 give w = 10.
        // The statement gives w and asks back for v.
        w = (u - v) * big / m;
        return Whole(w);
      });
      ctx.ProbStatement =
          Art(big) + kit::Number(big) + "& kg mass moving at " + kit::Number(u) + "& m/s collides with a stationary " +
          kit::Number(m) + "& kg mass. After the collision, both the " + kit::Number(big) + "& kg and the " +
          kit::Number(m) + "& kg mass move off in the same direction. Calculate the speed of the " + kit::Number(big) +
          "& kg mass if the " + kit::Number(m) + "& kg mass is moving at " + kit::Figures(w, 3) + "& m/s.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Number(v) + " m/s").Close();
      break;
    }
    case 1:
    case 6: {
      // Case 6 is told apart from case 1 by calling VariantMod(9) again, which presumes it repeats
      // the value the switch used.
      const bool blast = VariantMod(9) == 6;
      double m1 = 0, m2 = 0, u1 = 0, u2 = 0;
      SearchWhole([&] {
        m1 = blast ? Draw(10, 80, 1) : Draw(2, 40, 1);
        m2 = m1 + (blast ? Draw(10, 80, 1) : Draw(3, 40, 1));
        u1 = Draw(2, 45, 1);
        u2 = m1 * u1 / m2;
        // With all momentum passed on, u2 = m1·u1/m2; for example, 10 kg at 5 m/s onto 25 kg gives
        // 2 m/s. For a blast, the same magnitude is the other piece's speed. Masses equal to the
        // speed are redrawn.
        return Whole(u2) && m1 != u1 && m2 != u1;
      });
      if (blast)
        ctx.ProbStatement = Art(m1 + m2) + kit::Number(m1 + m2) +
                            "& kg rock is blasted into pieces. One piece is moving at " + kit::Number(u1) +
                            "& m/s and has a mass of " + kit::Number(m1) +
                            "& kg. Find the speed of the other piece.&LF";
      else
        ctx.ProbStatement = "In a collision, " + art(m1) + kit::Number(m1) + "& kg mass moving at " + kit::Number(u1) +
                            "& m/s transfers all of its momentum to " + art(m2) + kit::Number(m2) +
                            "& kg mass. Find the velocity of the " + kit::Number(m2) +
                            "& kg mass after the collision.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(u2, 3) + " m/s").Close();
      break;
    }
    case 2: {
      double mp = 0, vp = 0, block = 0, v = 0, exit = 0;
      kit::RedrawUntil([&] {
        mp = Draw(110, 600, 5) / 1000;
        vp = Draw(500, 900, 5);
        block = Draw(20, 90, 5) / 10;
        v = Draw(10, 60, 1);
        // From mp·vp = mp·exit + block·v, with the projectile mass drawn in grams and turned into
        // kilograms. For example, 0.2 kg at 600 m/s and a 5 kg block at 10 m/s give exit = 350
        // m/s. Draws at 10 m/s or less are redrawn.
        exit = (mp * vp - block * v) / mp;
        return exit > 10;
      });
      ctx.ProbStatement =
          Art(mp) + kit::Figures(mp, 3) + "& kg projectile is fired with a velocity of " + kit::Number(vp) +
          "& m/s at " + art(block) + kit::Number(block) + "& kg wooden block that rests on a frictionless table. " +
          "The speed of the block immediately after the projectile passes through it is " + kit::Number(v) +
          "& m/s. Calculate the speed with which the projectile exits from the block.&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(exit, 3) + " m/s").Close();
      break;
    }
    case 3: {
      const double m = Draw(50, 90, 1), v = Draw(20, 90, 1) / 10, sled = Draw(6, 30, 1);
      ctx.ProbStatement = Art(m) + kit::Figures(m, 3) + "& kg man, running horizontally at " + kit::Number(v) +
                          "& m/s, jumps onto " + art(sled) + kit::Number(sled) +
                          "& kg sled that rests on a frictionless table. " +
                          "Calculate the speed of the sled and man just after the collision.&LF";
      // The man and sled move together, so the speed is m·v/(m + sled).
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(m * v / (sled + m), 3) + " m/s").Close();
      break;
    }
    case 4: {
      const double ma = Draw(70, 120, 1), ms = Draw(200, 2000, 5), vs = Draw(2, 100, 1) / 10;
      ctx.ProbStatement = Art(ma) + kit::Figures(ma, 3) + "& kg astronaut tries to push on " + art(ms) +
                          kit::Number(ms) + "& kg satellite. The astronaut gives the satellite a speed of " +
                          kit::Number(vs) + "& m/s. How fast is the astronaut moving?&LF";
      // The total momentum stays zero, so the astronaut moves opposite the satellite, and the sign
      // prints negative.
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(-ms * vs / ma, 3) + " m/s").Close();
      break;
    }
    case 5: {
      const double m = Draw(420, 445, 1), u = Draw(20, 50, 1) / 10, w = Draw(8, 20, 1), t = Draw(12, 41, 1) / 100;
      // The ball's velocity reverses, so the change is u + w, with the mass converted from grams.
      // For example, 430 g, u = 3, w = 10 and t = 0.2 give an impulse of 5.59 N·s and f = 27.95 N.
      // The impulse line prints f·t, which is that same change.
      const double f = (u - (-w)) * (m / 1000) / t;
      ctx.ProbStatement = Art(m) + kit::Number(m) + "& g soccer ball is rolling on the ground at " + kit::Number(u) +
                          "& m/s. A soccer player kicks the ball, giving it a velocity of " + kit::Number(w) +
                          "& m/s." +
                          kit::LetteredQuestions("&LF     ", " ")
                              .Ask("Find the impulse given to the ball by the player.")
                              .Ask("If the player's foot was in contact with the ball for " + kit::Figures(t, 3) +
                                   "& s, what force did the player put on the ball?")
                              .Close();
      ctx.ProbSolution = AnswerLine(LabelForm::Space, "     ", LineOpening::Spaced)
                             .Next(kit::Figures(f * t, 3) + " N·s")
                             .Next(kit::Figures(f, 3) + " N")
                             .Close();
      break;
    }
    case 7: {
      double mb = 0, cannon = 0, vb = 0, v = 0;
      SearchWhole([&] {
        mb = Draw(3, 20, 1);
        cannon = Draw(200, 1200, 10);
        vb = Draw(50, 700, 5);
        v = mb * vb / cannon;
        // The recoil speed, mb·vb/cannon, is printed negative to show its direction is opposite
        // the ball's.
        return Whole(v) && mb != vb && cannon != vb;
      });
      ctx.ProbStatement = Art(cannon) + kit::Number(cannon) +
                          "& kg cannon that rests on a frictionless surface fires " + art(mb) + kit::Number(mb) +
                          "& kg cannonball at " + kit::Number(vb) +
                          "& m/s. With what velocity does the cannon recoil?&LF";
      ctx.ProbSolution = AnswerLine().Unlabelled(kit::Figures(-v, 3) + " m/s").Close();
      break;
    }
    default: {
      double m1 = 0, m2 = 0, u1 = 0, u2 = 0, vf = 0;
      kit::RedrawUntil([&] {
        m1 = Draw(1000, 2000, 10);
        m2 = m1 + Draw(200, 800, 10);
        u1 = Draw(10, 30, 1);
        u2 = Draw(10, 30, 1);
        vf = (m1 * u1 - m2 * u2) / (m2 + m1);
        // The second car is heavier and moves toward the first, so its momentum is negative.
        // Redrawing until vf ≥ 0 keeps the joined cars moving the first car's way. For example,
        // 1500 kg at 20 and 1700 kg at 10 give vf ≈ 4.06 m/s.
        return vf >= 0;
      });
      ctx.ProbStatement = Art(m1) + kit::Figures(m1, 3) + "& kg car travels at a constant speed of " + kit::Number(u1) +
                          "& m/s. Other car has a mass of " + kit::Number(m2) +
                          "& kg and travels toward the first car at " + kit::Number(u2) + "& m/s." +
                          kit::LetteredQuestions("&LF     ", " ")
                              .Ask("Find the momentum of each car.")
                              .Ask("Find the total momentum of both cars.")
                              .Ask(
                                  "The two cars stick together after the collision. At what speed will they travel "
                                  "after the collision?")
                              .Close();
      ctx.ProbSolution = AnswerLine(LabelForm::Space, "     ", LineOpening::Spaced)
                             .Next(kit::Figures(m1 * u1, 4) + " kg·m/s,  " + kit::Figures(-m2 * u2, 4) + " kg·m/s")
                             .Next(kit::Figures(m1 * u1 - m2 * u2, 4) + " kg·m/s")
                             .Next(kit::Figures(vf, 3) + " m/s")
                             .Close();
      break;
    }
  }
}

}  // namespace earlier::tep
