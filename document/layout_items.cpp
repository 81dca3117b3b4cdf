#include "document/layout_items.h"

#include <algorithm>
#include <cmath>

#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "core/text/window_texts.h"
#include "document/page_size.h"
#include "document/title_lines.h"
#include "render/render_state.h"

namespace {

// A number as the header writes it: one blank in front unless negative.
std::string Signed(long long v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

std::string NumberBox(const CollectionHeader& h, long long number) {
  const double colour = h.COLRESPRO;
  const long long red = static_cast<long long>(h.COLRESPRO) & 0xFF;
  const long long green = static_cast<long long>(std::floor(colour / 256)) & 0xFF;
  const long long blue = static_cast<long long>(std::floor(colour / 65536));
  return "&BC=" + Signed(red) + ";" + Signed(green) + ";" + Signed(blue) + ":&FF=REC,20,5.5:" + h.PROPRE +
         std::to_string(number) + h.PROSUF + " &BC=Blanco:&FF=REC,20,5.5:";
}

std::string AnswerLine(const LayoutTexts& t, const std::string& solution) {
  return "&+I" + t.Answer + "&-I:& " + solution + "&LF";
}

// Every item ends its last line, so that the next item's mark starts a line.
std::string EndedLine(std::string markup) {
  if (!txt::StartsWith(txt::Right(markup, 3), "&LF")) markup += "&LF";
  return markup;
}

}  // namespace

std::string WithoutMarks(const std::string& text) { return txt::ReplaceAll(text, "#MARK=", "#MARK "); }

LayoutTexts CurrentLayoutTexts() { return {SharedText("Answer"), SharedText("Answers")}; }

int SolutionPlacement(const CollectionHeader& h) { return std::clamp(h.POSSOL, 0, 3); }

PageNumberCode PageNumberPlacement(const CollectionHeader& h) {
  if (h.POSNUMPAG <= 0) return {};
  const int code = std::min(h.POSNUMPAG, 13);
  return {true, (code & 8) != 0, std::clamp(code % 8, 1, 5)};
}

std::string MarkLine(int n) { return "#MARK=" + txt::ZeroPad(((n % 1000) + 1000) % 1000, 3); }

std::vector<LayoutItem> BuildLayoutItems(const CollectionHeader& h, const std::vector<ProblemRecord>& problems,
                                         const LayoutTexts& texts) {
  const int placement = SolutionPlacement(h);
  const int count = std::clamp(h.ProblemCount, 0, static_cast<int>(problems.size()));
  std::vector<LayoutItem> items;
  struct Answer {
    std::string markup;
    int problem;
  };
  std::vector<Answer> answers;
  long long number = static_cast<long long>(h.PROINI) - 1;
  auto add = [&items](std::string body, int problem) {
    const int n = static_cast<int>(items.size()) + 1;
    items.push_back({MarkLine(n) + body, 0, problem});
  };

  for (int i = 1; i <= count; ++i) {
    const ProblemRecord& p = problems[static_cast<size_t>(i - 1)];
    const std::string statement = WithoutMarks(p.Statement), solution = WithoutMarks(p.Solution);
    ++number;
    const std::string box = NumberBox(h, number);
    const std::string head = "&+B" + box + "&-B& " + statement;
    if (placement == 1) {
      // The head counts with its mark line, as the item will hold it.
      if (txt::Len(head) + 9 <= kMaxSharedItemChars && txt::Len(solution) <= kMaxSharedItemChars) {
        // The answer starts a line of its own even after a statement that
        // leaves its last line open.
        add(EndedLine(head) + AnswerLine(texts, solution), i);
      } else {
        add(head + "&LF", i);
        add(AnswerLine(texts, solution), -i);
      }
      continue;
    }
    add(head + "&LF", i);
    if (placement >= 2 && !solution.empty()) answers.push_back({" &+B" + box + "&-B& " + solution, i});
  }
  if (!answers.empty()) answers.front().markup = "&+B" + texts.Answers + ":&-B&LF" + answers.front().markup;
  for (Answer& a : answers) add(EndedLine(std::move(a.markup)), -a.problem);
  return items;
}

std::string TitleBlockMarkup(const CollectionHeader& h) {
  // The lines above and under the title are in Arial at this size.
  constexpr int kSmallPoints = 10;
  const std::string small = "&-B&FN=Arial:&FS=" + std::to_string(kSmallPoints) + ":";
  // Each of those lines goes back to the page's font at its end.
  const std::string lineEnd = StartFontCode() + "&LF";
  // The header's texts, as the problems', never open a mark region.
  std::string s;
  if (!h.PRETIT.empty()) s += small + WithoutMarks(h.PRETIT) + lineEnd + "&LF";
  // The title starts in the size of the text before it.
  if (!h.TITULO.empty())
    s += UnderlinedTitle(WithoutMarks(h.TITULO), h.PRETIT.empty() ? kPagePoints : kSmallPoints);
  if (!h.POSTI1.empty()) s += "&LF" + small + WithoutMarks(h.POSTI1) + lineEnd;
  if (!h.POSTI2.empty()) s += small + WithoutMarks(h.POSTI2) + lineEnd;
  if (!s.empty()) s += "&FS=" + std::to_string(kPagePoints) + ":&LF";
  return s;
}
