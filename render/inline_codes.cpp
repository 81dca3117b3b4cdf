// The elements of a markup line that are no constructs: "&" codes, one-character
// scripts and ordinary characters, in both passes.
#include <string>
#include <string_view>

#include "core/text/text_util.h"
#include "render/construct_args.h"
#include "render/constructs/construct_kit.h"
#include "render/line_walk.h"
#include "render/markup_tables.h"
#include "render/render_env.h"

namespace {

// Replaces a written "-" in HandleOrdinary and a minus sign in PowerOfTen, so both print the same
// dash.
constexpr const char* kEnDash = "\xE2\x80\x93";  // U+2013

// Sane ranges of the numbers written in codes.
constexpr double kMinFontPoints = 1, kMaxFontPoints = 144;
constexpr double kMaxBoxMillimetres = 2000;

// True only for one-byte digits and the listed punctuation, which HandleOrdinary sets upright
// inside italic text. A multi-byte UTF-8 character is never upright.
bool Upright(std::string_view c) {
  if (c.size() != 1) return false;
  const char ch = c[0];
  if (ch >= '0' && ch <= '9') return true;
  switch (ch) {  // a switch rather than a search: it is asked for every character
    case '.': case ',': case ':': case ';': case '(': case ')': case '[': case ']': case '|': case '{': case '}':
    case '/': return true;
    default: return false;
  }
}

// "&FS=" size ":"
void FontSizeCode(LineWalk& w, std::string_view arg) {
  RenderState& st = w.st;
  // An argument of 300 is clamped to 144. The size is then scaled by screen factor and zoom, so at
  // zoom 2 a 12 point code sets 24 times the screen factor.
  const double v = Clamp(ReadMarkupNumber(arg), kMinFontPoints, kMaxFontPoints);
  st.canvas.SetFontSize(v * st.ScreenFactor() * st.Zoom());
  // Later scripts, exponents and constructs restore this size, so it must follow every size
  // change.
  w.currentSize = st.canvas.FontSize();
  w.TakeFontMetrics();
  // Keeps the new font on the baseline of the line's first font rather than on the old pen y.
  w.AlignToStartBaseline();
}

// "&FF=REC," width "," height ":": a filled box at the pen, in the draw pass.
void FilledBoxCode(LineWalk& w, std::string_view arg) {
  platform::Canvas& c = w.st.canvas;
  std::string name;
  double wmm = 0, hmm = 0;
  // Only "REC" draws. Any other name, or an unparsed one, leaves the canvas untouched.
  ParseNameArgs(arg, name, wmm, hmm);
  if (name != "REC") return;
  // A negative width reaches left of the pen, a negative height up (the bars of a chart).
  wmm = Clamp(wmm, -kMaxBoxMillimetres, kMaxBoxMillimetres);
  hmm = Clamp(hmm, -kMaxBoxMillimetres, kMaxBoxMillimetres);
  const double keepX = c.CurrentX(), keepY = c.CurrentY();
  double x = keepX, y = keepY;
  const double zoom = w.st.Zoom();
  // Millimetres to twips (1440 per inch): 10 mm at zoom 1 gives about 567 twips.
  double width = wmm / 25.4 * 1440 * zoom, height = hmm / 25.4 * 1440 * zoom;
  // A zero size spans the whole canvas on that axis from its edge, so a height of 0 fills a
  // full-height band.
  if (wmm == 0) {
    x = 0;
    width = c.Width();
  }
  if (hmm == 0) {
    y = 0;
    height = c.Height();
  }
  c.FillBox(x, y, x + width, y + height, BoxColour());
  // The box takes no width: the pen returns to where it was.
  c.MoveTo(keepX, keepY);
}

// "&SP=" percent ":": the pen to a share of the width between the margins.
void TabCode(LineWalk& w, std::string_view arg) {
  RenderState& st = w.st;
  const double p = Clamp(ReadMarkupNumber(arg), 0, 100);
  const PageMargins& m = st.frame.Margins;
  // With 50, a page 12000 wide and margins of 1000, the target is 5000 past startX. startX is only
  // taken in the draw pass, so in the measure pass it stays 0.
  const double target = p / 100.0 * (st.frame.PageWidth - m.MarginLeft - m.MarginRight) + w.startX;
  if (st.Drawing()) st.canvas.SetCurrentX(target);
  else w.runWidth = target;
  // The pen jumps to an absolute place, so widths counted before the tab no longer add to the
  // line's width.
  w.firstCounted = static_cast<int>(w.boxes.size());
  w.countedBoxWidth = 0;
}

void SymbolCode(LineWalk& w, const SymbolEntry& e) {
  platform::Canvas& c = w.st.canvas;
  c.SetFontName(e.MtExtra ? "MT Extra" : "Symbol");
  const std::string ch = txt::FromCodePoint(e.Character);
  if (w.st.Drawing()) {
    const double symbolAscent = c.Ascent();
    const double keepY = c.CurrentY();
    // Moves the pen down by the difference in ascents, so the symbol's baseline meets that of the
    // font in force.
    c.SetCurrentY(keepY + (w.curAscent - symbolAscent));
    c.Print(ch);
    c.SetCurrentY(keepY);
  } else {
    w.runWidth += c.TextWidth(ch);
  }
  // Returns to the line's first font, not to the font the symbol replaced.
  c.SetFontName(w.startFont);
}

// "&=", "&#", "&Q": signs drawn with strokes.
void DrawnSign(LineWalk& w, char which) {
  platform::Canvas& c = w.st.canvas;
  // "&Q" takes the width of four spaces, the other signs three. Measure and draw use the same
  // room, so the passes agree.
  const std::string room = which == 'Q' ? "    " : "   ";
  if (w.st.Measuring()) {
    w.runWidth += c.TextWidth(room);
    return;
  }
  const double x = c.CurrentX(), y = c.CurrentY(), z = w.st.Zoom(), H = w.H;
  w.st.SetPenTwips(0.05 * H);
  if (which == '=') {
    // Strokes run from 20 to 150 twips, times zoom, right of the pen, at fixed fractions of H
    // below the pen y.
    for (double f : {0.351, 0.588}) c.Line(x + 20 * z, y + f * H, x + 150 * z, y + f * H);
  } else if (which == '#') {
    for (double f : {0.3, 0.48, 0.66}) c.Line(x + 20 * z, y + f * H, x + 150 * z, y + f * H);
  } else {
    DrawEquilibriumHarpoons(c, x, y, H, z);
  }
  c.MoveTo(x + c.TextWidth(room), y);
}

// "&E" + optional sign + digits: the power of ten of scientific notation.
// `run` is what follows the "&E".
void PowerOfTen(LineWalk& w, std::string_view run) {
  std::string exponent;
  if (!run.empty() && (run[0] == '+' || run[0] == '-')) {
    // A "+" is dropped; a "-" prints as the dash. For "&E-3" the sign is followed by "–3".
    if (run[0] == '-') exponent = kEnDash;
    run.remove_prefix(1);
  }
  exponent += run;
  platform::Canvas& c = w.st.canvas;
  const bool italic = c.FontItalic();
  c.SetFontItalic(false);
  w.PrintText(w.st.env.Notation.SciNotationSign);
  // The exponent is printed at two thirds of the current size, then the size is restored.
  c.SetFontSize(w.currentSize * 8 / 12);
  w.PrintText(exponent);
  c.SetFontSize(w.currentSize);
  c.SetFontItalic(italic);
}

// A code with an argument ("&FS=" ... ":" and the like).
void ApplyArgumentCode(LineWalk& w, ArgumentCode code, std::string_view arg) {
  RenderState& st = w.st;
  platform::Canvas& c = st.canvas;
  switch (code) {
    case ArgumentCode::FontSize: FontSizeCode(w, arg); break;
    case ArgumentCode::FontName:
      c.SetFontName(std::string(arg));
      w.TakeFontMetrics();
      w.AlignToStartBaseline();
      break;
    case ArgumentCode::ForeColour:
      // Colours change only when something is drawn or laid out unshown; the measure pass ignores
      // them.
      if (st.Drawing() || st.layingOutUnshown) c.SetForeColor(ParseColour(arg));
      break;
    case ArgumentCode::BoxColour:
      if (st.Drawing() || st.layingOutUnshown) BoxColour() = ParseColour(arg);
      break;
    case ArgumentCode::LineColour: st.lineColour = ParseColour(arg); break;
    case ArgumentCode::FilledBox:
      // A filled box takes no room, so the measure pass skips it entirely.
      if (st.Drawing()) FilledBoxCode(w, arg);
      break;
    case ArgumentCode::Tab: TabCode(w, arg); break;
  }
}

}  // namespace

