// The elements of a markup line that are no constructs: "&" codes, one-character
// scripts and ordinary characters, in both passes.
#include <string>
#include <string_view>

#include "core/text/text_util.h"
#include "platform/utf8.h"
#include "render/construct_args.h"
#include "render/constructs/construct_kit.h"
#include "render/line_walk.h"
#include "render/markup_tables.h"
#include "render/render_env.h"

namespace {

constexpr const char* kEnDash = "\xE2\x80\x93";  // U+2013

// Sane ranges of the numbers written in codes.
constexpr double kMinFontPoints = 1, kMaxFontPoints = 144;
constexpr double kMaxBoxMillimetres = 2000;

bool Upright(std::string_view c) {
  if (c.size() != 1) return false;
  const char ch = c[0];
  return (ch >= '0' && ch <= '9') || std::string_view(".,:;()[]|{}/").find(ch) != std::string_view::npos;
}

// "&FS=" size ":"
void FontSizeCode(LineWalk& w, std::string_view arg) {
  RenderState& st = w.st;
  const double v = Clamp(ReadMarkupNumber(arg), kMinFontPoints, kMaxFontPoints);
  st.canvas.SetFontSize(v * st.ScreenFactor() * st.Zoom());
  w.currentSize = st.canvas.FontSize();
  w.TakeFontMetrics();
  w.AlignToStartBaseline();
}

// "&FF=REC," width "," height ":": a filled box at the pen, in the draw pass.
void FilledBoxCode(LineWalk& w, std::string_view arg) {
  platform::Canvas& c = w.st.canvas;
  std::string name;
  double wmm = 0, hmm = 0;
  ParseNameArgs(arg, name, wmm, hmm);
  if (name != "REC") return;
  // A negative width reaches left of the pen, a negative height up (the bars of a chart).
  wmm = Clamp(wmm, -kMaxBoxMillimetres, kMaxBoxMillimetres);
  hmm = Clamp(hmm, -kMaxBoxMillimetres, kMaxBoxMillimetres);
  const double keepX = c.CurrentX(), keepY = c.CurrentY();
  double x = keepX, y = keepY;
  const double zoom = w.st.Zoom();
  double width = wmm / 25.4 * 1440 * zoom, height = hmm / 25.4 * 1440 * zoom;
  if (wmm == 0) {
    x = 0;
    width = c.Width();
  }
  if (hmm == 0) {
    y = 0;
    height = c.Height();
  }
  c.FillBox(x, y, x + width, y + height, BoxColour());
  c.MoveTo(keepX, keepY);
}

// "&SP=" percent ":": the pen to a share of the width between the margins.
void TabCode(LineWalk& w, std::string_view arg) {
  RenderState& st = w.st;
  const double p = Clamp(ReadMarkupNumber(arg), 0, 100);
  const PageMargins& m = st.frame.Margins;
  const double target = p / 100.0 * (st.frame.PageWidth - m.MarginLeft - m.MarginRight) + w.startX;
  if (st.Drawing()) st.canvas.SetCurrentX(target);
  else w.runWidth = target;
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
    c.SetCurrentY(keepY + (w.curAscent - symbolAscent));
    c.Print(ch);
    c.SetCurrentY(keepY);
  } else {
    w.runWidth += c.TextWidth(ch);
  }
  c.SetFontName(w.startFont);
}

// "&=", "&#", "&Q": signs drawn with strokes.
void DrawnSign(LineWalk& w, char which) {
  platform::Canvas& c = w.st.canvas;
  const std::string room = which == 'Q' ? "    " : "   ";
  if (w.st.Measuring()) {
    w.runWidth += c.TextWidth(room);
    return;
  }
  const double x = c.CurrentX(), y = c.CurrentY(), z = w.st.Zoom(), H = w.H;
  w.st.SetPenTwips(0.05 * H);
  if (which == '=') {
    for (double f : {0.351, 0.588}) c.Line(x + 20 * z, y + f * H, x + 150 * z, y + f * H);
  } else if (which == '#') {
    for (double f : {0.3, 0.48, 0.66}) c.Line(x + 20 * z, y + f * H, x + 150 * z, y + f * H);
  } else {
    DrawEquilibriumHarpoons(c, x, y, H, z);
  }
  c.MoveTo(x + c.TextWidth(room), y);
}

// "&E" + optional sign + digits: the power of ten of scientific notation.
size_t PowerOfTen(LineWalk& w, size_t i) {
  const std::string_view t = w.text;
  size_t j = i + 2;
  std::string exponent;
  if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
    if (t[j] == '-') exponent = kEnDash;
    ++j;
  }
  while (j < t.size() && t[j] >= '0' && t[j] <= '9') exponent.push_back(t[j++]);
  platform::Canvas& c = w.st.canvas;
  const bool italic = c.FontItalic();
  c.SetFontItalic(false);
  w.PrintText(w.st.env.Notation.SciNotationSign);
  c.SetFontSize(w.currentSize * 8 / 12);
  w.PrintText(exponent);
  c.SetFontSize(w.currentSize);
  c.SetFontItalic(italic);
  return j - 1;
}

}  // namespace

