#include "render/render_markup.h"

#include <algorithm>

#include "core/text/text_util.h"
#include "platform/events.h"
#include "render/construct_args.h"
#include "render/line_layout.h"
#include "render/notation_codes.h"
#include "render/render_state.h"

namespace {

constexpr const char* kCalibrationText = "Brelo es Magn\xC3\xAD" "fico";
constexpr double kMaxIndentMm = 500;

// Canvases with a render in progress.
std::vector<const platform::Canvas*>& Busy() {
  static std::vector<const platform::Canvas*> busy;
  return busy;
}

struct BusyGuard {
  explicit BusyGuard(const platform::Canvas* c) : canvas(c) { Busy().push_back(c); }
  ~BusyGuard() { Busy().erase(std::find(Busy().begin(), Busy().end(), canvas)); }
  const platform::Canvas* canvas;
};

// The page this render lays the text out in: the target's own size and the
// margins it was given.
void SetPageFrame(RenderState& st) {
  PageFrame& f = st.frame;
  f.PageWidth = st.canvas.Width();
  f.PageHeight = st.canvas.Height();
  f.Margins = st.target.Margins;
}

// "#MARK=" and exactly three digits at the start of a source line.
bool StartsWithMark(const std::string& line, long& id) {
  if (line.size() < 9 || line.compare(0, 6, "#MARK=") != 0) return false;
  for (int k = 6; k < 9; ++k)
    if (line[k] < '0' || line[k] > '9') return false;
  id = (line[6] - '0') * 100 + (line[7] - '0') * 10 + (line[8] - '0');
  return true;
}

// "&LSAN=" mm ":" (first one only): cut out of the line, sets the indent.
void LeftIndentCode(RenderState& st, std::string& line, double calibrationWidth) {
  const size_t at = line.find("&LSAN=");
  if (at == std::string::npos) return;
  const double mm = Clamp(ReadMarkupNumber(std::string_view(line).substr(at + 6)), 0, kMaxIndentMm);
  const size_t colon = line.find(':', at + 6);
  line.erase(at, colon == std::string::npos ? std::string::npos : colon - at + 1);
  const double ratio = calibrationWidth > 0 ? st.canvas.TextWidth(kCalibrationText) / calibrationWidth : 1.0;
  st.frame.LineIndent = 0.73 * (mm / 25.4 * 1440) * ratio;
}

// Whether the closing source lines, laid out from `y` down as the render
// would lay them, all fit on the page (1), do not (0), or cannot be told
// without rendering (-1). Only measured: the canvas's font and colour are put
// back.
int ClosingFits(RenderState& st, const std::vector<std::string>& closing, double y) {
  platform::Canvas& c = st.canvas;
  const platform::FontState font = c.Font();
  const platform::Colour colour = c.ForeColor();
  const PageMargins& m = st.frame.Margins;
  int fits = 1;
  std::string fitted;
  for (const std::string& source : closing) {
    const std::string line = TranslateNotationCodes(source, st.env);
    long id = 0;
    if (StartsWithMark(line, id) || line.find("&LSAN=") != std::string::npos) {
      fits = -1;
      break;
    }
    st.boxCounter = 1;
    st.stackDepth = st.scriptDepth = 0;
    st.pass = Pass::Measure;
    st.hangBelow = 0;
    const double hH = c.TextHeight("H");
    LayoutMarkupLine(st, line, &fitted);
    if (!fitted.empty()) {
      fits = -1;
      break;
    }
    const BoxRecord box = st.Box(1);
    const double penY = y + box.Above + m.MarginTop;
    const double reach = std::max(box.Below + box.Above, st.hangBelow);
    if (penY >= st.frame.PageHeight - m.MarginBottom - reach) {
      fits = 0;
      break;
    }
    y += box.Above + box.Below + hH / 5;
  }
  c.SetFont(font);
  c.SetForeColor(colour);
  return fits;
}

// Whether the closing lines still fit after a line that ended at `y` (an
// answer that cannot be told counts as room). The line's box is kept for the
// rest of the render.
bool RoomForClosing(RenderState& st, const std::vector<std::string>& closing, double y) {
  const BoxRecord line = st.Box(1);
  const bool room = ClosingFits(st, closing, y) != 0;
  st.Box(1) = line;
  return room;
}

// A line shown on an earlier page: laid out again as drawing it would, from
// the font and colour it started with, so that the fonts and colours it leaves
// carry on. Nothing is drawn; `line` loses the part shown.
void ReplayShownLine(RenderState& st, std::string& line, const std::string& fitted, const platform::FontState& font,
                     platform::Colour colour) {
  platform::Canvas& c = st.canvas;
  c.SetFont(font);
  c.SetForeColor(colour);
  const std::string shown = fitted.empty() ? line : fitted;
  st.boxCounter = 1;
  st.stackDepth = st.scriptDepth = 0;
  st.pass = Pass::Measure;
  st.hangBelow = 0;
  st.replaying = true;
  std::string rest;
  LayoutMarkupLine(st, shown, &rest);
  st.replaying = false;
  line.erase(0, shown.size());
}

// A line taller than the room an empty page has is cut at the bottom margin:
// everything of it below (down to `bottom`, also past the canvas, where a
// printer's sheet goes on) is blanked, and a zigzag across the text marks the cut.
void CutAtFoot(RenderState& st, double foot, double bottom) {
  platform::Canvas& c = st.canvas;
  const PageFrame& f = st.frame;
  constexpr platform::Colour kWhite = 0xFFFFFF, kCutColour = 0x404040;
  c.FillBox(-f.PageWidth, foot, 2 * f.PageWidth, std::max(bottom, f.PageHeight) + f.PageHeight, kWhite);
  const double tooth = 2.0 / 25.4 * 1440 * st.Zoom();  // 2 mm
  const double left = f.Margins.MarginLeft, right = f.PageWidth - f.Margins.MarginRight;
  const int penWidth = c.DrawWidth();
  st.SetPenTwips(15 * st.Zoom());  // a pixel of the screen at 100 %
  for (double x = left; x + tooth <= right; x += tooth) {
    c.Line(x, foot, x + tooth / 2, foot - tooth / 2, kCutColour);
    c.Line(x + tooth / 2, foot - tooth / 2, x + tooth, foot, kCutColour);
  }
  c.SetDrawWidth(penWidth);
}

}  // namespace

