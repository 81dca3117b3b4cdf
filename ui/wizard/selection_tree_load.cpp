/*
 * Builds the wizard's selection tree from one subject's catalogue lines, which are fixed-width
 * records read by 1-based character position. The kind character of each line decides whether the
 * line opens a topic, becomes a type row or is skipped. The returned lines and the tree stay
 * linked through each type's CatalogRow.
 */
#include "ui/wizard/selection_tree_load.h"

#include <algorithm>
#include <numeric>

#include "core/generation/catalogue.h"
#include "core/text/text_util.h"

namespace {

// A position past the line's end gives 0, and a field cut short by the end is read as far as it
// goes. Positions count code points, since the line is UTF-32.
int FieldNumber(const std::u32string& line, size_t position, size_t width) {
  if (position - 1 >= line.size()) return 0;
  return static_cast<int>(txt::RoundToLong(txt::Val(txt::FromU32(line.substr(position - 1, width)))));
}

std::string Field(const std::u32string& line, size_t position, size_t width) {
  if (position - 1 >= line.size()) return "";
  return txt::FromU32(line.substr(position - 1, width));
}

}  // namespace

int DocumentKindCode(const DocumentKinds& kinds) {
  // Each kind sets its own decimal digit, so questions and problems ticked give 1 + 100 = 101.
  return (kinds[1] ? 1 : 0) + 10 * (kinds[2] ? 1 : 0) + 100 * (kinds[3] ? 1 : 0) + 1000 * (kinds[4] ? 1 : 0);
}

std::vector<std::string> SubjectCatalogueLines(const std::string& subject) {
  const CatalogueState& cat = Catalogue();
  const std::string wanted = txt::Upper(subject);
  std::vector<std::string> lines, keys;
  for (int i = 1; i <= cat.ProbCatalogCount; ++i) {
    const std::string& element = cat.ProbCatalog[static_cast<size_t>(i)];
    if (txt::Upper(txt::Trim(CatalogueField(element, 7, 65))) != wanted) continue;
    lines.push_back(CatalogueRecord(element) + CatalogueModule(element));
    keys.push_back(txt::Upper(lines.back()));
  }
  std::vector<size_t> order(lines.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorting indexes stably by the upper-cased keys keeps catalogue order among lines that differ
  // only in case.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::vector<std::string> sorted;
  sorted.reserve(lines.size());
  for (size_t i : order) sorted.push_back(std::move(lines[i]));
  return sorted;
}

void LoadSelectionTree(const std::string& subject, const DocumentKinds& kinds, std::vector<std::string>& lines,
                       std::vector<ArbolItem>& tree) {
  if (Catalogue().ProbCatalogCount == 0) BuildProbCatalog();
  lines = SubjectCatalogueLines(subject);
  tree.clear();
  ArbolItem root;
  root.Kind = 6;
  root.Title = subject;
  root.Expanded = true;
  root.IsTopic = true;
  root.Level = 0;
  tree.push_back(root);

  for (size_t row = 0; row < lines.size(); ++row) {
    const std::u32string line = txt::ToU32(lines[row]);
    const int kind = FieldNumber(line, 232, 1);
    const std::string titles = Field(line, 72, 160);
    if (kind == 5) {
      const std::string title = txt::Trim(titles);
      // The full trimmed field is compared with the title of the element just before, so only
      // consecutive headers collapse into one topic.
      if (tree.back().Kind == 5 && tree.back().Title == title) continue;  // another module's header
      ArbolItem topic;
      topic.Kind = 5;
      topic.Title = txt::Trim(txt::Left(titles, 80));
      topic.IsTopic = true;
      topic.Level = 1;
      tree.push_back(topic);
      continue;
    }
    // Kinds outside 1 to 4, and kinds that are not ticked, add no row.
    if (kind < 1 || kind > 4 || !kinds[static_cast<size_t>(kind)]) continue;
    ArbolItem type;
    type.Kind = kind;
    // The 160-character titles field holds the topic title in its first 80 characters and the type
    // title in the next 80.
    type.Title = txt::Trim(txt::Mid(titles, 81, 80));
    type.Description = txt::Trim(Field(line, 239, 160));
    type.Level = 2;
    type.CatalogRow = static_cast<int>(row);
    type.TypeNumber = FieldNumber(line, 233, 3);
    type.MaxItems = FieldNumber(line, 236, 3);
    // Text past the 400-character record is the module name; a line with no such text gives an
    // empty name fitted to 80.
    type.ModuleName = txt::FitWidth(line.size() > 400 ? txt::FromU32(line.substr(400)) : "", 80);
    tree.push_back(type);
  }
}