size_t CharLength(std::string_view text, size_t i) {
  size_t next = i;
  platform::DecodeUtf8At(text, next);
  return next - i;
}

void LineWalk::TakeFontMetrics() {
  H = st.canvas.TextHeight("Hp");
  A = 0.574 * H;
  curAscent = st.canvas.Ascent();
}

void LineWalk::PrintText(const std::string& s) {
  if (st.Drawing()) st.canvas.Print(s);
  else runWidth += st.canvas.TextWidth(s);
}

void LineWalk::AlignToStartBaseline() { st.canvas.SetCurrentY(startY + startAscent - curAscent); }

size_t HandleAmpersand(LineWalk& w, size_t i, bool& endLine, bool& softBreak) {
  const std::string_view t = w.text;
  platform::Canvas& c = w.st.canvas;
  RenderState& st = w.st;
  const std::string_view three = t.substr(i, 3);
  if (three.size() == 3 && (three[1] == '+' || three[1] == '-')) {
    const bool on = three[1] == '+';
    switch (three[2]) {
      case 'I': c.SetFontItalic(on); return i + 2;
      case 'B': c.SetFontBold(on); return i + 2;
      case 'U': c.SetFontUnderline(on); return i + 2;
      case 'S': c.SetFontStrikethru(on); return i + 2;
      default: break;
    }
  }
  static constexpr std::string_view kArgCodes[] = {"&FS", "&FN", "&FC", "&BC", "&LC", "&FF", "&SP"};
  for (std::string_view code : kArgCodes) {
    if (three != code) continue;
    const size_t colon = t.find(':', i + 3);
    if (colon == std::string::npos) {
      endLine = true;
      return t.size() - 1;
    }
    const std::string_view arg = colon > i + 4 ? std::string_view(t).substr(i + 4, colon - i - 4) : std::string_view();
    if (code == "&FS") {
      FontSizeCode(w, arg);
    } else if (code == "&FN") {
      c.SetFontName(std::string(arg));
      w.TakeFontMetrics();
      w.AlignToStartBaseline();
    } else if (code == "&FC") {
      if (st.Drawing() || st.layingOutUnshown) c.SetForeColor(ParseColour(arg));
    } else if (code == "&BC") {
      if (st.Drawing() || st.layingOutUnshown) BoxColour() = ParseColour(arg);
    } else if (code == "&LC") {
      st.lineColour = ParseColour(arg);
    } else if (code == "&FF") {
      if (st.Drawing()) FilledBoxCode(w, arg);
    } else {
      TabCode(w, arg);
    }
    return colon;
  }
  if (const SymbolEntry* e = FindSymbolCode(std::string_view(t).substr(i))) {
    SymbolCode(w, *e);
    return i + e->Code.size() - 1;
  }
  const char next = i + 1 < t.size() ? t[i + 1] : '\0';
  switch (next) {
    case ' ': w.PrintText(" "); return i + 1;
    case 'Q':
    case '=':
    case '#': DrawnSign(w, next); return i + 1;
    case '_':
      softBreak = true;
      if (st.Measuring()) w.runWidth += c.TextWidth("-");
      else if (i + 2 == t.size()) c.Print("-");
      return i + 1;
    case '&': w.PrintText("&"); return i + 1;
    case 'E': return PowerOfTen(w, i);
    default: return i;  // the "&" alone is dropped
  }
}

size_t HandleScript(LineWalk& w, size_t i) {
  const std::string_view t = w.text;
  const char sign = t[i];
  if (i + 1 < t.size() && t[i + 1] == sign) {
    w.PrintText(std::string(1, sign));
    return i + 1;
  }
  const size_t at = i + 1 < t.size() ? i + 1 : i;
  const size_t len = at == i ? 1 : CharLength(t, at);
  const std::string ch(t.substr(at, len));
  platform::Canvas& c = w.st.canvas;
  c.SetFontSize(w.currentSize * 8 / 12);
  if (w.st.Drawing()) {
    const bool italic = c.FontItalic();
    const double keepY = c.CurrentY();
    if (sign == '_') c.SetCurrentY(keepY + c.TextHeight("9") / 1.4);
    if (ch[0] >= '0' && ch[0] <= '9') c.SetFontItalic(false);
    c.Print(ch);
    c.SetFontItalic(italic);
    c.SetCurrentY(keepY);
  } else {
    w.runWidth += c.TextWidth(ch);
  }
  c.SetFontSize(w.currentSize);
  if (sign == '_' && w.boxes[0].Below < 1.1 * w.H) w.boxes[0].Below = 1.1 * w.H;
  return at + len - 1;
}

size_t HandleOrdinary(LineWalk& w, size_t i) {
  const size_t len = CharLength(w.text, i);
  std::string ch(w.text.substr(i, len));
  if (ch == "-") ch = kEnDash;
  platform::Canvas& c = w.st.canvas;
  const bool italic = c.FontItalic();
  double shift = 0, pad = 0;
  int op = ch == "+" ? 1 : ch == kEnDash ? 2 : ch == "=" ? 3 : 0;
  if (op) {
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
    w.runWidth += c.TextWidth(ch) + 2 * pad;
  }
  c.SetFontItalic(italic);
  return i + len - 1;
}
