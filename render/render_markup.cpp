#include "render/render_markup.h"

#include <algorithm>
#include <cstddef>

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

// Whether a mark line starts with `line`; its mark in `id`.
bool StartsWithMark(std::string_view line, long& id) {
  if (line.size() < kMarkLength || line.compare(0, 6, "#MARK=") != 0) return false;
  id = 0;
  for (size_t k = 6; k < kMarkLength; ++k) {
    if (line[k] < '0' || line[k] > '9') return false;
    id = id * 10 + (line[k] - '0');
  }
  return true;
}

// The source lines of a text given in pieces, as
// Split(ReplaceAll(joined, "\r\n", ""), "&LF") gives them, read one at a time
// and only as far as the render goes.
class SourceLines {
 public:
  explicit SourceLines(const MarkupPieces& pieces) : pieces_(pieces) {
    if (!pieces_.empty()) piece_ = pieces_[0];
  }

  // The next source line; false after the last.
  bool Next(std::string& line) {
    if (ended_) return false;
    line.clear();
    for (int ch = Get(); ch >= 0; ch = Get()) {
      if (ch == '\r' && Peek() == '\n') {
        Get();
        continue;
      }
      line.push_back(static_cast<char>(ch));
      const size_t n = line.size();
      if (ch == 'F' && n >= 3 && line[n - 2] == 'L' && line[n - 3] == '&') {
        line.resize(n - 3);
        return true;
      }
    }
    ended_ = true;
    return true;
  }

  // The bytes of the joined text read so far.
  size_t Read() const { return passed_ + at_; }

  // Whether "#MARK=" stands anywhere in the text not read yet.
  bool MarkAhead() const {
    std::string_view tail = piece_.substr(at_);
    for (size_t k = index_;; tail = pieces_[++k]) {
      if (tail.find("#MARK=") != std::string_view::npos) return true;
      if (k + 1 >= pieces_.size()) return false;
    }
  }

 private:
  int Get() {
    while (at_ == piece_.size()) {
      if (index_ + 1 >= pieces_.size()) return -1;
      passed_ += piece_.size();
      piece_ = pieces_[++index_];
      at_ = 0;
    }
    return static_cast<unsigned char>(piece_[at_++]);
  }
  int Peek() const {
    if (at_ < piece_.size()) return static_cast<unsigned char>(piece_[at_]);
    for (size_t k = index_ + 1; k < pieces_.size(); ++k)
      if (!pieces_[k].empty()) return static_cast<unsigned char>(pieces_[k][0]);
    return -1;
  }

  const MarkupPieces& pieces_;
  std::string_view piece_;
  size_t index_ = 0, at_ = 0, passed_ = 0;
  bool ended_ = false;
};

// "&LSAN=" mm ":" (first one only): cut out of the line; the millimetres, or
// a negative number when there is none.
double CutIndentCode(std::string& line) {
  const size_t at = line.find("&LSAN=");
  if (at == std::string::npos) return -1;
  const double mm = Clamp(ReadMarkupNumber(std::string_view(line).substr(at + 6)), 0, kMaxIndentMm);
  const size_t colon = line.find(':', at + 6);
  line.erase(at, colon == std::string::npos ? std::string::npos : colon - at + 1);
  return mm;
}

// The left indent of `mm` millimetres, in the canvas's font now.
void SetIndent(RenderState& st, double mm, double calibrationWidth) {
  const double ratio = calibrationWidth > 0 ? st.canvas.TextWidth(kCalibrationText) / calibrationWidth : 1.0;
  st.frame.LineIndent = 0.73 * (mm / 25.4 * 1440) * ratio;
}

// The measure of an output line: its box (box 1 of the pass), and how far the
// line and every picture hanging from it reach below its top.
struct LineMeasure {
  double lead = 0, width = 0, above = 0, below = 0, reach = 0;
};

LineMeasure MeasureOf(RenderState& st) {
  const BoxRecord& box = st.Box(1);
  return {box.Lead, box.Width, box.Above, box.Below, std::max(box.Below + box.Above, st.hangBelow)};
}

