/*
 * Gathers the distinct subject names from the problem catalogue and gives each one a sort key. The
 * key puts the chosen education system's order first or, with no system, a fixed maths, physics,
 * chemistry order. Each subject also gets a picture for its button. Key and name are joined into
 * one line, so SubjectOfLine must drop the same four characters that SubjectListLines adds.
 */
#include "ui/wizard/subject_list.h"

#include <algorithm>

#include "core/generation/catalogue.h"
#include "core/text/education_system.h"
#include "core/text/text_util.h"
#include "platform/files.h"
#include "platform/program_env.h"

std::vector<std::string> GatherSubjects() {
  if (Catalogue().ProbCatalogCount == 0) BuildProbCatalog();
  const CatalogueState& cat = Catalogue();
  std::vector<std::string> names;
  for (int i = 1; i <= cat.ProbCatalogCount && names.size() < static_cast<size_t>(kMaxSubjects); ++i) {
    const std::string name = txt::Trim(CatalogueField(cat.ProbCatalog[static_cast<size_t>(i)], 7, 65));
    // Names are compared exactly after trimming, so the same name in another case counts as a
    // second subject.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  if (names.size() > static_cast<size_t>(kMaxSubjectButtons)) names.resize(kMaxSubjectButtons);
  return names;
}

std::string SubjectOrderKey(const std::string& name) {
  const EducationSystemState& edu = SysEdu();
  if (edu.SysEduKey.empty()) {
    const std::string two = txt::Upper(txt::Left(name, 2));
    if (two == "MA") return "001";
    if (two == "FÍ" || two == "PH") return "002";
    if (two == "QU" || two == "CH") return "003";
    return "000";
  }
  for (int s = 1; s <= edu.SysEduSubjectCount; ++s)
    if (txt::EqualsNoCase(edu.SysEduSubjects[static_cast<size_t>(s)], name)) return std::to_string(100 + s);
  return "000";
}

std::vector<std::string> SubjectListLines(const std::vector<std::string>& names) {
  std::vector<std::string> lines;
  for (const std::string& n : names) lines.push_back(SubjectOrderKey(n) + " " + n);
  // Whole lines are compared, so the key orders first and the name only breaks ties; "000"
  // subjects come before "001".
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return txt::Upper(a) < txt::Upper(b); });
  return lines;
}

std::string SubjectOfLine(const std::string& line) { return txt::Mid(line, 5); }

std::filesystem::path SubjectPicture(const std::string& name) {
  const EducationSystemState& edu = SysEdu();
  const auto folder = platform::ProgramFolder();
  if (edu.SysEduKey.empty()) return folder / (name + ".jpg");
  for (int s = 1; s <= edu.SysEduSubjectCount; ++s)
    if (txt::EqualsNoCase(edu.SysEduSubjects[static_cast<size_t>(s)], name))
      return folder / platform::StoredPath(edu.SysEduPictures[static_cast<size_t>(s)]);
  // A system that does not list the subject gives "nada.jpg" in the program folder.
  return folder / "nada.jpg";
}
