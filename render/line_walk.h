// The working state of one LayoutMarkupLine call, shared by the walk and its
// element handlers (the inline codes).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/markup_codes.h"
#include "render/construct_dispatch.h"
#include "render/render_state.h"

struct BoxMetrics {
  double Lead = 0, Width = 0, Above = 0, Axis = 0, Below = 0;
};

struct LineWalk {
  LineWalk(RenderState& s, std::string_view t) : st(s), text(t) {}

  RenderState& st;
  std::string_view text;
  int lineBox = 0;
  double startX = 0, startY = 0;  // the line start, taken in the draw pass
  std::string startFont;
  double currentSize = 0;
  double H = 0, A = 0;  // height of "Hp" and the line axis, in the font in force
  double startAscent = 0, curAscent = 0;
  int sizeClass = 1;
  std::vector<BoxMetrics> boxes;  // entry 0: the line's own text
  int firstCounted = 0;
  double countedBoxWidth = 0;  // Lead + Width of the boxes from firstCounted on
  double runWidth = 0;
  // The constructs left open in the text, once one was found.
  std::optional<UnclosedConstructs> unclosed;

  bool Measuring() const { return st.Measuring(); }
  // H, A and the current ascent from the canvas's font now.
  void TakeFontMetrics();
  // Prints (draw pass) or measures (measure pass) a text at the pen.
  void PrintText(const std::string& s);
  // Puts the pen y so that text in the font now in force shares the baseline
  // of the line's first font.
  void AlignToStartBaseline();
};

// Element handlers of the walk. Each gets the byte position of the element's
// first character and the element as ReadMarkupElement read it, and returns
// the position of its last byte; `endLine` is set by a code that lacks its
// ":" and `softBreak` by "&_".
size_t HandleAmpersand(LineWalk& w, size_t i, const MarkupElement& e, bool& endLine, bool& softBreak);
size_t HandleScript(LineWalk& w, size_t i, const MarkupElement& e);
size_t HandleOrdinary(LineWalk& w, size_t i, const MarkupElement& e);
