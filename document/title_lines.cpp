#include "document/title_lines.h"

#include <optional>
#include <string_view>
#include <vector>

#include "core/text/text_util.h"
#include "document/measuring_canvas.h"
#include "render/line_breaks.h"
#include "render/render_env.h"
#include "render/render_state.h"

namespace {

constexpr std::string_view kTitleFont = "&+B&FN=Arial:&FS=12:";
// A title is broken this share short of the text width: at another zoom the
// font sizes, kept to a twentieth of a point, may make a line a little wider.
constexpr double kZoomSlack = 0.01;

// The title's last line (the whole title when it has one) over the rule. The
// rule reaches across the text width; the text after it is in the page's font.
std::string RuledLine(std::string_view line) {
  std::string s = "#DOL(";
  s += kTitleFont;
  s += line;
  s += "&SP=98: #DOL)";
  s += StartFontCode();
  s += "&-B&LF";
  return s;
}

// Where each line of a broken title before its last goes back to at its end:
// the font of the text before the title, as the rule's line goes back to it
// after the rule. So every line starts in that font, as a title of one line
// does, and the last line, its rule and the space under it come out as they
// do for a title of one line.
std::string BackToTheTextBefore(int pointsBefore) {
  return "&-B" + StartFontCode() + "&FS=" + std::to_string(pointsBefore) + ":";
}

// The title's lines as written, split at its line ends; empty lines at its
// end would only put the rule lower.
std::vector<std::string_view> SourceLines(std::string_view text) {
  constexpr std::string_view kLineEnd = "&LF";
  std::vector<std::string_view> lines;
  for (size_t at = 0;;) {
    const size_t end = text.find(kLineEnd, at);
    lines.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) break;
    at = end + kLineEnd.size();
  }
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

// A title that fits on its line is that line. A longer one is broken on the
// page at 100 %: each line is measured as the page writes it, in the title's
// font after the text before the title and back to that text's font at its
// end, and is written with the notation codes as the teacher wrote them (the
// page replaces them as it draws the line).
std::string TitleMarkup(const std::string& title, int pointsBefore, const RenderEnv& env) {
  MeasuringCanvas& page = ScratchPage();
  const RenderTarget target = RenderTarget::Screen(page, 1.0);
  const PageMargins& margins = target.Margins;
  const double room = page.Width() - margins.MarginLeft - margins.MarginRight;
  const double height = page.Height() - margins.MarginTop - margins.MarginBottom;
  const std::string back = BackToTheTextBefore(pointsBefore);
  const LineWriting writing{kTitleFont, back};
  const std::string text = txt::ReplaceAll(title, "\r\n", "");
  // One line when its first output line holds it all.
  if (text.find("&LF") == std::string::npos &&
      FirstLineEnd(text, target, env, pointsBefore, room, writing) == text.size())
    return RuledLine(title);
  const std::vector<std::string_view> lines = SourceLines(text);
  const std::vector<LineSpan> spans =
      BreakLines(lines, target, env, pointsBefore, room * (1 - kZoomSlack), height, writing);
  const auto written = [&](const LineSpan& s) { return lines[s.Source].substr(s.Begin, s.End - s.Begin); };
  std::string markup;
  for (size_t k = 0; k + 1 < spans.size(); ++k) {
    markup += kTitleFont;
    markup += written(spans[k]);
    markup += back;
    markup += "&LF";
  }
  markup += RuledLine(written(spans.back()));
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
