// probgen runs as a separate program: its output is what scripts rely on.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include "core/text/text_util.h"
#include "tests/test_support.h"

namespace {

struct ToolRun {
  int exitCode;
  std::string out;
};

ToolRun Probgen(const QStringList& args) {
  QProcess p;
  p.start(QString::fromStdString((testing_support::BuiltProgramFolder() / "probgen").string()), args);
  p.waitForFinished(60000);
  return {p.exitCode(), p.readAllStandardOutput().toStdString()};
}

TEST(Probgen, GenerateAnswersWithOneJsonObject) {
  const ToolRun unknown = Probgen({"generate", "AMGP_CHEM_XYZ", "0010000000000101", "--seed", "3"});
  EXPECT_EQ(unknown.exitCode, 0);
  EXPECT_EQ(unknown.out,
            "{\"module\":\"AMGP_CHEM_XYZ\",\"code\":\"0010000000000101\",\"statement\":\"<ERROR: Cannot re-create "
            "the problem.>&LFRequested module=AMGP__CHEM__XYZ alias ANEU__QUIM__XYZ&LF\",\"solution\":\"<ERROR>&LF\","
            "\"routine_found\":true,\"missed_keys\":[],\"pictures\":[]}\n");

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
  EXPECT_TRUE(o["missed_keys"].toArray().isEmpty());
  const QJsonArray pictures = o["pictures"].toArray();
  ASSERT_FALSE(pictures.isEmpty());
  for (const auto& p : pictures) {
    const QFileInfo file(p.toString());
    EXPECT_TRUE(file.isAbsolute() && file.isFile() && file.size() > 0) << p.toString().toStdString();
  }
}

TEST(Probgen, CatalogueLinesAreModuleColonRecord) {
  for (const QStringList& args : {QStringList{"catalogue"}, QStringList{"catalogue", "--sysedu", "International.sed"}}) {
    const ToolRun r = Probgen(args);
    EXPECT_EQ(r.exitCode, 0);
    for (const std::string& line : txt::Split(r.out, "\n")) {
      if (line.empty()) continue;
      const size_t colon = line.find(':');
      ASSERT_NE(colon, std::string::npos) << line;
      EXPECT_TRUE(txt::StartsWith(line, "ANEU_")) << line;
      EXPECT_EQ(txt::Len(line.substr(colon + 1)), 398u) << line;
    }
  }
}

}  // namespace
