/*
 * Builds the developer listings from the prepared catalogue and hands each one to the clipboard.
 * Every subject from CatalogueSubjects becomes a SubjectTree read from fixed-position fields of
 * its catalogue lines. PerSubject runs a formatter over every tree and adds up the topic and type
 * counts for an optional block of totals. FormMain::DeveloperListing_Click prepares the catalogue
 * for the four catalogue listings, picks a listing by menu index, copies it with HandOverListing
 * and shows the resulting message.
 */
#include "ui/main/developer_listings.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "core/generation/catalogue.h"
#include "core/text/text_util.h"
#include "platform/clipboard.h"
#include "platform/messages.h"
#include "platform/program_env.h"
#include "ui/main/catalogue_lists.h"
#include "ui/main/form_main.h"
#include "ui/common/product_identity.h"
#include "ui/wizard/selection_tree_load.h"

namespace {

constexpr const char* kCrLf = "\r\n";
// The cap handed to CatalogueSubjects; subjects beyond it appear in no listing.
constexpr int kMaxListingSubjects = 99;
// Written after each module name, and after the program's name.
constexpr const char* kSourceExtension = ".cpp";
constexpr const char* kProjectExtension = ".cmake";

// A non-negative number gets a leading blank where a minus sign would stand: 7 gives " 7", -3
// gives "-3".
std::string Sign(long long v) { return (v < 0 ? "" : " ") + std::to_string(v); }
std::string Plain(long long v) { return std::to_string(v); }
std::string Repeat(char c, int n) { return std::string(static_cast<size_t>(n), c); }

// Reads a fixed-width field of a catalogue line and rounds its numeric value to an integer.
int Number(const std::string& line, size_t position, size_t width) {
  return static_cast<int>(txt::RoundToLong(txt::Val(txt::Mid(line, position, width))));
}

struct TreeElement {
  bool IsTopic = false;
  int Kind = 0;
  std::string Title;
  std::string Description;
  // Either a topic, marked by IsTopic with Kind 5, or a type whose Kind comes from the kind
  // column.
  int CatalogRow = 0;  // the topic number of a topic, the entry number of a type
  int TypeNumber = 0;
  std::string ModuleName;  // trimmed
};

struct SubjectTree {
  std::vector<TreeElement> Elements;  // in tree order, the root left out
  int Topics = 0;
  int Types = 0;
};

// Every kind of type is kept, each topic once, numbered by the catalogue's
// own topic and entry numbers.
SubjectTree BuildSubjectTree(const std::string& subject) {
  SubjectTree tree;
  for (const std::string& line : SubjectCatalogueLines(subject)) {
    // The kind is the single digit at position 232; a non-digit gives 0, and such a line is still
    // kept as a type.
    const std::string kindChar = txt::Mid(line, 232, 1);
    const int kind = !kindChar.empty() && kindChar[0] >= '0' && kindChar[0] <= '9' ? kindChar[0] - '0' : 0;
    const std::string titles = txt::Mid(line, 72, 160);
    // Kind 6 lines are dropped and counted neither as topics nor as types.
    if (kind == 6) continue;
    TreeElement e;
    if (kind == 5) {
      // Only the element just added is compared, so a run of identical topic lines yields one
      // topic.
      if (!tree.Elements.empty() && tree.Elements.back().IsTopic && tree.Elements.back().Title == txt::Trim(titles))
        continue;
      e.IsTopic = true;
      e.Kind = 5;
      // A topic takes the first 80 characters of the titles field and its number from positions 1
      // to 3.
      e.Title = txt::Trim(txt::Left(titles, 80));
      e.CatalogRow = Number(line, 1, 3);
      e.TypeNumber = Number(line, 233, 3);
      ++tree.Topics;
    } else {
      e.Kind = kind;
      // A type takes its short title from 80 characters at position 81 of the titles field, its
      // entry number from positions 4 to 6, a 160-character description from 239, and the first 80
      // characters from position 401 on as its module name.
      e.Title = txt::Trim(txt::Mid(titles, 81, 80));
      e.Description = txt::Trim(txt::Mid(line, 239, 160));
      e.CatalogRow = Number(line, 4, 3);
      e.TypeNumber = Number(line, 233, 3);
      e.ModuleName = txt::Trim(txt::Left(txt::Mid(line, 401), 80));
      ++tree.Types;
    }
    tree.Elements.push_back(std::move(e));
  }
  return tree;
}

// The last three characters of the module name, used to build text-module keys.
std::string ModuleCode(const TreeElement& e) { return txt::Right(e.ModuleName, 3); }

std::string KindName(int kind) {
  static const char* const kNames[] = {"", "CUES", "EJER", "PROB", "TEOR", "<Carpeta>"};
  // The kind is the index; kind 0 and anything outside 0 to 5 give an empty name.
  return kind >= 0 && kind <= 5 ? kNames[kind] : "";
}

std::string CommentForm(const std::string& text) {
  const std::string t = txt::Trim(text);
  // Key lines start with "[", so a comment line that would also start that way gets "<" in front:
  // "[A] sum" becomes "<[A] sum".
  return txt::StartsWith(t, "[") ? "<" + t : t;
}

std::string SubjectCounts(const SubjectTree& tree) {
  return kCrLf + Repeat('-', 50) + kCrLf + "Temas en esta asignatura = " + Sign(tree.Topics) + kCrLf +
         "Subtemas en esta asignatura = " + Sign(tree.Types) + kCrLf + Repeat('-', 50) + kCrLf + kCrLf;
}

std::string Totals(int subjects, long long topics, long long types) {
  return Repeat('*', 53) + kCrLf + "TOTAL asignaturas = " + Sign(subjects) + kCrLf +
         "TOTAL Temas de TODAS las asignaturas = " + Sign(topics) + kCrLf +
         "TOTAL Subtemas en TODAS las asignaturas = " + Sign(types) + kCrLf + Repeat('*', 53) + kCrLf;
}

// Runs `body` for every subject's tree and appends the block of totals when asked.
template <typename Body>
std::string PerSubject(bool totals, Body body) {
  // The subject list is read once, and the totals count every subject returned, even one whose
  // tree is empty.
  const std::vector<std::string> subjects = CatalogueSubjects(kMaxListingSubjects);
  std::string text;
  long long topics = 0, types = 0;
  for (const std::string& s : subjects) {
    const SubjectTree tree = BuildSubjectTree(s);
    // The body turns one subject and its tree into that subject's block; the counts are summed in
    // long long.
    text += body(s, tree);
    topics += tree.Topics;
    types += tree.Types;
  }
  if (totals) text += Totals(static_cast<int>(subjects.size()), topics, types);
  return text;
}

}  // namespace

