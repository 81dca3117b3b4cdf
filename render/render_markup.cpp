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

// "#MARK=" and exactly three digits at the start of a source line.
bool StartsWithMark(const std::string& line, long& id) {
  if (line.size() < 9 || line.compare(0, 6, "#MARK=") != 0) return false;
  for (int k = 6; k < 9; ++k)
    if (line[k] < '0' || line[k] > '9') return false;
  id = (line[6] - '0') * 100 + (line[7] - '0') * 10 + (line[8] - '0');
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

// Measures an output line (its text whole from `pos`) from the font and
// colour it starts with: its box is box 1.
void MeasureFrom(RenderState& st, const std::string& text, size_t pos, const platform::FontState& font,
                 platform::Colour colour) {
  st.canvas.SetFont(font);
  st.canvas.SetForeColor(colour);
  st.boxCounter = 1;
  st.stackDepth = st.scriptDepth = 0;
  st.pass = Pass::Measure;
  st.hangBelow = 0;
  std::string rest;
  LayoutMarkupLine(st, text, &rest, pos);
}

// An output line that is not shown (a part of the title block left out): laid out again as drawing it would, from the
// font and colour it started with, so that the fonts and colours it leaves
// carry on. Nothing is drawn. `fitted` is its text when the source line wraps
// after it, else it is the rest of `line` from `pos`.
void LayOutUnshown(RenderState& st, const std::string& line, size_t pos, const std::string& fitted,
                   const platform::FontState& font, platform::Colour colour) {
  st.replaying = true;
  if (fitted.empty()) MeasureFrom(st, line, pos, font, colour);
  else MeasureFrom(st, fitted, 0, font, colour);
  st.replaying = false;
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
  for (double x = left; x + tooth <= right; x += tooth) {
    c.Line(x, foot, x + tooth / 2, foot - tooth / 2, kCutColour);
    c.Line(x + tooth / 2, foot - tooth / 2, x + tooth, foot, kCutColour);
  }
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
  // What the first region's lines so far leave for a page that takes it up.
  struct RegionState {
    bool boxColourSet = false;
    bool indentSet = false;
    double indentMm = 0;
    platform::FontState indentFont;
  };

  double Points(double size) const { return size / target_.PageZoom; }
  void SetFontAt(const platform::FontState& font, double points) {
    c_.SetFont(font);
    c_.SetFontSize(points * target_.PageZoom);
  }
  void StartRegion(size_t markLine);
  // Whether the source line read last holds where the page ends before byte `end`.
  bool EndsPageAt(size_t end) const {
    return part_.Until && ReadInRegion() == part_.Until->NextSource && part_.Until->At < end;
  }
  size_t ReadInRegion() const {
    return static_cast<size_t>(static_cast<std::ptrdiff_t>(sources_.Read()) + regionShift_);
  }
  // Whether byte `pos` of the source line read last lies where the page ends (Until).
  bool AtPageEnd(size_t pos) const {
    if (!part_.Until) return false;
    const size_t end = ReadInRegion();
    return end > part_.Until->NextSource || (end == part_.Until->NextSource && pos >= part_.Until->At);
  }
  bool MarkAhead() {
    if (markAhead_ < 0) markAhead_ = sources_.MarkAhead() ? 1 : 0;
    return markAhead_ == 1;
  }
  void TakeUp(const RegionResume& r);
  void KeepResume(const std::shared_ptr<const std::string>& line, size_t pos);
  // Lays out and draws the output lines of the source line; false when the
  // page is full.
  bool OutputLines(const std::shared_ptr<const std::string>& line, size_t pos);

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
  int regionLine_ = 0;
  // The text before the first mark is left out from here on (it would take
  // more than half the page, and a mark follows).
  bool titleCut_ = false;
  int markAhead_ = -1;
  // Added to a byte position of the text: its position in the first
  // region's text from its mark line on.
  std::ptrdiff_t regionShift_ = 0;
  RegionState region_;
  RegionResume resume_;  // where the next page takes the first region up
  bool resumeKept_ = false;
};

void PageRender::StartRegion(size_t markLine) {
  region_ = RegionState{};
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
  region_.boxColourSet = r.BoxColourSet;
  region_.indentSet = r.IndentSet;
  region_.indentMm = r.IndentMm;
  region_.indentFont = r.IndentFont;
  region_.indentFont.Size = r.IndentFontPoints;
  regionLine_ = 0;
  regionShift_ = static_cast<std::ptrdiff_t>(r.NextSource) - static_cast<std::ptrdiff_t>(sources_.Read());
}

void PageRender::KeepResume(const std::shared_ptr<const std::string>& line, size_t pos) {
  RegionResume& r = resume_;
  r.Line = line;
  r.At = pos;
  r.NextSource = ReadInRegion();
  r.Font = c_.Font();
  r.FontPoints = Points(c_.FontSize());
  r.Fore = c_.ForeColor();
  r.LineColour = st_.lineColour;
  r.BoxColourSet = region_.boxColourSet;
  r.Box = BoxColour();
  r.IndentSet = region_.indentSet;
  r.IndentMm = region_.indentMm;
  r.IndentFont = region_.indentFont;
  r.IndentFontPoints = region_.indentFont.Size;
  resumeKept_ = true;
}

void PageRender::Run() {
  c_.SetFontName("Times New Roman");
  c_.SetFontItalic(false);
  c_.SetFontBold(false);
  c_.SetForeColor(0);
  c_.SetFontStrikethru(false);
  c_.SetFontUnderline(false);
  c_.SetFontSize(12 * target_.PageZoom * st_.ScreenFactor());
  calibrationWidth_ = c_.TextWidth(kCalibrationText);
  c_.SetFontSize(fontSize_);
  st_.lineColour = 0;

  SetPageFrame(st_);
  frame_.CurrentMark = 0;
  const PageMargins& m = frame_.Margins;
  hH_ = c_.TextHeight("H");
  cutFoot_ = frame_.PageHeight - m.MarginBottom - hH_ - hH_ / 5;

  std::string source;
  while (true) {
    const size_t lineStart = sources_.Read();
    if (!sources_.Next(source)) break;
    auto line = std::make_shared<std::string>(TranslateNotationCodes(source, st_.env));
    long id = 0;
    bool takenUp = false;
    if (StartsWithMark(*line, id)) {
      regionLine_ = 0;
      // The region of this problem starts at the top of its first line; the
      // previous one ends an eighth of a text height above it.
      frame_.CurrentMark = id;
      // (Below a cut the page is full: a region met there starts at the cut.)
      const double top = cutAt_ > 0 ? std::min(m.MarginTop + y_, cutAt_) : m.MarginTop + y_;
      if (!frame_.MarkTable.empty()) frame_.MarkTable.back().MarkBottom = top - c_.TextHeight("Hp") / 8;
      frame_.MarkTable.push_back({top, top, false, id});
      if (hasClosing_) frame_.MarkTable.back().ClosingFits = ClosingFits(st_, closing_, y_);
      line->erase(0, 9);
      if (frame_.MarkTable.size() == 1) {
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
      if (frame_.MarkTable.size() == 1) {
        region_.indentSet = true;
        region_.indentMm = mm;
        region_.indentFont = c_.Font();
        region_.indentFont.Size = Points(c_.FontSize());
      }
    }
    if (!OutputLines(line, 0)) break;
  }
  if (!frame_.Overflowed && frame_.MarkTable.size() == 1 && AtPageEnd(std::string::npos)) {
    // The text held the first region only up to where the page ends.
    frame_.CurrentMark = -frame_.CurrentMark;
    frame_.Overflowed = true;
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
  const PageMargins& m = frame_.Margins;
  const double foot = frame_.PageHeight - m.MarginBottom;
  std::string fitted;
  while (true) {
    // Only the page's first region goes on from an earlier page or on to the next one.
    const bool firstRegion = frame_.MarkTable.size() == 1;
    const bool beforeMarks = frame_.MarkTable.empty();
    if (firstRegion && AtPageEnd(pos)) {
      frame_.CurrentMark = -frame_.CurrentMark;
      frame_.Overflowed = true;
      return false;
    }
    st_.boxCounter = 1;
    st_.stackDepth = st_.scriptDepth = 0;
    const platform::FontState font = c_.Font();
    const platform::Colour colour = c_.ForeColor();
    hH_ = c_.TextHeight("H");
    st_.pass = Pass::Measure;
    st_.hangBelow = 0;
    LayoutMarkupLine(st_, line, &fitted, pos);
    if (firstRegion && EndsPageAt(fitted.empty() ? line.size() : pos + fitted.size())) {
      // At another zoom the line would run past where the next page takes
      // up: it stops there.
      fitted = line.substr(pos, part_.Until->At - pos);
      MeasureFrom(st_, fitted, 0, font, colour);
    }
    const bool wrapped = !fitted.empty();
    const size_t shownEnd = wrapped ? pos + fitted.size() : line.size();
    const bool setsBoxColour = std::string_view(line).substr(pos, shownEnd - pos).find("&BC") != std::string::npos;
    if (beforeMarks && titleCut_) {
      LayOutUnshown(st_, line, pos, fitted, font, colour);
      ++regionLine_;
      pos = shownEnd;
      if (pos >= line.size()) return true;
      continue;
    }
    // Nothing shows and the line fits whole: the measure pass walked all of
    // it, so the fonts it left are those drawing would leave. A colour code
    // takes effect only in drawing (and a box colour outlives the render):
    // such a line is drawn.
    const bool measureOnly = target_.MeasureOnly && !wrapped && !setsBoxColour &&
                             line.find("&FC", pos) == std::string::npos;
    const platform::FontState measuredFont = measureOnly ? c_.Font() : font;

    BoxRecord box = st_.Box(1);
    double lift = 0;  // room above a cut line's hanging pictures
    // The line must fit, and so must every picture hanging from it.
    double reach = std::max(box.Below + box.Above, st_.hangBelow);
    bool cut = false;
    double cutFoot = cutFoot_;
    const double half = m.MarginTop + (foot - m.MarginTop) / 2;
    if (beforeMarks && m.MarginTop + y_ + reach > half && MarkAhead()) {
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
        y_ += hH_ / 5;
        continue;
      }
      cut = true;
      cutFoot = half;
    } else if (y_ + box.Above + m.MarginTop >= foot - reach) {
      // The first line the page shows of its first region is placed all the
      // same: taller than the room an empty page has, it is cut, not lost.
      if (frame_.MarkTable.size() > 1 || regionLine_ != 0) {
        frame_.CurrentMark = -frame_.CurrentMark;
        frame_.Overflowed = true;
        return false;
      }
      cut = m.MarginTop + y_ + reach > cutFoot_;
      if (cut && wrapped) {
        // A wrapped line's box also holds the element that did not fit on it
        // (such as a tall picture that the next line starts with): measured
        // alone, the line may fit after all, and then nothing of it is cut.
        MeasureFrom(st_, fitted, 0, font, colour);
        box = st_.Box(1);
        reach = std::max(box.Below + box.Above, st_.hangBelow);
        cut = m.MarginTop + y_ + reach > cutFoot_;
      }
    }
    std::string hanging;
    if (cut) {
      // Its pictures hang from its top, so that its number and words stay
      // above the cut.
      hanging = HangingPictures(wrapped ? fitted : line.substr(pos));
      MeasureFrom(st_, hanging, 0, font, colour);
      box = st_.Box(1);
      reach = std::max(box.Below + box.Above, st_.hangBelow);
      // A hanging picture is painted a text height above the line's top.
      if (hanging.find("#IMG(") != std::string::npos) lift = hH_;
    }

    st_.boxCounter = 1;
    st_.pass = Pass::Draw;
    st_.stackDepth = st_.scriptDepth = 0;
    c_.SetFont(font);
    c_.SetForeColor(colour);
    const double penX = box.Lead + frame_.LineIndent + m.MarginLeft;
    const double penY = y_ + lift + box.Above + m.MarginTop;
    c_.MoveTo(penX, penY);
    if (measureOnly) c_.SetFont(measuredFont);
    else if (cut) LayoutMarkupLine(st_, hanging, nullptr);
    else if (wrapped) LayoutMarkupLine(st_, fitted, nullptr);
    else if (pos == 0) LayoutMarkupLine(st_, line, nullptr);
    else LayoutMarkupLine(st_, line.substr(pos), nullptr);
    if (cut) {
      CutAtFoot(st_, cutFoot, m.MarginTop + y_ + lift + reach);
      cutAt_ = cutFoot;
    }
    if (lines_) lines_->push_back({penX, penY, box.Width, box.Above, box.Below});
    platform::LetEventsRun();
    y_ += lift + box.Above + box.Below + hH_ / 5;
    if (cut && beforeMarks) {
      // A title block's cut leaves the rest of the page to the problems.
      y_ = cutFoot - m.MarginTop + hH_ / 5;
      cutAt_ = 0;
    } else if (cut) {
      y_ = std::max(y_, foot - m.MarginTop);  // the page is full
    }
    ++regionLine_;
    pos = shownEnd;
    if (firstRegion) {
      if (setsBoxColour) region_.boxColourSet = true;
      ++frame_.FirstRegionLines;
      const bool room = !keepRoom_ || RoomForClosing(st_, closing_, y_);
      if (room) frame_.FirstRegionLinesBeforeClosing = frame_.FirstRegionLines;
      if (frame_.FirstRegionLines == 1 || frame_.FirstRegionLinesBeforeClosing == frame_.FirstRegionLines)
        KeepResume(linePtr, pos);
    }
    // A wrapped line that left nothing over ends the source line.
    if (!wrapped || pos >= line.size()) return true;
  }
}

}  // namespace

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
