// The tools run as separate programs: their output is what scripts rely on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <tuple>
#include <vector>

#include "core/text/text_util.h"
#include "generators/common/clock_face.h"
#include "generators/common/piecewise_graph.h"
#include "platform/files.h"
#include "platform/program_env.h"
#include "tests/test_support.h"

namespace {

struct ToolRun {
  int exitCode;
  std::string out, err;
};

// Starts the program of that name from the built-program folder with `args`, waits up to 60
// seconds and returns its exit code, stdout and filtered stderr. A non-empty `tempFolder` becomes
// the child's TMPDIR, and XDG_RUNTIME_DIR is pointed at a separate folder so Qt's runtime files
// stay out of the folder a test watches; with no `tempFolder` the child inherits the environment
// unchanged.
ToolRun RunProgram(const std::string& tool, const QStringList& args, const QString& tempFolder = QString()) {
  QProcess p;
  QTemporaryDir runtime;  // Qt's runtime folder, kept out of the temporary folder watched
  if (!tempFolder.isEmpty()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", tempFolder);
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    p.setProcessEnvironment(env);
  }
  p.start(QString::fromStdString((testing_support::BuiltProgramFolder() / tool).string()), args);
  p.waitForFinished(60000);
  // Qt's own notes about the machine (no runtime folder) are not the tool's.
  std::string err;
  // Empty lines are dropped and each kept line gets back exactly one "\n", so counting '\n' in the
  // result counts the tool's own stderr lines.
  for (const std::string& line : txt::Split(p.readAllStandardError().toStdString(), "\n"))
    if (!line.empty() && !txt::StartsWith(line, "QStandardPaths: ")) err += line + "\n";
  return {p.exitCode(), p.readAllStandardOutput().toStdString(), err};
}

// Reads the whole file into a string; the gif read below treats an empty result as a failed read.
std::string Read(const std::filesystem::path& file) {
  std::string bytes;
  platform::ReadWholeFile(file, bytes);
  return bytes;
}

ToolRun Probgen(const QStringList& args, const QString& tempFolder = QString()) {
  return RunProgram("probgen", args, tempFolder);
}

// Bad input is refused: a failing exit code, one line on stderr, nothing on stdout.
TEST(Probgen, BadInputFailsWithOneLineOnStderr) {
  // A 16-digit code that the generate runs below accept; the bad codes differ from it only in
  // length, an exponent, a sign or a blank.
  const QString code = "0010120345040101";
  const struct {
    const char* what;
    QStringList args;
  } cases[] = {
      {"seed not a number", {"generate", "ANEU_MATE_NRP", code, "--seed", "abc"}},
      {"seed with trailing letters", {"generate", "ANEU_MATE_NRP", code, "--seed", "12x"}},
      {"negative seed", {"generate", "ANEU_MATE_NRP", code, "--seed", "-1"}},
      {"seed past 64 bits", {"generate", "ANEU_MATE_NRP", code, "--seed", "18446744073709551616"}},
      {"seed without a value", {"generate", "ANEU_MATE_NRP", code, "--seed"}},
      {"unknown module", {"generate", "AMGP_CHEM_XYZ", code, "--seed", "3"}},
      {"missing program folder", {"generate", "ANEU_MATE_NRP", code, "--program-folder", "/no/such/folder"}},
      {"program folder without a value", {"catalogue", "--program-folder"}},
      {"missing education-system file", {"catalogue", "--sysedu", "Nowhere.sed"}},
      {"empty code", {"generate", "ANEU_MATE_NRP", "", "--seed", "1"}},
      {"code of 15 digits", {"generate", "ANEU_MATE_NRP", "001012034504010", "--seed", "1"}},
      {"code of 17 digits", {"generate", "ANEU_MATE_NRP", "00101203450401010", "--seed", "1"}},
      {"code with an exponent", {"generate", "ANEU_MATE_NRP", "0010019e99040101", "--seed", "1"}},
      {"code with a sign", {"generate", "ANEU_MATE_NRP", "001012-345040101", "--seed", "1"}},
      {"code with blanks", {"generate", "ANEU_MATE_NRP", "001012 345040101", "--seed", "1"}},
  };
  // Each case must exit with 1, print nothing on stdout and print exactly one stderr line
  // beginning "probgen: ".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ToolRun r = Probgen(c.args);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(txt::StartsWith(r.err, "probgen: ")) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  // 18446744073709551615 is 2^64 − 1, the largest 64-bit unsigned value; one more is refused
  // above, so the seed's bound sits exactly at 64 bits.
  const ToolRun biggest = Probgen({"generate", "ANEU_MATE_NRP", code, "--seed", "18446744073709551615"});
  EXPECT_EQ(biggest.exitCode, 0) << biggest.err;
}

// A run leaves no temporary folder behind unless it made figures whose paths it printed.
TEST(Probgen, NothingIsLeftInTheTemporaryFolder) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  // Each entry is a code (c[0]) and its seed (c[1]); all three go to ANEU_MATE_NRP.
  const QStringList codes[] = {{"0407470003300202", "12"}, {"0412230223060101", "5"}, {"0010120345040101", "3"}};
  for (const QStringList& c : codes) {
    const ToolRun r = Probgen({"generate", "ANEU_MATE_NRP", c[0], "--seed", c[1]}, temp.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // TMPDIR pointed at `temp`, so any file or hidden entry probgen leaves there after a run fails
    // this check.
    EXPECT_TRUE(QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << c[0].toStdString() << ": " << r.out;
  }
}

// markup-render finds pictures in the folders it is given and reports the
// ones it finds nowhere, on stderr and in the dump.
TEST(MarkupRender, PictureFoldersAndMissingPictures) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path folder = dir.path().toStdString();
  // A real gif from the built program's img folder serves as the picture; it is saved as
  // "Made.gif" while the page asks for "made.gif", and only absent.gif is reported below, so the
  // lookup finds it despite the different case.
  const std::string gif = Read(testing_support::BuiltProgramFolder() / "img" / "M_FRA_CIR_1_4.gif");
  ASSERT_FALSE(gif.empty());
  testing_support::WriteFile(folder / "figures" / "Made.gif", gif);
  testing_support::WriteFile(folder / "page.mkp",
                             "#IMG('made.gif'DXmm=20:DYmm=20:#IMG) #IMG('absent.gif'DXmm=20:DYmm=20:#IMG)&LF");
  const QString page = QString::fromStdString((folder / "page.mkp").string());
  const QString dump = QString::fromStdString((folder / "dump.json").string());
  // The first picture folder does not exist; it must be passed over without an error, and the
  // second is searched.
  const ToolRun r = RunProgram("markup-render", {page, "--dump", dump, "--picture-folder", dir.path() + "/none",
                                          "--picture-folder", dir.path() + "/figures"});
  EXPECT_EQ(r.exitCode, 0);
  // The missing picture gives exactly one stderr line, and the exit code stays 0.
  EXPECT_EQ(r.err, "markup-render: picture not found: absent.gif\n");
  const QJsonObject o =
      QJsonDocument::fromJson(QByteArray::fromStdString(Read(folder / "dump.json"))).object();
  EXPECT_EQ(o["missing_pictures"].toArray(), QJsonArray({"absent.gif"}));
}

// The figures the shared modules draw, laid out on one page as a teacher
// would see them: three clocks and a piecewise graph with every kind of end.
TEST(MarkupRender, SharedFiguresRenderOnAPage) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const fs::path folder = dir.path().toStdString();
  // Copies a figure that a generator saved in the program's temporary folder into the test folder
  // under a fixed name, so the page can refer to it there.
  const auto keep = [&folder](const std::string& saved, const std::string& name) {
    fs::copy_file(platform::QlTempFolder() / saved, folder / name, fs::copy_options::overwrite_existing);
  };
  std::string page = "Clocks at 3:00, 0:30 and without hands:&LF";
  // An hour of -1 gives the clock without hands that the page text announces.
  for (const auto& [hour, minute, name] : {std::tuple{3.0, 0.0, "clock_3_00.jpg"}, {0.0, 30.0, "clock_0_30.jpg"},
                                           {-1.0, 0.0, "clock_blank.jpg"}}) {
    keep(common::ClockFigure(hour, minute), name);
    page += std::string("#IMG('") + name + "'DXmm=35:DYmm=35:#IMG)   ";
  }
  using namespace common;
  std::vector<GraphPieceRecord> pieces(4);
  // y = x + 2 from the left edge, open at (-2, 0); y = 1 / (x - 2) from an
  // asymptote, closed at (6, 1/4); y = -x / 2 - 5 closed at (-1, -4.5) up to
  // an unmarked end at 1; y = x^2 / 4 - 10 from 7 on, open at (7, 2.25).
  pieces[0] = {0, 1, 2, 0, 0, 1, -1e99, -2, EndNone, EndOpen};
  pieces[1] = {0, 0, 1, 0, 1, -2, 2, 6, EndAsymptote, EndClosed};
  pieces[2] = {0, -0.5, -5, 0, 0, 1, -1, 1, EndClosed, EndNone};
  pieces[3] = {0.25, 0, -10, 0, 0, 1, 7, 1e99, EndOpen, EndNone};
  const std::string graph = PiecewiseGraphFigure(4, pieces, -10, 10, -8, 8, 1, 1);
  // The returned markup is taken to hold the figure's file name from character 6 up to the next
  // quote; that name is swapped for piecewise.jpg while the rest of the markup is kept.
  const size_t quote = graph.find('\'', 6);
  keep(graph.substr(6, quote - 6), "piecewise.jpg");
  page += "&LF&LFA piecewise graph:&LF" + graph.substr(0, 6) + "piecewise.jpg" + graph.substr(quote) + "&LF";
  testing_support::WriteFile(folder / "page.mkp", page);

