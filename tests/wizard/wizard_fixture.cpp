/*
 * Prepares a program folder for the wizard tests and gives them helpers to drive the wizard. SetUp
 * copies the wizard's language modules, pictures and resources from the built program. It writes
 * two subject modules with known topics and types, and installs fake type routines for them. It
 * also sends the settings to a file inside the test folder and clears the document. Open builds
 * the wizard over the fixture-owned tree_, so tests can read and change the tree while the wizard
 * runs; the other helpers step forward, find an element by title, tick a type with real mouse
 * events and save screenshots.
 */
#include "tests/wizard/wizard_fixture.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <cstdlib>

#include "core/generation/problem_context.h"
#include "core/generation/type_declaration.h"
#include "document/collection.h"
#include "platform/settings_store.h"
#include "ui/wizard/tree_canvas.h"

namespace fs = std::filesystem;
using testing_support::CrLf;

// The routine serves two calls. When DeclareType returns true, it returns at once after declaring
// the kind and the item limit; otherwise it writes a statement that names the type and the item
// count, and a matching solution.
TypeRoutine FakeType(const std::string& kind, std::optional<int> maxItems, const std::string& name) {
  return [=] {
    if (DeclareType(kind, maxItems)) return;
    Ctx().ProbStatement = name + " items " + std::to_string(Ctx().ProbItemCount);
    Ctx().ProbSolution = "solution of " + name;
  };
}

void WizardTest::SetUp() {
  ProgramFolderTest::SetUp();
  const fs::path built = testing_support::BuiltProgramFolder();
  fs::create_directories(folder_ / "lang");
  for (const char* module : {"ENG_WIN_WIZ.lmo", "ENG_WIN_MAI.lmo"})
    fs::copy_file(built / "lang" / module, folder_ / "lang" / module);
  fs::copy(built / "wizard", folder_ / "wizard", fs::copy_options::recursive);
  fs::copy_file(built / "Mathematics.jpg", folder_ / "Mathematics.jpg");
  Write("lang/ENG_MGE_MAT.lmo",
        CrLf({"[Asig]=Mathematics", "[T_A]=Fractions", "[D_GA2_1]=&D1Add two fractions with unlike denominators.",
              "[S_GA2_1]=Adding fractions", "[D_GA2_2]=&D2Simplify the fractions.", "[S_GA2_2]=Simplifying",
              "[D_GA2_3]=&D3A word problem on shares.", "[S_GA2_3]=Sharing a cake", "[T_B]=Powers",
              "[D_GA2_4]=&DPRules of powers, step by step.", "[S_GA2_4]=Power rules",
              "[D_GA2_5]=Theory of powers.", "[S_GA2_5]=About powers"}));
  Write("lang/ENG_MGE_FIS.lmo", CrLf({"[Asig]=Physics", "[T_A]=Motion", "[D_CIN_1]=Speed from distance and time.",
                                      "[S_CIN_1]=Average speed"}));
  // The kinds and limits here are what the tests rely on. "Adding fractions" is kind 1 with at
  // most 4 items; "About powers" is kind 4 theory and is left out unless kind 4 is ticked.
  routines_.Install("ANEU_MATE_GA2", 1, FakeType("1", 4, "fractions-add"));
  routines_.Install("ANEU_MATE_GA2", 2, FakeType("2", 20, "fractions-simplify"));
  routines_.Install("ANEU_MATE_GA2", 3, FakeType("3", std::nullopt, "fractions-share"));
  routines_.Install("ANEU_MATE_GA2", 4, FakeType("2", 8, "powers-rules"));
  routines_.Install("ANEU_MATE_GA2", 5, FakeType("4", std::nullopt, "powers-theory"));
  routines_.Install("ANEU_FISI_CIN", 1, FakeType("3", std::nullopt, "speed"));
  // Settings saved by the tests land in a file in the test folder.
  platform::SetSettingsFile(folder_ / "settings.ini");
  Doc() = DocumentState{};
}

void WizardTest::TearDown() {
  // The wizard is destroyed first, while tree_ and the document it uses still exist.
  wizard_.reset();
  Doc() = DocumentState{};
  ProgramFolderTest::TearDown();
}

FrmWizard& WizardTest::Open() {
  // The wizard works on tree_ itself.
  wizard_ = std::make_unique<FrmWizard>(tree_);
  wizard_->show();
  return *wizard_;
}

void WizardTest::NextUntil(int step) {
  // At most eight Next clicks. A step that is never reached ends in the assertion instead of an
  // endless loop.
  for (int guard = 0; guard < 8 && wizard_->WizardStep() != step; ++guard) wizard_->CmdNextClick();
  ASSERT_EQ(wizard_->WizardStep(), step);
}

// Numbers elements from 1, as the tree canvas does, and returns 0 when no element has the title.
int WizardTest::Element(const std::string& title) const {
  for (size_t i = 0; i < tree_.size(); ++i)
    if (tree_[i].Title == title) return static_cast<int>(i) + 1;
  return 0;
}

void WizardTest::ExpandAll() {
  for (ArbolItem& e : tree_)
    if (e.IsTopic) e.Expanded = true;
  // The canvas rebuilds its rows only when ActualizaTree is called.
  wizard_->Tree()->ActualizaTree();
}

void WizardTest::Tick(const std::string& title) {
  const int i = Element(title);
  ASSERT_NE(i, 0) << title;
  TreeCanvas* tree = wizard_->Tree();
  const QRect check = tree->PartRect(i, TreeCanvas::Part::Check);
  // An empty check rectangle means the row is not shown, for example inside a closed topic.
  ASSERT_FALSE(check.isEmpty()) << title << " is not shown";
  // A press followed by a release, as from the user, because a press alone does not make the
  // click.
  QMouseEvent press(QEvent::MouseButtonPress, check.center(), tree->mapToGlobal(check.center()), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(tree, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, check.center(), tree->mapToGlobal(check.center()), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(tree, &release);
}

void WizardTest::Shot(const std::string& name) {
  const char* dir = std::getenv("OMBRIX_WIZARD_SHOTS");
  // Does nothing unless the screenshot folder variable is set and not empty.
  if (!dir || !*dir) return;
  // Timer1Tick is called before the wizard is grabbed into the picture.
  wizard_->Timer1Tick();
  wizard_->grab().save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}
