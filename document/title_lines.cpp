#include "document/title_lines.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "core/text/text_util.h"
#include "document/measuring_canvas.h"
#include "document/page_size.h"
#include "render/line_breaks.h"
#include "render/notation_codes.h"
#include "render/render_env.h"

namespace {

constexpr std::string_view kTitleFont = "&+B&FN=Arial:&FS=12:";
// The rule reaches across the text width; the text after it is in the page's font.
constexpr std::string_view kRuleAndEnd = "&SP=98: #DOL)&FN=Times New Roman:&-B&LF";
// A title is broken this share short of the text width: at another zoom the
// font sizes, kept to a twentieth of a point, may make a line a little wider.
constexpr double kZoomSlack = 0.01;

// The title's last line (the whole title when it has one) over the rule.
std::string RuledLine(std::string_view line) {
  std::string s = "#DOL(";
  s += kTitleFont;
  s += line;
  s += kRuleAndEnd;
  return s;
}

// A line of a broken title before its last: in the title's font, and back in
// the font of the text before the title at its end, as the rule's line goes
// back to it after the rule. So every line starts in that font, as a title of
// one line does, and the last line, its rule and the space under it come out
// as they do for a title of one line.
std::string LineBeforeTheRule(std::string_view line, int pointsBefore) {
  std::string s(kTitleFont);
  s += line;
  s += "&-B&FN=Times New Roman:&FS=" + std::to_string(pointsBefore) + ":&LF";
  return s;
}

// The screen page at 100 %, measuring with the program's fonts.
MeasuringCanvas& TitlePage() {
  static MeasuringCanvas page(kPageWidthPixels, kPageHeightPixels);
  return page;
}

// The output lines of the title's source lines (notation codes replaced), the
// first in the title's font, laid out `room` wide on the page at 100 % from
// the page's font, as far down as `height`.
std::vector<LineSpan> TitleLineSpans(const std::vector<std::string_view>& lines, double room, double height,
                                     const RenderEnv& env) {
  return BreakLines(lines, RenderTarget::Screen(TitlePage(), 1.0), env, kPagePoints, room, height);
}

// A line of the title as written, and as measured: with the notation codes
// replaced, and for each byte of that the byte it comes from as written.
struct TitleLine {
  std::string written;
  std::vector<size_t> from;  // empty: nothing was replaced
  std::string measured;

  TitleLine(std::string text, const RenderEnv& env)
      : written(std::move(text)), measured(TranslateNotationCodes(written, env, from)) {}

  // A place in `measured`, as written.
  size_t AsWritten(size_t at) const {
    if (from.empty()) return at;
    return at < from.size() ? from[at] : written.size();
  }
  // Where the code's value that `at` stands inside of starts; npos when `at`
  // starts a value or ordinary text.
  size_t ValueStart(size_t at) const {
    if (from.empty() || at == 0 || at >= from.size() || from[at] != from[at - 1]) return std::string::npos;
    while (at > 0 && from[at - 1] == from[at]) --at;
    return at;
  }
};

// A source line of the measure: bytes [at, to) of a title line's measured text.
struct Piece {
  size_t line = 0;
  size_t at = 0, to = 0;
};

// The output lines of the title's lines, as written, `room` wide and as far
// down as `height`. A code's value is written as its code, so an output line
// cannot end inside it: where one does (a word wider than the line, broken
// between characters), the line ends before the value, and the lines are
// broken again from there.
std::vector<std::string_view> OutputLines(const std::vector<TitleLine>& lines, double room, double height,
                                          const RenderEnv& env) {
  std::vector<Piece> pieces;
  for (size_t k = 0; k < lines.size(); ++k) pieces.push_back({k, 0, lines[k].measured.size()});
  std::vector<LineSpan> spans;
  for (bool again = true; again;) {
    std::vector<std::string_view> measured;
    for (const Piece& p : pieces) measured.push_back(std::string_view(lines[p.line].measured).substr(p.at, p.to - p.at));
    spans = TitleLineSpans(measured, room, height, env);
    again = false;
    for (const LineSpan& s : spans) {
      const Piece piece = pieces[s.Source];
      const size_t value = lines[piece.line].ValueStart(piece.at + s.End);
      if (value == std::string::npos || value <= piece.at + s.Begin) continue;
      pieces[s.Source].to = value;
      pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(s.Source) + 1, {piece.line, value, piece.to});
      again = true;
      break;
    }
  }
  std::vector<std::string_view> out;
  for (const LineSpan& s : spans) {
    const Piece& p = pieces[s.Source];
    const TitleLine& line = lines[p.line];
    const size_t begin = line.AsWritten(p.at + s.Begin), end = line.AsWritten(p.at + s.End);
    // The first line's own title font is written by the line, as every line's.
    const size_t own = p.line == 0 && begin == 0 ? std::min(kTitleFont.size(), end) : begin;
    out.push_back(std::string_view(line.written).substr(own, end - own));
  }
  return out;
}

// The title's lines are measured with the notation codes replaced and
// written as the teacher wrote them: the page replaces the codes as it draws
// them, as it does in a title of one line.
std::string TitleMarkup(const std::string& title, int pointsBefore, const RenderEnv& env) {
  const PageMargins margins = RenderTarget::Screen(TitlePage(), 1.0).Margins;
  const double room = TitlePage().Width() - margins.MarginLeft - margins.MarginRight;
  const double height = TitlePage().Height() - margins.MarginTop - margins.MarginBottom;
  const std::string text = txt::ReplaceAll(title, "\r\n", "");
  if (text.find("&LF") == std::string::npos) {
    // One line when its first output line holds it all.
    const std::string line = TranslateNotationCodes(std::string(kTitleFont) + text, env);
    if (TitleLineSpans({line}, room, 0, env).front().End == line.size()) return RuledLine(title);
  }
  // A line end of the title breaks it; empty lines at its end would only
  // put the rule lower.
  std::vector<std::string> split = txt::Split(text, "&LF");
  while (split.size() > 1 && split.back().empty()) split.pop_back();
  split.front().insert(0, kTitleFont);
  std::vector<TitleLine> lines;
  lines.reserve(split.size());
  for (std::string& line : split) lines.emplace_back(std::move(line), env);
  const std::vector<std::string_view> shown = OutputLines(lines, room * (1 - kZoomSlack), height, env);
  std::string markup;
  for (size_t k = 0; k + 1 < shown.size(); ++k) markup += LineBeforeTheRule(shown[k], pointsBefore);
  markup += RuledLine(shown.back());
  return markup;
}

}  // namespace

std::string UnderlinedTitle(const std::string& title, int pointsBefore) {
  // Asked at every layout: the last title's lines are kept, so that an edit
  // of a problem does not break the title again.
  struct Last {
    std::string title;
    int pointsBefore;
    RenderEnv env;
    std::string markup;
  };
  static std::optional<Last> last;
  const RenderEnv env = CurrentRenderEnv();
  if (!last || last->title != title || last->pointsBefore != pointsBefore || !(last->env == env))
    last = Last{title, pointsBefore, env, TitleMarkup(title, pointsBefore, env)};
  return last->markup;
}
