// Type 8: the Doppler effect for sound, eight stories by the variant. Speeds
// are magnitudes; each story fixes who approaches whom. One draw, no redraw:
// the sound is at least 310 m/s and the source at most 60 m/s.
#include <string>

#include "core/generation/problem_context.h"
#include "core/services/random_values.h"
#include "core/text/generator_texts.h"
#include "generators/kit/answer_line.h"
#include "generators/kit/numbers.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/kit/sub_kind.h"
#include "generators/zuvovur/vos/vos_routines.h"

namespace vos {

using namespace kit;

// Draws the speeds and emitted frequency, picks the story's text, works the heard frequency into
// the answer line and only then fills the text's placeholders.
void Doppler() {
  // The cast relies on DopplerKind listing the eight stories in the same order as kKeys below.
  const auto kind = static_cast<DopplerKind>(VariantSubKind(8));
  const double vs = RandomInRange(310, 342, 1, true);
  const double fe = RandomInRange(320, 4000, 5, true);
  // Since the sound is at least 310 m/s and the source at most 60 m/s, vs - vF stays at least 250,
  // so no denominator below can reach zero.
  const double vF = RandomInRange(5, 60, 1, true);
  const double vO = RandomInRange(5, 60, 1, true);
  const auto hz = [](double f) { return Figures(f, 4) + " Hz"; };

  static const char* const kKeys[] = {"Dopp_VO_FE>FO",         "Dopp_Ambul_Acerca_Aleja", "Dopp_Sirena_VO_acerca",
                                      "Dopp_2_trenes_Acercan", "Dopp_cochePatrulla",      "Dopp_coche_acerca_FE>VE",
                                      "Dopp_amigo_FE_VF>FO",   "Dopp_Helip_acerca_aleja"};
  std::string statement = GetTextFIS(kKeys[static_cast<int>(kind)]);
  // The source moving toward a still observer, shared by four stories. For example, vs = 340, fe =
  // 1000 and vF = 40 give 340·1000/300 ≈ 1133 Hz.
  const double approachingSource = vs * fe / (vs - vF);
  AnswerLine line(LabelForm::Space, "     ", LineOpening::Spaced);
  switch (kind) {
    case DopplerKind::ObserverApproaches:
    case DopplerKind::SirenObserverApproaches:
      line.Unlabelled(hz((vs + vO) * fe / vs));
      break;
    case DopplerKind::AmbulancePassing:
    case DopplerKind::HelicopterPassing:
      // First while approaching, then while moving away: 340·1000/380 ≈ 894.7 Hz with the same
      // numbers.
      line.Next(hz(approachingSource) + ",").Next(hz(vs * fe / (vs + vF)));
      break;
    case DopplerKind::TrainsApproach:
      // Both move toward each other, so the observer's speed adds above and the source's speed
      // subtracts below.
      line.Unlabelled(hz((vs + vO) * fe / (vs - vF)));
      break;
    case DopplerKind::PatrolCar:
    case DopplerKind::FriendApproaches:
      line.Unlabelled(hz(approachingSource));
      break;
    case DopplerKind::SourceSpeed:
      // The heard frequency is given; the source's speed is asked.
      statement = PlaceholderFiller().Set("FO", Figures(approachingSource, 4) + "& Hz").Apply(statement);
      line.Unlabelled(Number(vF) + " m/s");
      break;
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = PlaceholderFiller()
                          .SetNumber("V", vs, "& m/s")
                          .SetNumber("VO", vO, "& m/s")
                          .SetNumber("VF", vF, "& m/s")
                          .SetNumber("FE", fe, "& Hz")
                          .SetNumberWithArticle("AAN_FE", fe, false, "& Hz")
                          .Apply(statement);
  // The statement is filled before the solution is closed, and the solution ends with a full stop
  // and a line break.
  ctx.ProbSolution = line.Close(".&LF");
}

}  // namespace vos
