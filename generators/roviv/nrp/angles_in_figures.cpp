// The angle A of a pictured figure from the angles given, and the complement
// and supplement of angles. Angles are held in seconds of arc.
#include "generators/roviv/nrp/angles_in_figures.h"

#include "core/generation/problem_context.h"
#include "core/services/angles.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/kit/placeholder_filler.h"
#include "generators/roviv/nrp/nrp_routines.h"

namespace nrp {

using namespace kit;

namespace {

constexpr double kRight = 324000, kStraight = 648000;

}  // namespace

AngleFigurePicture AngleFigurePictureOf(int form) {
  switch (form) {
    case 1: return {"m_ang_abc180.gif", 46, 23.46};
    case 2: return {"m_ang_abc90.gif", 23, 21.275};
    case 3: return {"m_trian_recsl.gif", 46, 23.46};
    case 4: return {"m_trian_sl.gif", 46, 23.46};
    default: return {"m_pllg_sl.gif", 46, 23.46};
  }
}

AngleFigureProblem AngleFigure(int form, double A, double B, double C) {
  const bool threeAngles = form == 1 || form == 2 || form == 4;
  const AngleFigurePicture picture = AngleFigurePictureOf(form);
  std::string statement = ModuleText(threeAngles ? "Hallar_angulo_A_dados_B_C" : "Hallar_angulo_A_dado_B") +
                          ".&LF&LF&SP=60:" + markup::Picture(picture.Name, picture.WidthMm, -picture.HeightMm) +
                          "&LF";
  statement = PlaceholderFiller().Set("B", WriteAngleDms(B)).Set("C", WriteAngleDms(C)).Apply(statement);
  // The picture hangs from its line and takes no height there: the lines
  // after it leave room for it, so that what follows starts below it.
  statement += "&LF&LF&LF&LF";
  return {statement, "&SP=10:  " + WriteAngleDms(A) + "&LF"};
}

void AnglesInFigures() {
  const int form = Ctx().ProbVariant % 5 + 1;
  double A = 0, B = 0, C = 0;
  switch (form) {
    case 1: A = WholeInRange(6000, 200000); B = WholeInRange(32000, 400000); C = kStraight - A - B; break;
    case 2: A = WholeInRange(6000, 150000); B = WholeInRange(6000, 150000); C = kRight - A - B; break;
    case 3: A = WholeInRange(60000, 190000); B = kRight - A; break;
    case 4: A = WholeInRange(50000, 210000); B = WholeInRange(290000, 430000); C = kStraight - A - B; break;
    default: A = WholeInRange(100000, 300000); B = kStraight - A; break;
  }
  const AngleFigureProblem p = AngleFigure(form, A, B, C);
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = p.Statement;
  ctx.ProbSolution = p.Solution;
}

ListItem ComplementSupplementItem(double A) {
  ListItem item;
  item.Given = WriteAngleDms(A);
  item.Answer = WriteAngleDms(kRight - A) + ",  " + WriteAngleDms(kStraight - A);
  return item;
}

void ComplementarySupplementary() {
  const std::string heading = ListHeading("HallarCompleSuplem");
  // An angle written as an earlier one is drawn again.
  const auto items = DrawDistinctItems(ListItemCount(), [](int, int) -> std::optional<ListItem> {
    return ComplementSupplementItem(WholeInRange(2000, 300000));
  });
  WriteList(heading, items, Columns({5, 29, 53, 76}).AfterItalics().Separator(" ").Closing("&LF"),
            Columns({10, 39, 68}).AfterItalics().Separator(" "));
}

}  // namespace nrp
