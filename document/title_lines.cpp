#include "document/title_lines.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "core/text/text_util.h"
#include "document/collection_layout.h"
#include "document/measuring_canvas.h"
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

std::string TitleMarkup(const std::string& title, int pointsBefore, const RenderEnv& env) {
  MeasuringCanvas& page = TitlePage();
  const RenderTarget target = RenderTarget::Screen(page, 1.0);
  const PageMargins& m = target.Margins;
  const double room = page.Width() - m.MarginLeft - m.MarginRight;
  const double height = page.Height() - m.MarginTop - m.MarginBottom;
  const std::string text = txt::ReplaceAll(title, "\r\n", "");
  if (text.find("&LF") == std::string::npos) {
    // One line when its first output line holds it all.
    const std::string line = TranslateNotationCodes(std::string(kTitleFont) + text, env);
    const std::vector<LineSpan> first = BreakLines({line}, target, env, 12, room, 0);
    if (first.front().End == line.size()) return RuledLine(std::string(kTitleFont) + title);
  }
  // A line end of the title breaks it; empty lines at its end would only
  // put the rule lower.
  std::vector<std::string> lines = txt::Split(text, "&LF");
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  lines.front().insert(0, kTitleFont);
  const size_t titleFontEnd = kTitleFont.size();
  for (std::string& line : lines) line = TranslateNotationCodes(line, env);
  const std::vector<std::string_view> sources(lines.begin(), lines.end());
  const std::vector<LineSpan> spans = BreakLines(sources, target, env, 12, room * (1 - kZoomSlack), height);
  std::string markup;
  for (size_t k = 0; k < spans.size(); ++k) {
    const LineSpan& s = spans[k];
    // Every line gets the title's font of its own (the first one has it already).
    const size_t begin = s.Source == 0 && s.Begin == 0 ? titleFontEnd : s.Begin;
    const std::string_view line = sources[s.Source].substr(begin, std::max(s.End, begin) - begin);
    if (k + 1 < spans.size()) markup += LineBeforeTheRule(line, pointsBefore);
    else markup += RuledLine(std::string(kTitleFont) + std::string(line));
  }
  return markup;
}

}  // namespace

std::string UnderlinedTitle(const std::string& title, int pointsBefore) {
  // Asked for every page drawn: the last title's lines are kept.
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