// Whether a line so measured fits above the bottom margin with its top `y`
// below the top margin.
bool FitsAt(const PageFrame& f, double y, const LineMeasure& line) {
  return y + line.above + f.Margins.MarginTop < f.PageHeight - f.Margins.MarginBottom - line.reach;
}

// Measures an output line (its text whole from `pos`) from the canvas's font
// and colour now: its box is box 1. `fitted` receives its text when it does
// not fit whole.
void Measure(RenderState& st, std::string_view text, size_t pos, std::string& fitted) {
  st.StartLine(Pass::Measure);
  LayoutMarkupLine(st, text, &fitted, pos);
}

// The same from the font and colour the line starts with.
void MeasureFrom(RenderState& st, std::string_view text, size_t pos, const platform::FontState& font,
                 platform::Colour colour) {
  st.canvas.SetFont(font);
  st.canvas.SetForeColor(colour);
  std::string rest;
  Measure(st, text, pos, rest);
}

// Whether the closing source lines, laid out from `y` down as the render
// would lay them, all fit on the page (1), do not (0), or cannot be told
// without rendering (-1). Only measured: the canvas's font and colour are put
// back.
int ClosingFits(RenderState& st, const std::vector<std::string>& closing, double y) {
  platform::Canvas& c = st.canvas;
  const platform::FontState font = c.Font();
  const platform::Colour colour = c.ForeColor();
  int fits = 1;
  std::string fitted;
  for (const std::string& source : closing) {
    const std::string line = TranslateNotationCodes(source, st.env);
    long id = 0;
    if (StartsWithMark(line, id) || line.find("&LSAN=") != std::string::npos) {
      fits = -1;
      break;
    }
    const double hH = c.TextHeight("H");
    Measure(st, line, 0, fitted);
    if (!fitted.empty()) {
      fits = -1;
      break;
    }
    const LineMeasure box = MeasureOf(st);
    if (!FitsAt(st.frame, y, box)) {
      fits = 0;
      break;
    }
    y += LineAdvance(box.above, box.below, hH);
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

// An output line that is not shown (a part of the title block left out):
// laid out again as drawing it would, from the font and colour it started
// with, so that the fonts and colours it leaves carry on. Nothing is drawn.
// `fitted` is its text when the source line wraps after it, else it is the
// rest of `line` from `pos`.
void LayOutUnshown(RenderState& st, const std::string& line, size_t pos, const std::string& fitted,
                   const platform::FontState& font, platform::Colour colour) {
  st.layingOutUnshown = true;
  if (fitted.empty()) MeasureFrom(st, line, pos, font, colour);
  else MeasureFrom(st, fitted, 0, font, colour);
  st.layingOutUnshown = false;
}

// The width of a tooth of the cut mark (2 mm); it rises half as high.
double CutTooth(const RenderState& st) { return 2.0 / 25.4 * 1440 * st.Zoom(); }

// A zigzag across the text at `foot`: something was cut or left out there.
void CutMark(RenderState& st, double foot) {
  platform::Canvas& c = st.canvas;
  const PageFrame& f = st.frame;
  constexpr platform::Colour kCutColour = 0x404040;
  const double tooth = CutTooth(st);
  const double left = f.Margins.MarginLeft, right = f.PageWidth - f.Margins.MarginRight;
  const int penWidth = c.DrawWidth();
  st.SetPenTwips(15 * st.Zoom());  // a pixel of the screen at 100 %
  std::vector<platform::Point> zigzag{{left, foot}};
  for (double x = left; x + tooth <= right; x += tooth) {
    zigzag.push_back({x + tooth / 2, foot - tooth / 2});
    zigzag.push_back({x + tooth, foot});
  }
  c.Polyline(zigzag, kCutColour);
  c.SetDrawWidth(penWidth);
}

// A line taller than the room an empty page has is cut at `foot`: everything
// of it below (down to `bottom`, also past the canvas, where a printer's sheet
// goes on) is blanked, and the cut is marked.
void CutAtFoot(RenderState& st, double foot, double bottom) {
  const PageFrame& f = st.frame;
  constexpr platform::Colour kWhite = 0xFFFFFF;
  st.canvas.FillBox(-f.PageWidth, foot, 2 * f.PageWidth, std::max(bottom, f.PageHeight) + f.PageHeight, kWhite);
  CutMark(st, foot);
}

// The text of a line that is cut with its pictures hanging from the line
// rather than standing on it ("DYmm" made negative), so that the line's words
// and number stay at its top and the pictures are cut below them. Unchanged
// when it holds no standing picture.
std::string HangingPictures(const std::string& text) {
  // "DYmm" in any case, outside the quoted name.
  const auto findHeight = [&text](size_t from, size_t to) {
    bool quoted = false;
    for (size_t k = from; k + 4 <= to; ++k) {
      if (text[k] == '\'') quoted = !quoted;
      if (!quoted && (text[k] | 0x20) == 'd' && (text[k + 1] | 0x20) == 'y' && (text[k + 2] | 0x20) == 'm' &&
          (text[k + 3] | 0x20) == 'm')
        return k;
    }
    return std::string::npos;
  };
  std::string out;
  size_t done = 0;
  for (size_t at = text.find("#IMG("); at != std::string::npos; at = text.find("#IMG(", at + 5)) {
    const size_t close = text.find("#IMG)", at + 5);
    if (close == std::string::npos) break;
    const size_t key = findHeight(at + 5, close);
    const size_t eq = key == std::string::npos ? std::string::npos : text.find('=', key + 4);
    if (eq == std::string::npos || eq >= close) continue;
    size_t number = eq + 1;
    while (number < close && text[number] == ' ') ++number;
    const size_t colon = text.find(':', number);
    if (colon == std::string::npos || colon > close ||
        ReadMarkupNumber(std::string_view(text).substr(number, colon - number)) <= 0)
      continue;
    out.append(text, done, number - done);
    out += '-';
    done = number + (text[number] == '+' ? 1 : 0);
  }
  if (done == 0) return text;
  out.append(text, done);
  return out;
}

// One render of a text on a page.
class PageRender {
 public:
  PageRender(const MarkupPieces& text, double fontSize, const RenderTarget& target, const RenderEnv& env,
             PageFrame& frame, std::vector<OutputLine>* lines, const std::string* closing, const RegionPart& part)
      : text_(text),
        fontSize_(fontSize),
        target_(target),
        c_(target.Canvas),
        frame_(frame),
        st_(target, env, frame),
        lines_(lines),
        part_(part),
        keepRoom_(closing && !closing->empty()),
        hasClosing_(closing != nullptr) {
    if (closing) closing_ = txt::Split(txt::ReplaceAll(*closing, "\r\n", ""), "&LF");
  }

  void Run();

 private:
  // One output line: where it starts and ends in its source line and how it
  // was measured.
  struct Line {
    size_t pos = 0;       // where it starts
    size_t end = 0;       // where the next output line of the source line starts
    std::string fitted;   // its text when the source line goes on after it, else ""
    platform::FontState font;  // what it starts with
    platform::Colour colour = 0;
    LineMeasure box;
    bool setsBoxColour = false;
    // Nothing shows and the measure walked all of it: it is not drawn, and
    // the canvas takes the font the measure left.
    bool measureOnly = false;
    platform::FontState measuredFont;

    bool Wrapped() const { return !fitted.empty(); }
  };
  // Where an output line goes on the page.
  struct Place {
    enum Kind { Shown, Full, Again } kind = Shown;  // Again: a mark took room, lay the line out anew
    // Cut at cutFoot, drawn as `hanging`: its text with its pictures hanging
    // from its top, `lift` below it.
    bool cut = false;
    double cutFoot = 0;
    double lift = 0;
    std::string hanging;
  };

  double Points(double size) const { return size / target_.PageZoom; }
  void SetFontAt(const platform::FontState& font, double points) {
    c_.SetFont(font);
    c_.SetFontSize(points * target_.PageZoom);
  }
  bool FirstRegion() const { return frame_.MarkTable.size() == 1; }
  size_t ReadInRegion() const {
    return static_cast<size_t>(static_cast<std::ptrdiff_t>(sources_.Read()) + regionShift_);
  }
  // Where in the source line read last the page ends (Until): nowhere
  // (npos) unless it is the first region's line where the next page takes up.
  size_t PageEndInLine() const {
    if (!part_.Until || !FirstRegion()) return std::string::npos;
    const size_t read = ReadInRegion();
    if (read < part_.Until->NextSource) return std::string::npos;
    return read == part_.Until->NextSource ? part_.Until->At : 0;
  }
  bool MarkAhead() {
    if (markAhead_ < 0) markAhead_ = sources_.MarkAhead() ? 1 : 0;
    return markAhead_ == 1;
  }
  // The page ran out of room: the next line goes on the next page.
  bool PageFull() {
    frame_.CurrentMark = -frame_.CurrentMark;
    frame_.Overflowed = true;
    return false;
  }
  void StartRegion(size_t markLine);
  void TakeUp(const RegionResume& r);
  void KeepResume(const std::shared_ptr<const std::string>& line, size_t pos);
  // Lays out and draws the output lines of the source line from byte `pos`;
  // false when the page is full.
  bool OutputLines(const std::shared_ptr<const std::string>& line, size_t pos);
  // The steps of one output line.
  Line MeasureLine(const std::string& line, size_t pos, size_t pageEnd);
  void Remeasure(Line& out, const std::string& text);
  Place PlaceLine(const std::string& line, Line& out);
  void DrawLine(const std::string& line, const Line& out, const Place& place);
  void CountRegionLine(const std::shared_ptr<const std::string>& line, const Line& out);

  const MarkupPieces& text_;
  const double fontSize_;
  const RenderTarget& target_;
  platform::Canvas& c_;
  PageFrame& frame_;
  RenderState st_;
  std::vector<OutputLine>* lines_;
  const RegionPart& part_;
  std::vector<std::string> closing_;
  const bool keepRoom_, hasClosing_;

  SourceLines sources_{text_};
  double calibrationWidth_ = 0;
  double y_ = 0, hH_ = 0;
  // Where a line taller than the room is cut: a line of the base size above
  // the bottom margin, clear of a page number there.
  double cutFoot_ = 0;
  // The foot of the last cut line, 0 when none was cut.
  double cutAt_ = 0;
  // Output lines of the current region laid out on this page (of the text
  // before the first mark: those of a title block left out included).
  int regionLines_ = 0;
  // The text before the first mark is left out from here on (it would take
  // more than half the page, and a mark follows).
  bool titleCut_ = false;
  int markAhead_ = -1;
  // Added to a byte position of the text: its position in the first
  // region's text from its mark line on (AddRegion leaves out what a page
  // taking the region up does not read).
  std::ptrdiff_t regionShift_ = 0;
  // What the first region's lines so far set that outlives a line: the box
  // colour and the indent (the fonts and colours are the canvas's).
  RegionResume region_;
  RegionResume resume_;  // where the next page takes the first region up
  bool resumeKept_ = false;
};

void PageRender::StartRegion(size_t markLine) {
  region_ = RegionResume{};
  regionShift_ = -static_cast<std::ptrdiff_t>(markLine);
}

void PageRender::TakeUp(const RegionResume& r) {
  if (r.IndentSet) {
    SetFontAt(r.IndentFont, r.IndentFontPoints);
    SetIndent(st_, r.IndentMm, calibrationWidth_);
  }
  SetFontAt(r.Font, r.FontPoints);
  c_.SetForeColor(r.Fore);
  st_.lineColour = r.LineColour;
  if (r.BoxColourSet) BoxColour() = r.Box;
  region_ = r;
  regionLines_ = 0;
  // The region's mark line read, its text goes on from NextSource (AddRegion).
  regionShift_ = static_cast<std::ptrdiff_t>(r.NextSource) - static_cast<std::ptrdiff_t>(sources_.Read());
}

void PageRender::KeepResume(const std::shared_ptr<const std::string>& line, size_t pos) {
  resume_ = region_;
  resume_.Line = line;
  resume_.At = pos;
  resume_.NextSource = ReadInRegion();
  resume_.Font = c_.Font();
  resume_.FontPoints = Points(c_.FontSize());
  resume_.Fore = c_.ForeColor();
  resume_.LineColour = st_.lineColour;
  resume_.Box = BoxColour();
  resumeKept_ = true;
}

void PageRender::Run() {
  SetStartFont(c_);
  c_.SetFontSize(12 * target_.PageZoom * st_.ScreenFactor());
  calibrationWidth_ = c_.TextWidth(kCalibrationText);
  c_.SetFontSize(fontSize_);
  st_.lineColour = 0;

  SetPageFrame(st_);
  frame_.CurrentMark = 0;
  const PageMargins& m = frame_.Margins;
  hH_ = c_.TextHeight("H");
  cutFoot_ = frame_.PageHeight - m.MarginBottom - hH_ - LineGap(hH_);

  std::string source;
  while (true) {
    const size_t lineStart = sources_.Read();
    if (!sources_.Next(source)) break;
    auto line = std::make_shared<std::string>(TranslateNotationCodes(source, st_.env));
    long id = 0;
    bool takenUp = false;
    if (StartsWithMark(*line, id)) {
      regionLines_ = 0;
      // The region of this problem starts at the top of its first line; the
      // previous one ends an eighth of a text height above it.
      frame_.CurrentMark = id;
      // (Below a cut the page is full: a region met there starts at the cut.)
      const double top = cutAt_ > 0 ? std::min(m.MarginTop + y_, cutAt_) : m.MarginTop + y_;
      if (!frame_.MarkTable.empty()) frame_.MarkTable.back().MarkBottom = top - c_.TextHeight("Hp") / 8;
      frame_.MarkTable.push_back({top, top, false, id});
      if (hasClosing_) frame_.MarkTable.back().ClosingFits = ClosingFits(st_, closing_, y_);
      line->erase(0, kMarkLength);
      if (FirstRegion()) {
        StartRegion(lineStart);
        if (part_.Resume && part_.Resume->Line) {
          TakeUp(*part_.Resume);
          takenUp = true;
        }
      }
    }
    if (takenUp) {
      const RegionResume& r = *part_.Resume;
      if (r.At >= r.Line->size()) continue;  // the page starts with the next source line
      if (!OutputLines(r.Line, r.At)) break;
      continue;
    }
    const double mm = CutIndentCode(*line);
    if (mm >= 0) {
      SetIndent(st_, mm, calibrationWidth_);
      if (FirstRegion()) {
        region_.IndentSet = true;
        region_.IndentMm = mm;
        region_.IndentFont = c_.Font();
        region_.IndentFontPoints = Points(c_.FontSize());
      }
    }
    if (!OutputLines(line, 0)) break;
  }
  if (!frame_.MarkTable.empty()) {
    MarkEntry& last = frame_.MarkTable.back();
    last.MarkBottom = m.MarginTop + y_ + st_.Box(1).Below + hH_;
    // A region cut at the page's end ends there (and so does one met after it).
    if (cutAt_ > 0) last.MarkBottom = std::min(last.MarkBottom, cutAt_);
    // One that goes on to the next page ends with the text area, where a line
    // is cut (clear of a page number at the foot), or lower where its lines
    // reach, but never in the bottom margin.
    if (frame_.Overflowed)
      last.MarkBottom = std::min({last.MarkBottom, std::max(cutFoot_, m.MarginTop + y_),
                                  frame_.PageHeight - m.MarginBottom});
  }
  if (frame_.Overflowed && resumeKept_) frame_.FirstRegionResume = std::make_shared<const RegionResume>(resume_);
}

bool PageRender::OutputLines(const std::shared_ptr<const std::string>& linePtr, size_t pos) {
  const std::string& line = *linePtr;
  // Where the page ends in this line, as the next page takes the region up
  // there; npos when it does not.
  const size_t pageEnd = PageEndInLine();
  while (true) {
    if (pos >= pageEnd) return PageFull();
    Line out = MeasureLine(line, pos, pageEnd);
    if (frame_.MarkTable.empty() && titleCut_) {
      LayOutUnshown(st_, line, pos, out.fitted, out.font, out.colour);
    } else {
      const Place place = PlaceLine(line, out);
      if (place.kind == Place::Full) return PageFull();
      if (place.kind == Place::Again) continue;
      DrawLine(line, out, place);
      if (FirstRegion()) CountRegionLine(linePtr, out);
    }
    ++regionLines_;
    pos = out.end;
    // The source line is done, unless the page ends at its end: then the
    // page is full.
    if (pos >= line.size() && pos < pageEnd) return true;
  }
}

// Measures the output line from `pos` in the canvas's font and colour now;
// where the page ends inside it (at another zoom the line would run past
// where the next page takes up) it stops there.
PageRender::Line PageRender::MeasureLine(const std::string& line, size_t pos, size_t pageEnd) {
  Line out;
  out.pos = pos;
  out.font = c_.Font();
  out.colour = c_.ForeColor();
  hH_ = c_.TextHeight("H");
  Measure(st_, line, pos, out.fitted);
  if ((out.Wrapped() ? pos + out.fitted.size() : line.size()) > pageEnd) {
    out.fitted = line.substr(pos, pageEnd - pos);
    MeasureFrom(st_, out.fitted, 0, out.font, out.colour);
  }
  out.end = out.Wrapped() ? pos + out.fitted.size() : line.size();
  out.box = MeasureOf(st_);
  out.setsBoxColour = std::string_view(line).substr(pos, out.end - pos).find("&BC") != std::string::npos;
  // A line that fits whole was walked all through by the measure, so the
  // fonts it left are those drawing would leave. A colour code takes effect
  // only in drawing (and a box colour outlives the render): such a line is
  // drawn.
  out.measureOnly = target_.MeasureOnly && !out.Wrapped() && !out.setsBoxColour &&
                    line.find("&FC", pos) == std::string::npos;
  if (out.measureOnly) out.measuredFont = c_.Font();
  return out;
}

void PageRender::Remeasure(Line& out, const std::string& text) {
  MeasureFrom(st_, text, 0, out.font, out.colour);
  out.box = MeasureOf(st_);
}

// Where the output line goes: below the lines before, cut where it is taller
// than the room left, or on the next page.
PageRender::Place PageRender::PlaceLine(const std::string& line, Line& out) {
  const PageMargins& m = frame_.Margins;
  const double foot = frame_.PageHeight - m.MarginBottom;
  const double half = m.MarginTop + (foot - m.MarginTop) / 2;
  Place place;
  place.cutFoot = cutFoot_;
  if (frame_.MarkTable.empty() && m.MarginTop + y_ + out.box.reach > half && MarkAhead()) {
    // The title block would take more than half the page: the problems
    // keep the other half. The rest of the block is left out (laid out for
    // its fonts and colours only), and a mark shows where; a line that
    // starts high enough is cut at the half.
    titleCut_ = true;
    if (half - (m.MarginTop + y_) < 2 * hH_) {
      // The mark stands in a gap of its own, clear of the line above and
      // of the problem below.
      y_ += CutTooth(st_) / 2;
      CutMark(st_, m.MarginTop + y_);
      y_ += LineGap(hH_);
      place.kind = Place::Again;
      return place;
    }
    place.cut = true;
    place.cutFoot = half;
  } else if (!FitsAt(frame_, y_, out.box)) {
    // The first line the page shows of its first region is placed all the
    // same: taller than the room an empty page has, it is cut, not lost.
    if (frame_.MarkTable.size() > 1 || regionLines_ != 0) {
      place.kind = Place::Full;
      return place;
    }
    place.cut = m.MarginTop + y_ + out.box.reach > cutFoot_;
    if (place.cut && out.Wrapped()) {
      // A wrapped line's box also holds the element that did not fit on it
      // (such as a tall picture that the next line starts with): measured
      // alone, the line may fit after all, and then nothing of it is cut.
      Remeasure(out, out.fitted);
      place.cut = m.MarginTop + y_ + out.box.reach > cutFoot_;
    }
  }
  if (place.cut) {
    // Its pictures hang from its top, so that its number and words stay
    // above the cut.
    place.hanging = HangingPictures(out.Wrapped() ? out.fitted : line.substr(out.pos));
    Remeasure(out, place.hanging);
    // A hanging picture is painted a text height above the line's top.
    if (place.hanging.find("#IMG(") != std::string::npos) place.lift = hH_;
  }
  return place;
}

void PageRender::DrawLine(const std::string& line, const Line& out, const Place& place) {
  const PageMargins& m = frame_.Margins;
  st_.StartLine(Pass::Draw);
  c_.SetFont(out.font);
  c_.SetForeColor(out.colour);
  const double penX = out.box.lead + frame_.LineIndent + m.MarginLeft;
  const double penY = y_ + place.lift + out.box.above + m.MarginTop;
  c_.MoveTo(penX, penY);
  if (out.measureOnly) c_.SetFont(out.measuredFont);
  else if (place.cut) LayoutMarkupLine(st_, place.hanging, nullptr);
  else if (out.Wrapped()) LayoutMarkupLine(st_, out.fitted, nullptr);
  else LayoutMarkupLine(st_, std::string_view(line).substr(out.pos), nullptr);
  if (place.cut) {
    CutAtFoot(st_, place.cutFoot, m.MarginTop + y_ + place.lift + out.box.reach);
    cutAt_ = place.cutFoot;
  }
  if (lines_) lines_->push_back({penX, penY, out.box.width, out.box.above, out.box.below});
  platform::LetEventsRun();
  // A hanging picture's lift counts as height above the line.
  y_ += LineAdvance(place.lift + out.box.above, out.box.below, hH_);
  if (place.cut && frame_.MarkTable.empty()) {
    // A title block's cut leaves the rest of the page to the problems.
    y_ = place.cutFoot - m.MarginTop + LineGap(hH_);
    cutAt_ = 0;
  } else if (place.cut) {
    y_ = std::max(y_, frame_.PageHeight - m.MarginBottom - m.MarginTop);  // the page is full
  }
}

// A line of the first region shown: what a page taking the region up after
// it needs, and whether the closing would still fit after it.
void PageRender::CountRegionLine(const std::shared_ptr<const std::string>& line, const Line& out) {
  if (out.setsBoxColour) region_.BoxColourSet = true;
  ++frame_.FirstRegionLines;
  const bool room = !keepRoom_ || RoomForClosing(st_, closing_, y_);
  if (room) frame_.FirstRegionLinesBeforeClosing = frame_.FirstRegionLines;
  if (frame_.FirstRegionLines == 1 || frame_.FirstRegionLinesBeforeClosing == frame_.FirstRegionLines)
    KeepResume(line, out.end);
}

}  // namespace

std::string JoinPieces(const MarkupPieces& pieces) {
  size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  std::string text;
  text.reserve(size);
  for (std::string_view piece : pieces) text += piece;
  return text;
}

std::string_view WithoutMarkNumber(std::string_view region) {
  long id = 0;
  return StartsWithMark(region, id) ? region.substr(kMarkLength) : region;
}

void AddRegion(MarkupPieces& text, std::string_view region, const RegionPart& part) {
  const size_t end = part.Until ? part.Until->NextSource : std::string_view::npos;
  if (!part.Resume || region.size() < kMarkLength) {
    text.push_back(region.substr(0, end));
    return;
  }
  const size_t from = std::min(part.Resume->NextSource, region.size());
  text.push_back(region.substr(0, kMarkLength));
  text.push_back("&LF");
  text.push_back(region.substr(from, end == std::string_view::npos ? end : std::max(end, from) - from));
}

bool RenderMarkup(const MarkupPieces& text, double& fontSize, const RenderTarget& target, PageFrame& result,
                  const RenderEnv& env, std::vector<OutputLine>* lines, const std::string* closing,
                  const RegionPart& part) {
  platform::Canvas& c = target.Canvas;
  if (std::find(Busy().begin(), Busy().end(), &c) != Busy().end()) return false;
  BusyGuard busy(&c);

  if (!(fontSize > 0)) fontSize = target.PageZoom * 5;
  PageFrame frame;  // this render's page values, handed over at the end
  PageRender(text, fontSize, target, env, frame, lines, closing, part).Run();
  result = std::move(frame);
  return true;
}

bool RenderMarkup(const std::string& text, double& fontSize, const RenderTarget& target, PageFrame& result,
                  const RenderEnv& env, std::vector<OutputLine>* lines, const std::string* closing,
                  const RegionPart& part) {
  return RenderMarkup(MarkupPieces{text}, fontSize, target, result, env, lines, closing, part);
}

bool RenderMarkup(const std::string& text, double& fontSize, const RenderTarget& target, PageFrame& result) {
  return RenderMarkup(text, fontSize, target, result, CurrentRenderEnv());
}
