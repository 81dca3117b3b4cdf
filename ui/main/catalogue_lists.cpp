/*
 * Reads the fixed-width fields of the problem catalogue's elements. The subject is at 7/65, the
 * topic title at 72/80, the short type title at 152/80, with numeric fields before and after them.
 * The list functions gather distinct subjects, the topics of one subject, and the types of one
 * subject and topic, up to a limit. Topics and types are ordered by the topic or entry number
 * field written in front of them. The Find functions return the first element that matches.
 * PrepareCatalogue must run first, so that there are elements to read.
 */
#include "ui/main/catalogue_lists.h"

#include <algorithm>

#include "core/generation/catalogue.h"
#include "core/text/education_system.h"
#include "core/text/text_util.h"

namespace {

int Number(const std::string& element, int position, int width) {
  return static_cast<int>(txt::RoundToLong(txt::Val(CatalogueField(element, position, width))));
}

std::string Trimmed(const std::string& element, int position, int width) {
  return txt::Trim(CatalogueField(element, position, width));
}

template <typename Visit>
void ForEachElement(Visit visit) {
  const CatalogueState& cat = Catalogue();
  // Visits indices 1 to ProbCatalogCount and stops early if the vector is shorter. Element 0 is
  // never visited.
  for (int i = 1; i <= cat.ProbCatalogCount && static_cast<size_t>(i) < cat.ProbCatalog.size(); ++i)
    visit(cat.ProbCatalog[static_cast<size_t>(i)]);
}

// Distinct texts kept in the order of a sort key written in front of them
// (the key's three characters are dropped again), as a sorted list shows them.
std::vector<std::string> SortedByKey(std::vector<std::string> keyed) {
  // The whole keyed string is compared, so the three-character key decides the order and the title
  // only breaks ties. "002" sorts before "010" because the comparison is by characters. The stable
  // sort keeps catalogue order for equal strings.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const std::string& a, const std::string& b) { return txt::Upper(a) < txt::Upper(b); });
  std::vector<std::string> out;
  for (const std::string& k : keyed) out.push_back(txt::Mid(k, 4));
  return out;
}

}  // namespace

void PrepareCatalogue() {
  // Subject catalogue and modules are loaded only when an education system key is set, and the
  // modules only when it has subjects.
  if (!SysEdu().SysEduKey.empty()) {
    LoadSubjectCatalogue();
    if (SysEdu().SysEduSubjectCount != 0) LoadSubjectModules();
  }
  // The catalogue is built only when nothing has filled it.
  if (Catalogue().ProbCatalogCount == 0) BuildProbCatalog();
}

std::vector<std::string> CatalogueSubjects(int limit) {
  std::vector<std::string> out;
  ForEachElement([&](const std::string& e) {
    const std::string s = Trimmed(e, 7, 65);
    // Once the limit is reached, later subjects are dropped. Repeats are skipped by a linear
    // search of the list so far.
    if (static_cast<int>(out.size()) < limit && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  });
  return out;
}

std::vector<std::string> CatalogueTopics(const std::string& subject, int limit) {
  std::vector<std::string> titles, keyed;
  ForEachElement([&](const std::string& e) {
    if (Trimmed(e, 7, 65) != subject) return;
    const std::string title = Trimmed(e, 72, 80);
    if (static_cast<int>(titles.size()) >= limit || std::find(titles.begin(), titles.end(), title) != titles.end())
      return;
    titles.push_back(title);
    // The key is the topic number field at position 1.
    keyed.push_back(CatalogueField(e, 1, 3) + title);
  });
  return SortedByKey(keyed);
}

std::vector<std::string> CatalogueTypes(const std::string& subject, const std::string& topic, int limit) {
  std::vector<std::string> titles, keyed;
  ForEachElement([&](const std::string& e) {
    if (Trimmed(e, 7, 65) != subject || Trimmed(e, 72, 80) != topic) return;
    const std::string title = Trimmed(e, 152, 80);
    // Elements with an empty type title are skipped, so they never appear in the type list.
    if (title.empty() || static_cast<int>(titles.size()) >= limit ||
        std::find(titles.begin(), titles.end(), title) != titles.end())
      return;
    titles.push_back(title);
    keyed.push_back(CatalogueField(e, 4, 3) + title);
  });
  return SortedByKey(keyed);
}

CatalogueEntry ReadCatalogueEntry(const std::string& element) {
  CatalogueEntry c;
  // Found is set here, so every element that is read counts as found.
  c.Found = true;
  c.ModuleName = CatalogueModule(element);
  c.TopicNumber = Number(element, 1, 3);
  c.EntryNumber = Number(element, 4, 3);
  c.Subject = Trimmed(element, 7, 65);
  c.TopicTitle = Trimmed(element, 72, 80);
  c.ShortTitle = Trimmed(element, 152, 80);
  const std::string kind = CatalogueField(element, 232, 1);
  // An empty field gives a blank as Kind.
  c.Kind = kind.empty() ? ' ' : kind[0];
  c.TypeNumber = Number(element, 233, 3);
  c.MaxItems = Number(element, 236, 3);
  c.Description = Trimmed(element, 239, 160);
  return c;
}

CatalogueEntry FindCatalogueType(const std::string& subject, const std::string& topic, const std::string& shortTitle) {
  CatalogueEntry found;
  ForEachElement([&](const std::string& e) {
    // The first match wins. Later elements are still visited, but the Found check skips them.
    if (found.Found || Trimmed(e, 7, 65) != subject || Trimmed(e, 72, 80) != topic || Trimmed(e, 152, 80) != shortTitle)
      return;
    found = ReadCatalogueEntry(e);
  });
  return found;
}

CatalogueEntry FindCatalogueModuleType(const std::string& moduleName, int typeNumber) {
  CatalogueEntry found;
  const std::string wanted = txt::Trim(moduleName);
  ForEachElement([&](const std::string& e) {
    // Only the wanted name is trimmed; the module name of each element is compared as
    // CatalogueModule returns it.
    if (found.Found || CatalogueModule(e) != wanted || Number(e, 233, 3) != typeNumber) return;
    found = ReadCatalogueEntry(e);
  });
  return found;
}
