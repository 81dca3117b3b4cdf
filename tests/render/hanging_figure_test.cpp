// A generated statement whose figure hangs below its line: the text after the
// statement starts below the figure, so the next problem is not printed over it.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/generation/problem_context.h"
#include "generators/registry.h"
#include "generators/roviv/nrp/angles_in_figures.h"
#include "generators/roviv/nrp/nrp_routines.h"
#include "tests/render/render_fixture.h"
#include "tests/test_support.h"

TEST(HangingFigures, TheLineAfterAnAngleFigureStartsBelowIt) {
  testing_support::ResetProgramState();
  PrepareGenerators();
  for (int form = 1; form <= 5; ++form) {
    RenderFixture f;
    const nrp::AngleFigureProblem p = nrp::AngleFigure(form, 100000, 200000, 348000);
    f.Render(p.Statement + "The next line of text.&LF");
    // The figure, or the placeholder drawn where it cannot be read.
    auto figures = f.canvas.Of(DrawOp::Picture);
    if (figures.empty()) figures = f.canvas.Of(DrawOp::Fill);
    ASSERT_EQ(figures.size(), 1u) << form;
    const double figureBottom = std::max(figures[0].y1, figures[0].y2);
    // The last line with text is the one after the statement.
    const auto last = std::find_if(f.lines.rbegin(), f.lines.rend(), [](const OutputLine& l) { return l.Width > 0; });
    ASSERT_NE(last, f.lines.rend());
    EXPECT_GE(last->Y - last->Above, figureBottom) << "form " << form;
  }
  testing_support::ResetProgramState();
}

// Lists of figures that hang below their rows: the text after the list starts
// below the last row of figures.
TEST(HangingFigures, TheLineAfterAListOfFiguresStartsBelowIt) {
  const struct {
    void (*routine)();
    int count;
    int most;
    bool solution;
  } lists[] = {{nrp::MixedNumberFromFigures, 3, 12, false},
               {nrp::MixedNumberFromFigures, 12, 12, false},
               {nrp::RealsOnNumberLine, 11, 11, true}};
  for (const auto& list : lists) {
    const int count = list.count;
    testing_support::ResetProgramState();
    PrepareGenerators();
    ProblemContext& ctx = Ctx();
    ctx.ProbItemCount = count;
    ctx.ProbMaxItems = list.most;
    list.routine();
    RenderFixture f;
    f.Render((list.solution ? ctx.ProbSolution : ctx.ProbStatement) + "The next line of text.&LF");
    auto figures = f.canvas.Of(DrawOp::Picture);
    if (figures.empty()) figures = f.canvas.Of(DrawOp::Fill);
    ASSERT_FALSE(figures.empty());
    double bottom = 0;
    for (const auto& fig : figures) bottom = std::max({bottom, fig.y1, fig.y2});
    const auto last = std::find_if(f.lines.rbegin(), f.lines.rend(), [](const OutputLine& l) { return l.Width > 0; });
    ASSERT_NE(last, f.lines.rend());
    EXPECT_GE(last->Y - last->Above, bottom) << count << " items";
  }
  testing_support::ResetProgramState();
}