  const QString dump = QString::fromStdString((folder / "dump.json").string());
  // The page is rendered to a PNG and a JSON dump, with the test folder as the only picture
  // folder.
  const ToolRun r = RunProgram("markup-render", {QString::fromStdString((folder / "page.mkp").string()), "--png",
                                                 QString::fromStdString((folder / "page.png").string()), "--dump",
                                                 dump, "--picture-folder", QString::fromStdString(folder.string())});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(Read(folder / "dump.json"))).object();
  // A clean render means no missing pictures or glyphs, no overflow and a non-empty PNG.
  EXPECT_TRUE(o["missing_pictures"].toArray().isEmpty());
  EXPECT_EQ(o["missing_glyphs"].toInt(), 0);
  EXPECT_FALSE(o["overflow"].toBool());
  EXPECT_GT(fs::file_size(folder / "page.png"), 0u);
}

TEST(Probgen, GenerateAnswersWithOneJsonObject) {
  // Type 002 of ANEU_FISI_TEP has no routine; the run still exits with 0 and reports this in its
  // output instead of failing.
  const ToolRun noRoutine = Probgen({"generate", "ANEU_FISI_TEP", "0020000000000101"});
  EXPECT_EQ(noRoutine.exitCode, 0);
  EXPECT_NE(noRoutine.out.find("No routine for problem type 002>&LF"), std::string::npos) << noRoutine.out;
}

