// Helpers that every construct drawer uses: keeping the font, laying out inner
// texts in their own boxes, writing the construct's box.
#pragma once

#include <string>
#include <string_view>

#include "render/line_layout.h"
#include "render/render_state.h"

// The font name, size and italic setting on entry, put back on leave.
class KeptFont {
 public:
  explicit KeptFont(platform::Canvas& c) : c_(c), name_(c.FontName()), size_(c.FontSize()), italic_(c.FontItalic()) {}
  void Restore() {
    c_.SetFontName(name_);
    c_.SetFontSize(size_);
    c_.SetFontItalic(italic_);
  }
  double Size() const { return size_; }
  bool Italic() const { return italic_; }

 private:
  platform::Canvas& c_;
  std::string name_;
  double size_;
  bool italic_;
};

// Draw pass: keeps the pen as the construct's drawn position and returns it.
void MarkDrawn(RenderState& st, int box, double& x0, double& y0);

// What every drawer takes on entry: its own box number, the pen where the
// draw pass starts it (0 in the measure pass) and the font to put back.
struct ConstructScope {
  explicit ConstructScope(RenderState& s) : st(s), c(s.canvas), b(s.boxCounter), font(s.canvas) {
    if (st.Drawing()) MarkDrawn(st, b, x0, y0);
  }
  RenderState& st;
  platform::Canvas& c;
  int b;
  double x0 = 0, y0 = 0;
  KeptFont font;
};

// Height of "Hp" in the canvas's current font.
double TextHeightHp(RenderState& st);

// v, raised to `least` when smaller.
inline double AtLeast(double v, double least) { return v < least ? least : v; }

// Measure pass: claims the next box for an inner text, keeps it in the owner's
// slot and lays the text out; returns the measured box.
BoxRecord MeasureInner(RenderState& st, int owner, int slot, std::string_view text);
BoxRecord MeasureInner(RenderState& st, int owner, int slot, const SpacedText& text);

// Draw pass: the measured box of the owner's slot.
BoxRecord MeasuredInner(RenderState& st, int owner, int slot);

// Draw pass: claims the next box and draws the inner text with its reference
// line at (x, y).
void DrawInner(RenderState& st, double x, double y, std::string_view text);
void DrawInner(RenderState& st, double x, double y, const SpacedText& text);

// Measure pass: writes the construct's own box.
void SetBox(RenderState& st, int box, double lead, double width, double above, double axis, double below,
            std::string_view source);

// The script size rule: one level deeper into smaller text. The first level is
// 8/12 of the size, the second 6/8 of that; deeper levels shrink by 6/8 again
// when `keepShrinking`, else stay.
void EnterScript(RenderState& st, bool keepShrinking);

// Cuts a construct of two texts, open + first + sep + "(" + second + close
// (such as "#ATX(" a "#T)(" b "#ATX)"), into its two texts. Each cut counts the
// nesting of its own pair of tags; a missing tag gives the text of the error
// marking (a red "*ERROR*") in place of that text. The texts are views of the
// construct (or of that constant).
void CutTwoTexts(std::string_view construct, std::string_view open, std::string_view sep, std::string_view close,
                 std::string_view& first, std::string_view& second);

// The two harpoons of the equilibrium sign, the upper one pointing right and
// the lower one left, 240 twips long at zoom 1, for text of height H whose
// character cells start at y. Drawn in the text colour with the pen as set.
void DrawEquilibriumHarpoons(platform::Canvas& c, double x, double y, double H, double zoom);
