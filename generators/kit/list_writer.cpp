/*
 * Lays out a lettered list in columns: ListEntries walks the texts in order, writing each entry at
 * its column stop and ending a row after its last column, and WriteList feeds it the givens and
 * answers with their blocks, setting the statement and adding to the solution.
 */
#include "generators/kit/list_writer.h"

#include <algorithm>

#include "core/generation/problem_context.h"
#include "core/services/number_text.h"
#include "generators/kit/question_label.h"

namespace kit {

ColumnSet& ColumnSet::RowLines(int lines) {
  RowEnd.clear();
  for (int k = 0; k < lines; ++k) RowEnd += "&LF";
  return *this;
}

ColumnSet Columns(std::vector<double> stops) { return ColumnSet(std::move(stops)); }

ColumnSet ItalicColumns(std::vector<double> stops) {
  return ColumnSet(std::move(stops)).Separator("&+I ").ItemClose("&-I");
}

ColumnSet PlainColumns(std::vector<double> stops) { return ColumnSet(std::move(stops)).AfterItalics().Separator(" "); }

std::string ListEntries(const ColumnSet& columns, const std::vector<std::string>& texts,
                        const std::vector<std::string>& blocks) {
  // At least one column, so i % m never divides by zero; with no stops every entry is its own row
  // and gets no stop code.
  const size_t m = std::max<size_t>(columns.Stops.size(), 1);
  const size_t n = texts.size();
  std::string out = columns.ListOpen, pending;
  for (size_t i = 1; i <= n; ++i) {
    const size_t column = i % m;
    // Column 0 is the last, so it maps to stop m - 1. Example: with three stops, item 4 is column
    // 1 at stop 0, and item 3 is column 0 at stop 2.
    const size_t stop = column == 0 ? m - 1 : column - 1;
    const std::string stopCode =
        stop < columns.Stops.size() ? "&SP=" + StandardNumberText(columns.Stops[stop]) + ":" : std::string();
    out += stopCode;
    std::string entry = columns.LabelPrefix + QuestionLabel(ItemLetter(static_cast<int>(i))) + columns.ItemSeparator +
                        texts[i - 1] + columns.ItemEnd;
    out += columns.EntryWrap ? columns.EntryWrap(entry) : entry;
    const std::string block = i - 1 < blocks.size() ? blocks[i - 1] : std::string();
    if (columns.BlockAt == BlockPlace::InRow) out += block;
    else if (!block.empty()) pending += (columns.BlockAt == BlockPlace::UnderItem ? stopCode : "") + block;
    if (column == 0 || i == n) {
      out += columns.RowEnd;
      // The blocks' own row, and its row end, appear only when some item of the row carried a
      // block.
      if (!pending.empty()) out += pending + columns.RowEnd;
      pending.clear();
      // No gap follows the list's last item, nor a short final row.
      if (column == 0 && i != n) out += columns.RowGap;
    }
  }
  if (n > 0) out += columns.ListEnd;
  return out;
}

void WriteList(const std::string& heading, const std::vector<ListItem>& items, const ColumnSet& givens,
               const ColumnSet& answers) {
  std::vector<std::string> givenBlocks, answerBlocks;
  for (const ListItem& item : items) {
    givenBlocks.push_back(item.GivenBlock);
    answerBlocks.push_back(item.AnswerBlock);
  }
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = heading + ListEntries(givens, Givens(items), givenBlocks);
  ctx.ProbSolution += ListEntries(answers, Answers(items), answerBlocks);
}

}  // namespace kit
