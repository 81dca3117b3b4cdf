/*
 * Runs the collection wizard end to end through File > New and checks what reaches the document.
 * WizardHost replaces the host's ShowWizard: it queues a zero-delay timer and then runs the modal
 * wizard. The timer fires inside the modal loop and hands the active wizard to the test's script,
 * which clicks through it. The other tests open the wizard directly through the fixture, to check
 * the text keys it read and to save a picture of each step.
 */
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/text/text_store.h"
#include "core/text/text_util.h"
#include "core/text/window_texts.h"
#include "document/collection.h"
#include "document/document_host.h"
#include "document/file_commands.h"
#include "platform/files.h"
#include "tests/wizard/wizard_fixture.h"
#include "ui/wizard/tree_canvas.h"
#include "ui/wizard/wizard_entry.h"

namespace {

class WizardHost : public DocumentHost {
 public:
  std::function<void(FrmWizard&)> script;
  std::optional<WizardAnswer> ShowWizard() override {
    QTimer::singleShot(0, [this] {
      auto* w = qobject_cast<FrmWizard*>(QApplication::activeModalWidget());
      // An ASSERT inside the lambda returns only from the lambda, not from the test.
      ASSERT_NE(w, nullptr);
      script(*w);
    });
    return RunCollectionWizard(nullptr);
  }
};

using FullRunTest = WizardTest;

// File > New through the wizard: the subject, two ticked types with their
// amounts and questions, Finish; the collection holds exactly those problems.
TEST_F(FullRunTest, NewCollectionHoldsTheTickedTypesAndAmounts) {
  WizardHost host;
  ScopedDocumentHost scoped(&host);
  host.script = [this](FrmWizard& w) {
    // At most four Next clicks, so a wizard that never reaches step 4 ends the loop instead of
    // hanging the test.
    for (int guard = 0; guard < 4 && w.WizardStep() != 4; ++guard) w.CmdNextClick();
    ASSERT_EQ(w.WizardStep(), 4);
    TreeCanvas* tree = w.Tree();
    // Expands every topic and redraws the tree so the types beneath them have rows to select.
    for (int i = 1; i <= tree->ArbolCount(); ++i)
      if (tree->Item(i).IsTopic) tree->Item(i).Expanded = true;
    tree->ActualizaTree();
    wizard_.reset();  // the fixture's helpers act on this window
    // Marks each row with the given title as selected and current, then runs AE_ItemEXProyect for
    // it.
    const auto tick = [&](const std::string& title) {
      for (int i = 1; i <= tree->ArbolCount(); ++i)
        if (tree->Item(i).Title == title) {
          tree->SetCurrentRow(i);
          tree->Item(i).Selected = true;
          w.AE_ItemEXProyect();
        }
    };
    tick("Adding fractions");
    w.TxCan(0)->setText("3");
    w.TxCan(1)->setText("9");  // the type allows 4 questions
    tick("Power rules");
    w.TxCan(0)->setText("2");
    EXPECT_EQ(w.TxTOT()->text().toStdString(), "5");
    // With nothing stored, Next from step 4 goes straight to step 7, past numbering and solutions.
    w.CmdNextClick();
    ASSERT_EQ(w.WizardStep(), 7);
    EXPECT_EQ(w.TxTITULO()->text().toStdString(), "Problems of Mathematics");
    w.CmdNextClick();
  };
  // The script runs during this call, inside the wizard's modal loop.
  NewCommand();

  ASSERT_EQ(ProblemCount(), 5);
  const CollectionHeader& h = Doc().Header;
  EXPECT_EQ(h.TITULO, "Problems of Mathematics");
  EXPECT_TRUE(h.ORDENA);
  EXPECT_EQ(h.POSSOL, 3);
  EXPECT_EQ(h.PROINI, 1);
  std::vector<std::string> statements;
  for (int i = 1; i <= 5; ++i) statements.push_back(Problem(i).Statement);
  // Nine questions were asked for, but the fractions type allows 4, so each of its problems has 4;
  // the powers problems keep their starting 6.
  EXPECT_EQ(statements, (std::vector<std::string>{"fractions-add items 4", "fractions-add items 4",
                                                  "fractions-add items 4", "powers-rules items 6",
                                                  "powers-rules items 6"}));
  EXPECT_EQ(Problem(1).ModuleName, "ANEU_MATE_GA2");
  EXPECT_EQ(Problem(3).GroupIndex, 3);
  EXPECT_EQ(Problem(4).TypeNumber, 4);
}

// The wizard works on its own header: the document stays as it was while it
// is open, takes the header and the ticked problems once after Finish, and
// nothing of them after Cancel.
TEST_F(FullRunTest, TheDocumentTakesTheWizardsAnswerOnlyAfterFinish) {
  // Runs once finishing and once cancelling, each from the same starting header.
  for (const bool finish : {true, false}) {
    SCOPED_TRACE(finish ? "Finish" : "Cancel");
    Doc() = DocumentState{};
    Doc().Header.TITULO = "Before";
    Doc().Header.PROPRE = "Old ";
    const CollectionHeader before = Doc().Header;
    WizardHost host;
    ScopedDocumentHost scoped(&host);
    host.script = [finish, &before](FrmWizard& w) {
      for (int guard = 0; guard < 4 && w.WizardStep() != 4; ++guard) w.CmdNextClick();
      TreeCanvas* tree = w.Tree();
      for (int i = 1; i <= tree->ArbolCount(); ++i)
        if (tree->Item(i).IsTopic) tree->Item(i).Expanded = true;
      tree->ActualizaTree();
      for (int i = 1; i <= tree->ArbolCount(); ++i)
        if (tree->Item(i).Title == "Adding fractions") {
          tree->SetCurrentRow(i);
          tree->Item(i).Selected = true;
          w.AE_ItemEXProyect();
        }
      w.TxCan(0)->setText("2");
      EXPECT_EQ(w.ChosenTotal(), 2);
      for (int guard = 0; guard < 4 && w.WizardStep() != 7; ++guard) w.CmdNextClick();
      EXPECT_EQ(w.WizardStep(), 7);
      w.TxTITULO()->setText("After");
      EXPECT_EQ(w.Header().TITULO, "After");
      // At step 7 the wizard's own header already carries the new title, while the document's
      // header is unchanged.
      EXPECT_EQ(Doc().Header, before) << "the document is left alone while the wizard is open";
      if (finish) w.CmdNextClick();
      else w.CmdCancelClick();
    };
    NewCommand();
    if (finish) {
      EXPECT_EQ(ProblemCount(), 2);
      EXPECT_EQ(Doc().Header.TITULO, "After");
      EXPECT_NE(Doc().Header.PROPRE, "Old ") << "the wizard's numbering replaces the old one";
    } else {
      EXPECT_EQ(ProblemCount(), 0);
      EXPECT_EQ(Doc().Header, before);
    }
  }
}

// Every key the wizard read on a walk through all its steps is in its text module.
TEST_F(FullRunTest, EveryKeyReadIsInTheTextModule) {
  FrmWizard& w = Open();
  w.Check2()->setChecked(true);
  NextUntil(4);
  ExpandAll();
  Tick("Adding fractions");
  Tick("Simplifying");
  NextUntil(7);
  w.CmdNextClick();
  std::string content;
  // Reads the English wizard module from the built program's lang folder and parses it. Each key
  // read on the walk must give a non-empty text, and at least 55 keys must have been read.
  ASSERT_TRUE(platform::ReadWholeFile(testing_support::BuiltProgramFolder() / "lang" / "ENG_WIN_WIZ.lmo", content));
  TextStore store;
  ASSERT_TRUE(ParseWindowModule(content, store));
  WindowTextStore texts("WIZ");
  for (const std::string& key : w.KeysRead()) EXPECT_FALSE(texts.GetL_win(key).empty()) << key;
  EXPECT_GE(w.KeysRead().size(), 55u);
}

// Pictures of every step for a person to look at (OMBRIX_WIZARD_SHOTS=folder).
TEST_F(FullRunTest, StepPictures) {
  FrmWizard& w = Open();
  // With Check2 on, Next visits steps 5 and 6 as well.
  w.Check2()->setChecked(true);
  Shot("1-welcome");
  w.CmdNextClick();
  Shot("2-subject");
  w.CmdNextClick();
  Shot("3-kinds");
  w.CmdNextClick();
  ExpandAll();
  Tick("Adding fractions");
  Tick("Power rules");
  Shot("4-topics");
  w.CmdNextClick();
  Shot("5-numbering");
  w.CmdNextClick();
  Shot("6-solutions");
  w.CmdNextClick();
  w.TxtPRETIT()->setText("Northfield Secondary School");
  Shot("7-titles");
  // Four Backs from step 7 pass 6, 5 and 4 and land on 3.
  w.CmdBackClick();
  w.CmdBackClick();
  w.CmdBackClick();
  w.CmdBackClick();
  Shot("3-kinds-back");
  EXPECT_EQ(w.WizardStep(), 3);
}

}  // namespace
