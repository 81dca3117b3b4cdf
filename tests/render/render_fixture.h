// A renderer set up on the recording canvas: a screen page (or a sheet of
// paper) of A4 at zoom 1, 12-point Times New Roman, the English notation.
#pragma once

#include <string>

#include "render/line_layout.h"
#include "render/page_frame.h"
#include "render/render_env.h"
#include "render/render_markup.h"
#include "render/render_state.h"
#include "tests/render/recording_canvas.h"

// The English notation and window words that tests and fuzzing render with.
inline RenderEnv EnglishRenderEnv() {
  RenderEnv env;
  SetNotationDefaults(env.Notation);
  env.SineNameText = "sin";
  env.AndWordText = "and";
  return env;
}

struct RenderFixture {
  // `paper`: the canvas is the printer rather than the screen.
  RenderFixture(double width = 11906, double height = 16838, bool paper = false)
      : canvas(width, height, paper),
        target(paper ? RenderTarget::Paper(canvas) : RenderTarget::Screen(canvas, 1.0)),
        env(EnglishRenderEnv()),
        st(target, env, frame) {
    frame.PageWidth = width;
    frame.PageHeight = height;
    canvas.SetFontSize(12);
  }

  // Measures one line and returns its box (box 1).
  BoxRecord MeasureLine(const std::string& text, std::string* fitted = nullptr) {
    st.pass = Pass::Measure;
    st.boxCounter = 1;
    LayoutMarkupLine(st, text, fitted);
    return st.Box(1);
  }
  // Measures, then draws the line at (x, y); the recording holds the drawing.
  BoxRecord DrawLine(const std::string& text, double x = 1000, double y = 1000) {
    const platform::FontState font = canvas.Font();
    const BoxRecord box = MeasureLine(text);
    canvas.SetFont(font);
    canvas.ops.clear();
    st.pass = Pass::Draw;
    st.boxCounter = 1;
    canvas.MoveTo(x, y);
    LayoutMarkupLine(st, text, nullptr);
    return box;
  }
  // Renders a whole text on the canvas as the screen target at 100 %; the
  // page it leaves goes to `result`.
  void Render(const std::string& text, double fontSize = 12) {
    RenderMarkup(text, fontSize, RenderTarget::Screen(canvas, 1.0), result, env, &lines);
  }

  RecordingCanvas canvas;
  RenderTarget target;
  RenderEnv env;
  PageFrame frame;   // the line layout's page values
  PageFrame result;  // what Render left
  RenderState st;
  std::vector<OutputLine> lines;
};