// The figures a problem names are still on disk when probgen has ended, so a
// caller can read the paths it printed.
TEST(Probgen, FiguresOutliveTheRun) {
  const ToolRun r = Probgen({"generate", "ANEU_MATE_NRP", "0680001234040101", "--seed", "9"});
  ASSERT_EQ(r.exitCode, 0);
  const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(r.out)).object();
  // The output is one JSON object; every key was found, and it lists the figure files it made.
  EXPECT_TRUE(o["missed_keys"].toArray().isEmpty());
  const QJsonArray pictures = o["pictures"].toArray();
  ASSERT_FALSE(pictures.isEmpty());
  for (const auto& p : pictures) {
    // Checked after probgen has exited: each path must be absolute and name a non-empty regular
    // file.
    const QFileInfo file(p.toString());
    EXPECT_TRUE(file.isAbsolute() && file.isFile() && file.size() > 0) << p.toString().toStdString();
  }
}

TEST(Probgen, CatalogueLinesAreModuleColonRecord) {
  // The catalogue is listed once with the default education-system file and once with
  // International.sed.
  for (const QStringList& args : {QStringList{"catalogue"}, QStringList{"catalogue", "--sysedu", "International.sed"}}) {
    const ToolRun r = Probgen(args);
    EXPECT_EQ(r.exitCode, 0);
    for (const std::string& line : txt::Split(r.out, "\n")) {
      if (line.empty()) continue;
      const size_t colon = line.find(':');
      ASSERT_NE(colon, std::string::npos) << line;
      // Each non-empty line starts with a module name beginning "ANEU_", and what follows the
      // first colon measures 398 by txt::Len.
      EXPECT_TRUE(txt::StartsWith(line, "ANEU_")) << line;
      EXPECT_EQ(txt::Len(line.substr(colon + 1)), 398u) << line;
    }
  }
}

}  // namespace
