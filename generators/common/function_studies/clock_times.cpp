// Telling the time: clocks to read and write in words, or times in words to
// draw on empty clock faces.
#include <optional>

#include "core/generation/problem_context.h"
#include "core/services/number_text.h"
#include "core/services/random_values.h"
#include "generators/common/clock_face.h"
#include "generators/common/function_studies/function_studies.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/markup.h"
#include "generators/kit/question_label.h"

namespace common::function_studies {

namespace {

// The bold label of clock i, "a) ", "b) " ...
std::string ClockLabel(int i) { return kit::QuestionLabel(kit::ItemLetter(i), kit::LabelForm::Space); }

}  // namespace

// Each time is drawn as an item whose Key is the text "hour:minute", so DrawDistinctItems keeps
// the n times different by comparing keys. The loop below then parses that same text back into
// numbers, so the key must keep exactly one colon between the hour and the minute.
std::vector<ClockTime> DrawClockTimes(int n) {
  const std::vector<kit::ListItem> items = kit::DrawDistinctItems(n, [](int, int) -> std::optional<kit::ListItem> {
    double h = RandomInRange(0, 11, 1, true);
    // The hour is replaced by 0 when DrawAbove(1/12) fails, which the header gives as one time in
    // twelve. Hour 0 is read as twelve.
    if (!kit::DrawAbove(1.0 / 12)) h = 0;
    double m = RandomInRange(0, 55, 5, true);
    // Here the minute becomes a quarter hour, 0, 15, 30 or 45, which the header gives as four
    // times in ten. Otherwise it keeps a multiple of 5.
    if (kit::DrawAbove(0.6)) m = 15 * RandomInRange(0, 3, 1, false);
    kit::ListItem item;
    item.Key = StandardNumberText(h) + ":" + StandardNumberText(m);
    item.Given = item.Key;
    return item;
  });
  std::vector<ClockTime> times;
  for (const kit::ListItem& item : items) {
    const size_t colon = item.Key.find(':');
    times.push_back({std::stod(item.Key.substr(0, colon)), std::stod(item.Key.substr(colon + 1))});
  }
  return times;
}

void WriteClockTimes(ClockMode mode, const std::vector<ClockTime>& times) {
  const int n = static_cast<int>(times.size());
  std::string statement, solution;
  if (mode == ClockMode::Read) {
    // In Read mode the statement shows clock faces in rows of five. The solution writes the times
    // in words, two to a row.
    statement = T("EscribirHoraReloj") + ":&LF";
    // The table is indexed by i % 5, so items 1 to 4 take stops 5, 22, 39 and 56, and item 5
    // (remainder 0) takes the last stop, 73.
    static const char* const kRow[5] = {"&SP=73:", "&SP=5:", "&SP=22:", "&SP=39:", "&SP=56:"};
    for (int i = 1; i <= n; ++i) {
      const ClockTime& t = times[static_cast<size_t>(i - 1)];
      statement +=
          std::string(kRow[i % 5]) + ClockLabel(i) + kit::markup::Picture(common::ClockFigure(t.Hour, t.Minute), 15, 15);
      // A row ends after every fifth clock. The last clock also ends its row, even when the row is
      // short.
      if (i % 5 == 0 || i == n) statement += "&LF";
      solution += std::string(i % 2 != 0 ? "&SP=10:" : "&SP=55:") + ClockLabel(i) +
                  common::WriteTimeInEnglish(t.Hour, t.Minute) + ".";
      if (i % 2 == 0 || i == n) solution += "&LF";
    }
  } else {
    statement = T("DibujarHoraReloj") + ":&LF";
    // One empty face, built with hour -1, serves every item. The student draws the hands on it.
    const std::string empty = common::ClockFigure(-1, 0);
    // The solution's faces go four to a row: items 1, 2 and 3 at 10, 33 and 56, and every fourth
    // item (remainder 0) at 79.
    static const char* const kRow[4] = {"&SP=79:", "&SP=10:", "&SP=33:", "&SP=56:"};
    for (int i = 1; i <= n; ++i) {
      const ClockTime& t = times[static_cast<size_t>(i - 1)];
      statement += std::string(i % 2 != 0 ? "&SP=5:" : "&SP=50:") + ClockLabel(i) + kit::markup::Picture(empty, 20, 20) +
                   " " + common::WriteTimeInEnglish(t.Hour, t.Minute);
      if (i % 2 == 0 || i == n) statement += "&LF";
      solution +=
          std::string(kRow[i % 4]) + ClockLabel(i) + kit::markup::Picture(common::ClockFigure(t.Hour, t.Minute), 15, 15);
      if (i % 4 == 0 || i == n) solution += "&LF";
    }
  }
  // Both texts are written whole into the context, replacing what was there.
  Ctx().ProbStatement = statement;
  Ctx().ProbSolution = solution;
}

void ClockTimes(ClockMode mode) { WriteClockTimes(mode, DrawClockTimes(kit::ListItemCount())); }

}  // namespace common::function_studies
