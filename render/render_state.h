// The state of one render: the box records that both passes of every output
// line share, the depth counters and the colours the codes set.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "render/page_frame.h"
#include "render/render_target.h"

struct RenderEnv;

// The measured box of a line, an inner text or a construct, in twips relative
// to the reference line (the top of the character cells of the text).
struct BoxRecord {
  double Lead = 0;   // room before the content
  double Width = 0;  // advance of the content
  double Above = 0;  // reach above the reference line
  double Axis = 0;   // from the reference line down to the axis
  double Below = 0;  // from the reference line down to the bottom
  // What the box was measured for (SourceKey of its text): the draw pass
  // places a construct by this box only when it was measured for the same text.
  std::string Source;
  double DrawnX = 0;
  double DrawnY = 0;
};

enum class Pass { Measure = 0, Draw = 1 };

// Constructs nested deeper than this draw the error marking instead.
constexpr int kMaxNesting = 40;

struct RenderState {
  RenderState(const RenderTarget& t, const RenderEnv& e, PageFrame& f) : target(t), canvas(t.Canvas), env(e), frame(f) {}

  const RenderTarget& target;
  platform::Canvas& canvas;
  const RenderEnv& env;
  PageFrame& frame;  // the page values of this render

  Pass pass = Pass::Measure;
  int boxCounter = 1;
  int stackDepth = 0;   // fractions, script pairs, arrows with texts
  int scriptDepth = 0;  // smaller texts
  int nesting = 0;      // line layouts in progress (1 = the output line)
  platform::Colour lineColour = 0;
  // How far the pictures hanging from the output line reach below its top
  // (measure pass); the line itself gives them no height.
  double hangBelow = 0;
  // Laying out a line that is not shown (the part of a title block left out),
  // only for the fonts and colours it leaves: the colour codes take effect
  // while measuring, as they would while drawing.
  bool layingOutUnshown = false;

  // Starts a pass over an output line: its box is box 1 and no construct is
  // open; a measure pass has found no hanging picture yet.
  void StartLine(Pass p) {
    pass = p;
    boxCounter = 1;
    stackDepth = scriptDepth = 0;
    if (p == Pass::Measure) hangBelow = 0;
  }

  bool Measuring() const { return pass == Pass::Measure; }
  bool Drawing() const { return pass == Pass::Draw; }

  // Box records grow as they are claimed.
  BoxRecord& Box(int index);
  int ClaimBox() { return ++boxCounter; }
  void SetChild(int box, int slot, int index);
  int Child(int box, int slot) const;

  bool OnScreen() const { return target.ScreenTarget(); }
  double Zoom() const { return target.PageZoom; }
  // Point sizes on this target: on the screen they follow its twips per pixel.
  double ScreenFactor() const;
  // Twips per pixel for pen widths: the printer's own on paper, else the screen's.
  double TwipsPerPixelX() const;
  // A length in twips as a pen width in pixels, at least 1.
  void SetPenTwips(double twips);

  // Pictures already looked up during this render, by name.
  std::map<std::string, std::shared_ptr<platform::Picture>> pictures;

 private:
  std::vector<BoxRecord> boxes_;
  std::vector<std::vector<int>> children_;
};

// The text itself when short; else its first bytes, its length and a hash
// of the whole, so that the boxes of a deep nesting do not each hold a copy of
// a long text.
std::string SourceKey(std::string_view text);

// The name of the font every render starts its text in, and the code that
// takes a text back to it ("&FN=" name ":").
inline constexpr std::string_view kStartFontName = "Times New Roman";
std::string StartFontCode();

// The font every render starts its text in: kStartFontName, upright, not
// bold, black, neither struck through nor underlined (its size is the
// render's).
void SetStartFont(platform::Canvas& c);

// BoxColour: the fill of "&FF" boxes; it carries over from one render to the next.
platform::Colour& BoxColour();