bool RenderMarkup(const std::string& text, double& fontSize, const RenderTarget& target, PageFrame& result,
                  const RenderEnv& env, std::vector<OutputLine>* lines, const std::string* closing,
                  const RegionPart& part) {
  platform::Canvas& c = target.Canvas;
  if (std::find(Busy().begin(), Busy().end(), &c) != Busy().end()) return false;
  BusyGuard busy(&c);

  if (!(fontSize > 0)) fontSize = target.PageZoom * 5;
  PageFrame frame;  // this render's page values, handed over at the end
  RenderState st(target, env, frame);
  st.lineColour = 0;

  const std::vector<std::string> sources = txt::Split(txt::ReplaceAll(text, "\r\n", ""), "&LF");
  std::vector<std::string> closingSources;
  if (closing) closingSources = txt::Split(txt::ReplaceAll(*closing, "\r\n", ""), "&LF");

  c.SetFontName("Times New Roman");
  c.SetFontItalic(false);
  c.SetFontBold(false);
  c.SetForeColor(0);
  c.SetFontStrikethru(false);
  c.SetFontUnderline(false);
  c.SetFontSize(12 * target.PageZoom * st.ScreenFactor());
  const double calibrationWidth = c.TextWidth(kCalibrationText);
  c.SetFontSize(fontSize);

  SetPageFrame(st);
  frame.CurrentMark = 0;
  const PageMargins& m = frame.Margins;
  double y = 0, hH = c.TextHeight("H");
  std::string fitted;
  // Output lines of the current region so far (from the start of the text
  // before the first mark), those replayed included.
  int regionLine = 0;
  const bool keepRoom = closing && !closing->empty();

  for (const std::string& source : sources) {
    std::string line = TranslateNotationCodes(source, env);
    long id = 0;
    if (StartsWithMark(line, id)) {
      regionLine = 0;
      // The region of this problem starts at the top of its first line; the
      // previous one ends an eighth of a text height above it.
      frame.CurrentMark = id;
      const double top = m.MarginTop + y;
      if (!frame.MarkTable.empty()) frame.MarkTable.back().MarkBottom = top - c.TextHeight("Hp") / 8;
      frame.MarkTable.push_back({top, top, false, id});
      if (closing) frame.MarkTable.back().ClosingFits = ClosingFits(st, closingSources, y);
      line.erase(0, 9);
    }
    LeftIndentCode(st, line, calibrationWidth);
    while (true) {
      // Only the page's first region goes on from an earlier page or on to the next one.
      const bool firstRegion = frame.MarkTable.size() == 1;
      if (firstRegion && part.To > 0 && regionLine >= part.To) {
        frame.CurrentMark = -frame.CurrentMark;
        frame.Overflowed = true;
        break;
      }
      st.boxCounter = 1;
      st.stackDepth = st.scriptDepth = 0;
      const platform::FontState font = c.Font();
      const platform::Colour colour = c.ForeColor();
      hH = c.TextHeight("H");
      st.pass = Pass::Measure;
      st.hangBelow = 0;
      LayoutMarkupLine(st, line, &fitted);
      if (firstRegion && regionLine < part.From) {
        ReplayShownLine(st, line, fitted, font, colour);
        ++regionLine;
        if (line.empty()) break;
        continue;
      }
      // Nothing shows and the line fits whole: the measure pass walked all of
      // it, so the fonts it left are those drawing would leave. A box colour
      // code is set only by drawing (and outlives the render): such a line is
      // drawn.
      const bool measureOnly = target.MeasureOnly && fitted.empty() && line.find("&BC") == std::string::npos;
      const platform::FontState measuredFont = measureOnly ? c.Font() : font;

      st.boxCounter = 1;
      st.pass = Pass::Draw;
      st.stackDepth = st.scriptDepth = 0;
      c.SetFont(font);
      c.SetForeColor(colour);
      const BoxRecord box = st.Box(1);
      const double penX = box.Lead + frame.LineIndent + m.MarginLeft;
      const double penY = y + box.Above + m.MarginTop;
      // The line must fit, and so must every picture hanging from it.
      const double reach = std::max(box.Below + box.Above, st.hangBelow);
      const double foot = frame.PageHeight - m.MarginBottom;
      bool cut = false;
      if (penY >= foot - reach) {
        // The first line the page shows of its first region is placed all the
        // same: taller than the room an empty page has, it is cut, not lost.
        const int firstShown = firstRegion ? part.From : 0;
        if (frame.MarkTable.size() > 1 || regionLine != firstShown) {
          frame.CurrentMark = -frame.CurrentMark;
          frame.Overflowed = true;
          break;
        }
        cut = m.MarginTop + y + reach > foot;
      }
      c.MoveTo(penX, penY);
      const bool wrapped = !fitted.empty();
      if (measureOnly) {
        c.SetFont(measuredFont);
      } else if (wrapped) {
        LayoutMarkupLine(st, fitted, nullptr);
        line.erase(0, fitted.size());
      } else {
        LayoutMarkupLine(st, line, nullptr);
      }
      if (cut) CutAtFoot(st, foot, m.MarginTop + y + reach);
      if (lines) lines->push_back({penX, penY, box.Width, box.Above, box.Below});
      platform::LetEventsRun();
      y += box.Above + box.Below + hH / 5;
      ++regionLine;
      if (firstRegion) {
        ++frame.FirstRegionLines;
        if (!keepRoom || RoomForClosing(st, closingSources, y))
          frame.FirstRegionLinesBeforeClosing = frame.FirstRegionLines;
      }
      // A wrapped line that left nothing over ends the source line.
      if (!wrapped || line.empty()) break;
    }
    if (frame.Overflowed) break;
  }
  if (!frame.MarkTable.empty()) frame.MarkTable.back().MarkBottom = m.MarginTop + y + st.Box(1).Below + hH;
  result = std::move(frame);
  return true;
}

bool RenderMarkup(const std::string& text, double& fontSize, const RenderTarget& target, PageFrame& result) {
  return RenderMarkup(text, fontSize, target, result, CurrentRenderEnv());
}