void LineWalk::TakeFontMetrics() {
  H = st.canvas.TextHeight("Hp");
  // The axis is fixed at this share of H, so constructs aligned on the axis follow the font
  // height.
  A = 0.574 * H;
  curAscent = st.canvas.Ascent();
}

void LineWalk::PrintText(const std::string& s) {
  if (st.Drawing()) st.canvas.Print(s);
  else runWidth += st.canvas.TextWidth(s);
}

void LineWalk::AlignToStartBaseline() { st.canvas.SetCurrentY(startY + startAscent - curAscent); }

// Every branch returns e.last, so the walk resumes after the whole code.
size_t HandleAmpersand(LineWalk& w, size_t i, const MarkupElement& e, bool& endLine, bool& softBreak) {
  const std::string_view t = w.text;
  platform::Canvas& c = w.st.canvas;
  switch (e.kind) {
    case MarkupElement::Style: {
      // "&+" turns a style on and any other second byte turns it off. A letter other than I, B or
      // U sets strikethrough.
      const bool on = t[i + 1] == '+';
      switch (t[i + 2]) {
        case 'I': c.SetFontItalic(on); break;
        case 'B': c.SetFontBold(on); break;
        case 'U': c.SetFontUnderline(on); break;
        default: c.SetFontStrikethru(on); break;
      }
      break;
    }
    case MarkupElement::Argument: ApplyArgumentCode(w, e.code, e.argument); break;
    case MarkupElement::LineEnd: endLine = true; break;
    case MarkupElement::Symbol: SymbolCode(w, *e.symbol); break;
    // Passes the bytes from after "&E" through e.last inclusive.
    case MarkupElement::PowerOfTen: PowerOfTen(w, t.substr(i + 2, e.last + 1 - (i + 2))); break;
    case MarkupElement::AmpersandPair:
      switch (t[i + 1]) {
        case ' ': w.PrintText(" "); break;
        case '&': w.PrintText("&"); break;
        case '_':
          // The break point lets WalkElements end the line here. The hyphen is always measured but
          // drawn only when the code ends the text, meaning the line was broken at it.
          softBreak = true;
          if (w.st.Measuring()) w.runWidth += c.TextWidth("-");
          else if (i + 2 == t.size()) c.Print("-");
          break;
        default: DrawnSign(w, t[i + 1]); break;  // "&Q", "&=", "&#"
      }
      break;
    default: break;  // the "&" alone is dropped
  }
  return e.last;
}