std::string TopicKey(const std::string& title) {
  static const std::pair<const char*, const char*> kPlain[] = {
      {"á", "a"}, {"à", "a"}, {"é", "e"}, {"è", "e"}, {"í", "i"}, {"ì", "i"}, {"ó", "o"}, {"ò", "o"},
      {"ú", "u"}, {"ù", "u"}, {"ü", "u"}, {"Á", "A"}, {"À", "A"}, {"É", "E"}, {"È", "E"}, {"Í", "I"},
      {"Ì", "I"}, {"Ó", "O"}, {"Ò", "O"}, {"Ú", "U"}, {"Ù", "U"}, {"ñ", "n"}, {"ç", "c"}, {"Ç", "C"},
      {"'", "_"}, {" ", "_"}};
  std::string key = title;
  // Each pair is replaced across the whole string, in table order: "Óptica de l'ojo" becomes
  // "Optica_de_l_ojo". Characters not in the table stay as they are.
  for (const auto& [from, to] : kPlain) key = txt::ReplaceAll(key, from, to);
  return key;
}

std::string SubjectListing(const std::string& productId) {
  const std::vector<std::string> subjects = CatalogueSubjects(kMaxListingSubjects);
  std::string text = std::string("LISTA DE ASIGNATURAS") + kCrLf + "APLICACIÓN.ID = " + productId + kCrLf +
                     Repeat('=', 47) + kCrLf;
  for (const std::string& s : subjects) text += s + kCrLf;
  // The total is the number of distinct subjects listed, so at most kMaxListingSubjects.
  text += Repeat('=', 47) + kCrLf + "TOTAL = " + Sign(static_cast<long long>(subjects.size())) + " ASIGNATURAS" + kCrLf;
  return text;
}

std::string TopicTreeListing() {
  return PerSubject(false, [](const std::string& subject, const SubjectTree& tree) {
    std::string text = kCrLf + subject + kCrLf;
    for (const TreeElement& e : tree.Elements)
      text += e.IsTopic ? std::string(kCrLf) + kCrLf + e.Title + kCrLf : Repeat(' ', 8) + e.Title + kCrLf;
    return text + kCrLf + "Temas en esta asignatura = " + Sign(tree.Topics) + kCrLf +
           "Subtemas en esta asignatura = " + Sign(tree.Types) + kCrLf;
  });
}

