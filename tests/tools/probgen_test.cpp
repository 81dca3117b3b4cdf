// probgen runs as a separate program: its output is what scripts rely on.
#include <gtest/gtest.h>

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
