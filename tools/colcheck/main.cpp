// colcheck: looks inside collection files.
//   colcheck dump FILE        prints the collection as JSON; exit 1 with the
//                             program's message when the file is refused
//   colcheck write JSON OUT   writes a collection file from such JSON, with the
//                             pictures read from the folders it names
//   colcheck pdf FILE OUT.pdf opens the collection, lays it out and prints every
//                             page to the "PDF file" printer as File > Print does
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/pictures/picture_files.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "core/text/window_texts.h"
#include "core/generation/notation.h"
#include "document/col_format.h"
#include "document/collection.h"
#include "document/collection_file.h"
#include "document/collection_printing.h"
#include "document/document_host.h"
#include "document/print_everything_host.h"
#include "document/print_choices.h"
#include "platform/file_replacement.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/program_env.h"
#include "render/markup_tables.h"
#include "tools/common/json_text.h"

namespace fs = std::filesystem;

namespace {

// Exit code 2 marks wrong arguments, as opposed to 1 for a refused input.
int Usage() {
  std::fprintf(stderr, "usage: colcheck dump FILE\n       colcheck write JSON OUT\n       colcheck pdf FILE OUT.pdf\n");
  return 2;
}

int Refuse(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 1;
}

std::string Number(long long v) { return std::to_string(v); }

// Builds the JSON by hand in the same field order that Write reads back; problem codes go out
// through BuildProblemCode and each picture is reported only by name and byte count.
int Dump(const std::string& path) {
  ParsedCollection c;
  if (!ReadCollectionFile(path, c)) return Refuse(SharedText("InvalidFile"));
  const CollectionHeader& h = c.Header;
  std::string out = "{\"header\":{";
  out += "\"PAGINI\":" + Number(h.PAGINI) + ",\"POSNUMPAG\":" + Number(h.POSNUMPAG) +
         ",\"ProblemCount\":" + Number(h.ProblemCount) + ",\"COLRESPRO\":" + Number(h.COLRESPRO) +
         ",\"PROPRE\":" + JsonString(h.PROPRE) + ",\"PROSUF\":" + JsonString(h.PROSUF) +
         ",\"PROINI\":" + Number(h.PROINI) + ",\"POSSOL\":" + Number(h.POSSOL) + ",\"PRETIT\":" + JsonString(h.PRETIT) +
         ",\"TITULO\":" + JsonString(h.TITULO) + ",\"POSTI1\":" + JsonString(h.POSTI1) +
         ",\"POSTI2\":" + JsonString(h.POSTI2) + ",\"ORDENA\":" + (h.ORDENA ? "true" : "false") + "},\"problems\":[";
  for (size_t i = 0; i < c.Problems.size(); ++i) {
    const ProblemRecord& r = c.Problems[i];
    out += (i ? ",{" : "{") + std::string("\"module\":") + JsonString(r.ModuleName) +
           ",\"code\":" + JsonString(BuildProblemCode(r)) + ",\"statement\":" + JsonString(r.Statement) +
           ",\"solution\":" + JsonString(r.Solution) + "}";
  }
  out += "],\"pictures\":[";
  for (size_t i = 0; i < c.Pictures.size(); ++i)
    out += (i ? ",{" : "{") + std::string("\"name\":") + JsonString(c.Pictures[i].Name) +
           ",\"size\":" + Number(static_cast<long long>(c.Pictures[i].Bytes.size())) + "}";
  std::cout << out << "]}\n";
  return 0;
}

std::string Text(const QJsonValue& v) { return v.toString().toStdString(); }

// Pictures by name without regard to case in the folders the JSON names; the
// program's own folders when it names none.
PictureLookup LookupIn(const QJsonArray& folders) {
  // With no folders named, the program's own lookup is returned as is.
  if (folders.isEmpty()) return FindPictureFile;
  std::vector<fs::path> list;
  for (const QJsonValue& f : folders) list.push_back(platform::StoredPath(Text(f)));
  // The lambda owns a copy of the folder list and tries folders in the order the JSON gives them,
  // returning the first match or an empty path.
  return [list](const std::string& name) -> fs::path {
    for (const fs::path& folder : list)
      if (fs::path found = FindPictureIn(folder, name); !found.empty()) return found;
    return {};
  };
}

int Write(const std::string& jsonPath, const std::string& outPath) {
  std::string text;
  if (!platform::ReadWholeFile(jsonPath, text)) return Refuse("cannot read " + jsonPath);
  QJsonParseError parseError;
  const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(text), &parseError);
  if (!json.isObject()) return Refuse("not a JSON object: " + parseError.errorString().toStdString());
  const QJsonObject doc = json.object();
  // Missing or mistyped fields read as 0, an empty string or false, through Qt's conversions of an
  // undefined value.
  const QJsonObject hj = doc["header"].toObject();
  CollectionHeader h;
  h.PAGINI = hj["PAGINI"].toInt();
  h.POSNUMPAG = hj["POSNUMPAG"].toInt();
  h.COLRESPRO = hj["COLRESPRO"].toInt();
  h.PROPRE = Text(hj["PROPRE"]);
  h.PROSUF = Text(hj["PROSUF"]);
  h.PROINI = hj["PROINI"].toInt();
  h.POSSOL = hj["POSSOL"].toInt();
  h.PRETIT = Text(hj["PRETIT"]);
  h.TITULO = Text(hj["TITULO"]);
  h.POSTI1 = Text(hj["POSTI1"]);
  h.POSTI2 = Text(hj["POSTI2"]);
  h.ORDENA = hj["ORDENA"].toBool();
  std::vector<ProblemRecord> problems;
  for (const QJsonValue& value : doc["problems"].toArray()) {
    const QJsonObject p = value.toObject();
    ProblemRecord r;
    r.ModuleName = Text(p["module"]);
    const std::string code = Text(p["code"]);
    // Only the length is checked here; ApplyProblemCode receives the sixteen characters as given.
    if (code.size() != 16) return Refuse("a problem code must have 16 digits");
    ApplyProblemCode(r, code);
    r.Statement = Text(p["statement"]);
    r.Solution = Text(p["solution"]);
    problems.push_back(std::move(r));
  }
  // Too many problems gets the same refusal message as an invalid file.
  if (problems.size() > static_cast<size_t>(kMaxProblems)) return Refuse(SharedText("InvalidFile"));
  // The count stored is taken from the array, not from any ProblemCount in the JSON.
  h.ProblemCount = static_cast<int>(problems.size());
  const ColWriteResult built = BuildCollectionBytes(h, problems, LookupIn(doc["picture_folders"].toArray()));
  if (built.kind != ColWriteResult::Ok) return Refuse(WriteRefusalMessage(built, outPath, "\n"));
  // The bytes reach the file only after the whole collection was built without refusal.
  const platform::SaveFileResult saved = platform::SaveFileAtomically(outPath, built.Bytes);
  if (!saved.ok()) return Refuse(SharedText("CantSaveFile") + "\n" + outPath + "\n" + saved.description);
  return 0;
}