size_t HandleScript(LineWalk& w, size_t i, const MarkupElement& e) {
  const std::string_view t = w.text;
  const char sign = t[i];
  // At the very end of the text the sign takes itself as its character.
  const std::string ch(e.last == i ? t.substr(i, 1) : t.substr(i + 1, e.last - i));
  platform::Canvas& c = w.st.canvas;
  c.SetFontSize(w.currentSize * 8 / 12);
  if (w.st.Drawing()) {
    const bool italic = c.FontItalic();
    const double keepY = c.CurrentY();
    // A subscript is lowered by the small font's digit height divided by 1.4.
    if (sign == '_') c.SetCurrentY(keepY + c.TextHeight("9") / 1.4);
    if (ch[0] >= '0' && ch[0] <= '9') c.SetFontItalic(false);
    c.Print(ch);
    c.SetFontItalic(italic);
    c.SetCurrentY(keepY);
  } else {
    w.runWidth += c.TextWidth(ch);
  }
  c.SetFontSize(w.currentSize);
  // A subscript deepens the line's own box to at least 1.1 H below the axis.
  if (sign == '_' && w.boxes[0].Below < 1.1 * w.H) w.boxes[0].Below = 1.1 * w.H;
  return e.last;
}

size_t HandleOrdinary(LineWalk& w, size_t i, const MarkupElement& e) {
  std::string_view ch = w.text.substr(i, e.last + 1 - i);
  // Turns a written hyphen into the dash, which then counts as an operator below.
  if (ch == "-") ch = kEnDash;
  platform::Canvas& c = w.st.canvas;
  const bool italic = c.FontItalic();
  double shift = 0, pad = 0;
  // For "+", the dash and "=", op is 1, 2 or 3; everything else is 0.
  int op = ch == "+" ? 1 : ch == kEnDash ? 2 : ch == "=" ? 3 : 0;
  if (op) {
    // With H of 240 the operator is padded 9.6 each side; other characters get the 1 twip minimum.
    shift = OperatorShift(w.sizeClass, op) * w.H;
    pad = 0.04 * w.H;
    c.SetFontItalic(false);
  } else if (Upright(ch)) {
    c.SetFontItalic(false);
  }
  if (pad < 1) pad = 1;
  if (w.st.Drawing()) {
    const double keepY = c.CurrentY();
    c.SetCurrentY(keepY + shift);
    c.SetCurrentX(c.CurrentX() + pad);
    c.Print(ch);
    c.SetCurrentX(c.CurrentX() + pad);
    c.SetCurrentY(keepY);
  } else {
    // Width plus both pads, matching the two pen moves of the draw pass.
    w.runWidth += c.TextWidth(ch) + 2 * pad;
  }
  c.SetFontItalic(italic);
  return e.last;
}
