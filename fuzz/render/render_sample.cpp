/*
 * Draws one markup sample twice: on a recording screen page at zoom 1 and on a recording sheet of
 * paper of the same size. After each drawing, every recorded drawing operation is checked for
 * coordinates that are not finite. SetUpSampleRendering must run once beforehand, so that an
 * application object and the program folder exist.
 */
#include "fuzz/render/render_sample.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/program_env.h"
#include "render/page_frame.h"
#include "render/render_markup.h"
#include "tests/render/render_fixture.h"

namespace {

void CheckFinite(const RecordingCanvas& canvas) {
  for (const DrawOp& op : canvas.ops)
    if (!std::isfinite(op.x1) || !std::isfinite(op.y1) || !std::isfinite(op.x2) || !std::isfinite(op.y2)) {
      std::fprintf(stderr, "a coordinate that is not a finite number reached the canvas\n");
      std::abort();
    }
}

}  // namespace

void SetUpSampleRendering(const char* argv0) {
  static int argc = 1;
  static char name[] = "ombrix-fuzz";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the process: Qt must not tear it down among the statics.
  static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  (void)app;
  platform::InitProgramFolderFromExecutable(argv0);
}

void RenderSample(std::string_view markup) {
  // Built once and reused for every sample.
  static const RenderEnv env = EnglishRenderEnv();
  const std::string text(markup);
  for (bool paper : {false, true}) {
    RecordingCanvas canvas(11906, 16838, paper);
    const RenderTarget target = paper ? RenderTarget::Paper(canvas) : RenderTarget::Screen(canvas, 1.0);
    PageFrame frame;
    // Paper pages start from 9-point text, screen pages from 12-point text.
    double size = paper ? 9 : 12;
    RenderMarkup(text, size, target, frame, env);
    CheckFinite(canvas);
  }
}
