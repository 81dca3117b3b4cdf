// What the edit panel and the developer listings read of the catalogue of
// problem types: its preparation, the distinct subjects, the topics of a
// subject, the types of a topic and the entry of a chosen type.
#pragma once

#include <string>
#include <vector>

// Reads the chosen education system's subjects and their text modules, then
// builds the catalogue when it is empty.
void PrepareCatalogue();

// The distinct subjects (record positions 7-71, trimmed, compared exactly) in
// the order the catalogue first names them; at most `limit`.
std::vector<std::string> CatalogueSubjects(int limit);

// The distinct topic titles of a subject, ordered by topic number.
std::vector<std::string> CatalogueTopics(const std::string& subject, int limit);
// The distinct non-empty short titles of a subject's topic, ordered by entry number.
std::vector<std::string> CatalogueTypes(const std::string& subject, const std::string& topic, int limit);

// The fields of one catalogue entry.
struct CatalogueEntry {
  bool Found = false;
  std::string ModuleName;
  std::string Subject, TopicTitle, ShortTitle, Description;
  int TopicNumber = 0, EntryNumber = 0, TypeNumber = 0, MaxItems = 0;
  char Kind = ' ';  // '1' question, '2' exercise, '3' problem, '4' theory
};
CatalogueEntry ReadCatalogueEntry(const std::string& element);

// The first entry with the subject, topic and short title (trimmed fields).
CatalogueEntry FindCatalogueType(const std::string& subject, const std::string& topic, const std::string& shortTitle);
// The first entry of a module (trimmed, compared exactly) and type number.
CatalogueEntry FindCatalogueModuleType(const std::string& moduleName, int typeNumber);