int Pdf(const std::string& path, const std::string& outPath) {
  PrintEverythingHost host;
  // The print host stays installed until the function returns, covering both the open and the
  // print.
  ScopedDocumentHost installed(&host);
  if (!OpenCollection(path, false)) return Refuse(SharedText("InvalidFile"));
  // The print writes the file as the window's print does: whatever stands at
  // the name is replaced only by a whole document, and only when it is a file.
  std::error_code ec;
  platform::SetCurrentPrinter(platform::kPdfPrinterName);
  platform::SetPdfPrinterFile(fs::absolute(outPath, ec));
  const bool printed = PrintCommand();
  // Success needs the print call to report true and also a non-empty file at the output name
  // afterwards.
  if (!printed || !platform::FileExists(outPath) || fs::file_size(outPath, ec) == 0)
    return Refuse(SharedText("PrintJobFailed") + "\n" + outPath);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::PrepareProcess();
  // A missing command becomes an empty string, which falls through to Usage.
  const std::string command = argc > 1 ? argv[1] : "";
  // Printing needs the fonts of a graphical application; the others do not.
  std::unique_ptr<QCoreApplication> app;
  if (command == "pdf") {
    // The last argument 0 keeps any QT_QPA_PLATFORM already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  // The application object is created first; the program folder, markup tables, notation and main
  // window texts are then set up before any command runs.
  platform::InitProgramFolderFromExecutable(argv[0]);
  InitMarkupTables();
  SetNotationDefaults(Notation());
  WindowTextStore mai("MAI");
  ApplyMainWindowTexts(mai);
  int result = 2;
  if (command == "dump" && argc == 3) result = Dump(argv[2]);
  else if (command == "write" && argc == 4) result = Write(argv[2], argv[3]);
  else if (command == "pdf" && argc == 4) result = Pdf(argv[2], argv[3]);
  else result = Usage();
  // The temporary folder is cleaned on every path through the commands, including Usage and
  // refusals.
  platform::CleanupTempFolder();
  return result;
}