std::string NumberedTopicTreeListing() {
  return PerSubject(true, [](const std::string& subject, const SubjectTree& tree) {
    std::string text = kCrLf + Repeat('=', 51) + kCrLf + kCrLf + subject + kCrLf + kCrLf + Repeat('=', 51) + kCrLf;
    for (const TreeElement& e : tree.Elements) {
      if (e.IsTopic) {
        text += std::string(kCrLf) + kCrLf + "[" + Plain(e.CatalogRow) + "]  " + e.Title + kCrLf + kCrLf;
        continue;
      }
      text += "   [" + Plain(e.CatalogRow) + "]  " + e.Title + kCrLf;
      // The module line reads, for example, "ABC123.cpp    Tipo =  2 ( EJER )    Rutina = 7",
      // since Sign puts a blank before non-negative numbers.
      text += Repeat(' ', 8) + e.ModuleName + kSourceExtension + "    Tipo = " + Sign(e.Kind) + " ( " +
              KindName(e.Kind) + " )    Rutina =" + Sign(e.TypeNumber) + kCrLf + kCrLf;
    }
    return text + SubjectCounts(tree);
  });
}

std::string LanguageModuleListing() {
  return PerSubject(true, [](const std::string& subject, const SubjectTree& tree) {
    std::string text = kCrLf + std::string("[Asig]=") + subject + kCrLf;
    for (const TreeElement& e : tree.Elements) {
      if (e.IsTopic) {
        // A topic becomes a key line "[T_<TopicKey>]=<title>".
        text += kCrLf + std::string("[T_") + TopicKey(e.Title) + "]=" + e.Title + kCrLf + kCrLf;
        continue;
      }
      // The key joins the module code and the type number: module "ABC123" with type 7 gives
      // "123_7", so the lines read [S_123_7] and [D_123_7].
      const std::string key = ModuleCode(e) + "_" + Plain(e.TypeNumber);
      // Each type gives a commented copy of its short title followed by the key line, and then the
      // same pair for its description.
      text += "   " + CommentForm(e.Title) + kCrLf;
      text += "   [S_" + key + "]=" + e.Title + kCrLf + kCrLf;
      text += "   " + CommentForm(e.Description) + kCrLf;
      text += "   [D_" + key + "]=" + e.Description + kCrLf + kCrLf;
    }
    return text + SubjectCounts(tree);
  });
}

std::string ProgramIdentityListing(const std::string& productId, const std::string& executableName,
                                   const std::string& appTitle, const std::string& programFolder) {
  // The executable name appears twice, the second time followed by the project extension.
  return "IDPROD = " + productId + kCrLf + "APP.EXEname = " + executableName + " <-- " + executableName +
         kProjectExtension + kCrLf + "APP.title = " + appTitle + kCrLf + "APP.path = " + programFolder + kCrLf;
}

std::string HandOverListing(const std::string& text, const std::string& success) {
  // Clearing the clipboard first means that if the real copy fails, an earlier copy of the same
  // text cannot pass the read-back check.
  platform::SetClipboardText("");
  platform::SetClipboardText(text);
  std::string back;
  // A failed read or any difference yields the fixed failure text in place of `success`.
  if (!platform::GetClipboardText(back) || back != text) return "El portapapeles no copia el texto";
  return success;
}

// The order matches the item numbers of DeveloperListing_Click: 0 subjects, 1 plain tree, 2
// numbered tree, 3 text module, 4 identity.
const std::vector<std::string>& DeveloperItemCaptions() {
  static const std::vector<std::string> captions = {
      "Lista Asignaturas", "Lista Temas y subtemas (SIN #ID)", "Lista Temas y subtemas",
      "Listado para LMO (language module)", "Ver IDPROD APP etc"};
  return captions;
}

// ---- the menu entries

void FormMain::ShowDeveloperItems() {
  for (QAction* a : menus_.developerItems) a->setVisible(true);
}

void FormMain::DeveloperListing_Click(int item) {
  // Items 0 to 3 read the catalogue; the identity listing in item 4 does not.
  if (item < 4) PrepareCatalogue();
  std::string message;
  switch (item) {
    case 0:
      message = HandOverListing(SubjectListing(ProductId()), "Lista de asignaturas copiadas al portapapeles");
      break;
    case 1:
      message = HandOverListing(TopicTreeListing(), "Listado de TEMAS (SIN NUMEROS ID) copiados al portapapeles");
      break;
    case 2:
      message = HandOverListing(NumberedTopicTreeListing(), "Listado de TEMAS copiados al portapapeles");
      break;
    case 3:
      message = HandOverListing(LanguageModuleListing(), "Listado de TEMAS copiados al portapapeles");
      break;
    case 4: {
      // The executable's file name without its folder and without its last extension.
      const std::string exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
      const std::string text =
          ProgramIdentityListing(ProductId(), exe, platform::AppTitle(), platform::ProgramFolder().string());
      // On success the message shows the identity text itself, followed by the note.
      message = HandOverListing(text, text + "<Datos copiados al portapapeles>");
      break;
    }
    default:
      // Any other index shows no message at all.
      return;
  }
  platform::ShowMessage(message);
}
