/*
 * Checks how the wizard moves between its steps: which steps each pair of stored settings shows,
 * when Back and Next are enabled, what Cancel, Escape and the close box leave behind, and how keys
 * and the wheel reach the subject grid and the tree. NavigationTest adds helpers that walk the
 * steps with the Next and Back buttons and send keys to the page of the current step. Each case
 * writes the "Wizard" settings before Open, because the wizard reads them when it is built. Where
 * a test opens the wizard more than once, it first resets the shared document.
 */
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "document/collection.h"
#include "platform/settings_store.h"
#include "tests/wizard/wizard_fixture.h"
#include "ui/wizard/tree_canvas.h"
#include "ui/common/skin_widgets.h"

namespace {

// Helpers that record the step numbers met while clicking Next or Back, and that send a key to the
// current step's page.
class NavigationTest : public WizardTest {
 protected:
  // Next until the last step, ticking a type on the topic step; the steps met.
  std::vector<int> WalkForward() {
    std::vector<int> steps = {wizard_->WizardStep()};
    // Step 7 is the last step; its Next button reads "Finish".
    while (wizard_->WizardStep() != 7) {
      // Step 4 refuses Next until a problem is chosen, so one type is ticked the first time the
      // walk reaches it with nothing chosen.
      if (wizard_->WizardStep() == 4 && wizard_->ChosenTotal() == 0) {
        ExpandAll();
        Tick("Sharing a cake");
      }
      wizard_->CmdNextClick();
      // If Next did not move, the walk stops rather than looping, and the recorded list ends on
      // the stuck step so the comparison fails.
      if (wizard_->WizardStep() == steps.back()) break;
      steps.push_back(wizard_->WizardStep());
    }
    return steps;
  }
  // Clicks Back until it is disabled, which happens on the first step shown: step 1, or step 2
  // when the welcome step is hidden.
  std::vector<int> WalkBack() {
    std::vector<int> steps = {wizard_->WizardStep()};
    while (wizard_->BackEnabled()) {
      wizard_->CmdBackClick();
      steps.push_back(wizard_->WizardStep());
    }
    return steps;
  }
  // The key goes to Frame1 of the current step, so it is handled by the page the user is looking
  // at.
  void Key(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(wizard_->Frame1(wizard_->WizardStep()), &press);
  }
};

// "S" in Showini shows welcome step 1, and "S" in Showavan shows advanced steps 3, 5 and 6; for
// example Showini "S" with Showavan "N" walks 1, 2, 4, 7.
TEST_F(NavigationTest, StepsWithAndWithoutWelcomeAndAdvancedSteps) {
  struct Case {
    const char* showini;
    const char* showavan;
    std::vector<int> forward;
    std::vector<int> back;
  };
  const Case cases[] = {
      {"S", "N", {1, 2, 4, 7}, {7, 4, 2, 1}},
      {"N", "N", {2, 4, 7}, {7, 4, 2}},
      {"S", "S", {1, 2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3, 2, 1}},
      {"N", "S", {2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.showini) + c.showavan);
    platform::SaveSetting("Wizard", "Showini", c.showini);
    platform::SaveSetting("Wizard", "Showavan", c.showavan);
    // A fresh document for each case, so nothing chosen in the previous case carries over.
    Doc() = DocumentState{};
    Open();
    EXPECT_FALSE(wizard_->BackEnabled());
    // The welcome check box on the subject step opens ticked exactly when Showini is "S".
    EXPECT_EQ(wizard_->Check3()->isChecked(), std::string(c.showini) == "S");
    EXPECT_EQ(WalkForward(), c.forward);
    EXPECT_EQ(wizard_->NextCaption(), "Finish");
    EXPECT_EQ(WalkBack(), c.back);
    EXPECT_EQ(wizard_->NextCaption(), "Next >");
    // The wizard is closed so that the next case opens a new one under the new settings.
    wizard_->close();
  }
}

// With the welcome step hidden, Check3 enables Back at once. A Back click while Back is disabled
// leaves the wizard on step 2.
TEST_F(NavigationTest, WelcomeToggleOnTheSubjectStepDrivesBack) {
  platform::SaveSetting("Wizard", "Showini", "N");
  Open();
  ASSERT_EQ(wizard_->WizardStep(), 2);
  EXPECT_FALSE(wizard_->StepEnabled(1));
  wizard_->Check3()->setChecked(true);
  EXPECT_TRUE(wizard_->BackEnabled());
  wizard_->Check3()->setChecked(false);
  EXPECT_FALSE(wizard_->BackEnabled());
  wizard_->CmdBackClick();
  EXPECT_EQ(wizard_->WizardStep(), 2);
  wizard_->Check3()->setChecked(true);
  wizard_->CmdBackClick();
  EXPECT_EQ(wizard_->WizardStep(), 1);
}

// Turning the advanced steps off on step 5 keeps step 5 on screen. The next move then skips them:
// Next goes from 5 to 7, and Back from 7 goes to 4.
TEST_F(NavigationTest, AdvancedToggleKeepsTheShownStepUntilTheNextMove) {
  platform::SaveSetting("Wizard", "Showavan", "S");
  Open();
  NextUntil(4);
  ExpandAll();
  Tick("Sharing a cake");
  wizard_->CmdNextClick();
  ASSERT_EQ(wizard_->WizardStep(), 5);
  wizard_->Check2()->setChecked(false);
  EXPECT_EQ(wizard_->WizardStep(), 5);
  EXPECT_TRUE(wizard_->Frame1(5)->isVisible());
  wizard_->CmdNextClick();
  EXPECT_EQ(wizard_->WizardStep(), 7);
  wizard_->CmdBackClick();
  EXPECT_EQ(wizard_->WizardStep(), 4);
}

// ChkTIP(1) to ChkTIP(3) are the kind boxes on step 3. With none ticked Next is disabled, and on
// step 4 Next needs at least one ticked problem, so a second Tick on the same type disables it
// again.
TEST_F(NavigationTest, NextNeedsAKindOnStep3AndAProblemOnStep4) {
  platform::SaveSetting("Wizard", "Showavan", "S");
  Open();
  NextUntil(3);
  for (int k = 1; k <= 3; ++k) wizard_->ChkTIP(k)->setChecked(false);
  EXPECT_FALSE(wizard_->NextEnabled());
  wizard_->ChkTIP(2)->setChecked(true);
  EXPECT_TRUE(wizard_->NextEnabled());
  wizard_->CmdNextClick();
  EXPECT_EQ(wizard_->WizardStep(), 4);
  EXPECT_FALSE(wizard_->NextEnabled());
  ExpandAll();
  EXPECT_EQ(Element("Sharing a cake"), 0);  // problems are not ticked on step 3
  Tick("Simplifying");
  EXPECT_TRUE(wizard_->NextEnabled());
  Tick("Simplifying");
  EXPECT_FALSE(wizard_->NextEnabled());
}

// Going back to step 3 (Label1(30) shown) and forward without touching the kinds keeps the ticked
// type and the total of 1. Unticking a kind rebuilds the tree, which clears the choice and the
// total.
TEST_F(NavigationTest, ComingBackKeepsTheChoiceUnlessTheKindsChanged) {
  platform::SaveSetting("Wizard", "Showavan", "S");
  Open();
  NextUntil(4);
  ExpandAll();
  Tick("Simplifying");
  wizard_->CmdBackClick();
  EXPECT_TRUE(wizard_->Label1(30)->isVisible());
  wizard_->CmdNextClick();
  EXPECT_TRUE(tree_[static_cast<size_t>(Element("Simplifying") - 1)].Selected);
  EXPECT_EQ(wizard_->TxTOT()->text(), "1");
  wizard_->CmdBackClick();
  wizard_->ChkTIP(1)->setChecked(false);
  wizard_->CmdNextClick();
  EXPECT_EQ(wizard_->ChosenTotal(), 0);
  EXPECT_EQ(wizard_->TxTOT()->text(), "0");
  EXPECT_FALSE(wizard_->NextEnabled());
}

// Counts are written straight into the items, with a limit of 500: 250 + 251 = 501 keeps the
// wizard on step 4 with one message, and 250 + 250 = 500 reaches step 7.
TEST_F(NavigationTest, FiveHundredProblemsPassAndFiveHundredOneStay) {
  Open();
  NextUntil(4);
  ExpandAll();
  Tick("Sharing a cake");
  Tick("Simplifying");
  TreeCanvas* tree = wizard_->Tree();
  tree->Item(Element("Sharing a cake")).Count = 250;
  tree->Item(Element("Simplifying")).Count = 251;
  // RECUENTA recomputes the total after the counts were changed behind the wizard's back.
  wizard_->RECUENTA();
  // Cleared here so that only the messages raised by this Next are counted.
  testing_support::Messages().messages.clear();
  wizard_->CmdNextClick();
  EXPECT_EQ(wizard_->WizardStep(), 4);
  ASSERT_EQ(testing_support::Messages().messages.size(), 1u);
  EXPECT_EQ(testing_support::Messages().messages[0], "A collection can hold at most 500 problems. Please choose fewer problems.");
  // The refused Next leaves the title box empty.
  EXPECT_TRUE(wizard_->TxTITULO()->text().isEmpty());

  tree->Item(Element("Simplifying")).Count = 250;
  wizard_->RECUENTA();
  wizard_->CmdNextClick();
  EXPECT_EQ(wizard_->WizardStep(), 7);
  EXPECT_EQ(wizard_->ChosenTotal(), 500);
}

// Cancel, Esc and the close box restore the header and save the defaults once,
// from the header as the user left it: the restored header of a program
// without a collection never overwrites the stored defaults.
TEST_F(NavigationTest, ClosingWithoutFinishRestoresTheHeaderAndSavesOnce) {
  enum class Way { CancelButton, Escape, CloseBox };
  struct Case {
    Way way;
    const char* typedPrefix;  // nullptr: the user changes nothing
    const char* storedAfter;
  };
  // Without typing, the stored prefix stays "Nr. ". After typing "Q" it becomes "Q", whichever of
  // the three ways closes the wizard.
  const Case cases[] = {
      {Way::CancelButton, nullptr, "Nr. "}, {Way::Escape, nullptr, "Nr. "}, {Way::CloseBox, nullptr, "Nr. "},
      {Way::CancelButton, "Q", "Q"},        {Way::Escape, "Q", "Q"},        {Way::CloseBox, "Q", "Q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.way));
    platform::SaveSetting("Wizard", "Propre", "Nr. ");
    platform::SaveSetting("Wizard", "Solpos", "2");
    Doc() = DocumentState{};
    // Snapshot of the document header before Open, so the header can be compared with it after
    // closing.
    const CollectionHeader before = Doc().Header;
    Open();
    EXPECT_EQ(wizard_->Header().PROPRE, "Nr. ");
    if (c.typedPrefix) wizard_->TxProPre()->setText(c.typedPrefix);
    switch (c.way) {
      // Label3(0) acts as the Cancel button, so emitting its clicked signal is the same as a
      // click.
      case Way::CancelButton: emit wizard_->Label3(0)->clicked(); break;
      case Way::Escape: {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(wizard_->Frame1(1), &esc);
        break;
      }
      case Way::CloseBox: wizard_->close(); break;
    }
    EXPECT_FALSE(wizard_->isVisible());
    // DialogAccepted stays 0 when the wizard closes without Finish; the tree tests read -1 after
    // Finish.
    EXPECT_EQ(wizard_->DialogAccepted(), 0);
    EXPECT_EQ(Doc().Header, before);
    EXPECT_EQ(platform::GetSetting("Wizard", "Propre"), c.storedAfter);
    // Solpos is never touched, so it must come back exactly as stored.
    EXPECT_EQ(platform::GetSetting("Wizard", "Solpos"), "2");
  }
}

// Both subjects are shown in the grid. Right and Left move by one, Down moves three places on, and
// Home and End jump to the first and last subject. A move that would leave the grid keeps the
// current subject, and Return acts as Next.
TEST_F(NavigationTest, SubjectKeysChooseInTheGridAndEnterGoesOn) {
  Open();
  wizard_->CmdNextClick();
  ASSERT_EQ(wizard_->WizardStep(), 2);
  ASSERT_EQ(wizard_->SubjectCount(), 2);
  EXPECT_EQ(wizard_->ChosenSubject(), "Mathematics");  // key "001" before "002"
  Key(Qt::Key_Right);
  EXPECT_EQ(wizard_->ChosenSubject(), "Physics");
  Key(Qt::Key_Right);
  EXPECT_EQ(wizard_->ChosenSubject(), "Physics");
  Key(Qt::Key_Down);  // no subject three places on
  EXPECT_EQ(wizard_->ChosenSubject(), "Physics");
  Key(Qt::Key_Home);
  EXPECT_EQ(wizard_->ChosenSubject(), "Mathematics");
  Key(Qt::Key_End);
  EXPECT_EQ(wizard_->ChosenSubject(), "Physics");
  Key(Qt::Key_Return);
  // With the advanced steps off, Return goes from step 2 straight to step 4, and the tree is
  // rebuilt with the chosen subject as its root.
  EXPECT_EQ(wizard_->WizardStep(), 4);
  EXPECT_EQ(tree_.front().Title, "Physics");
}

// The wheel hook is installed only when Next enters step 2, not when the wizard opens.
TEST_F(NavigationTest, WheelReachesTheWizardOnceNextEnteredStep2) {
  Open();
  EXPECT_FALSE(wizard_->WheelHooked());
  wizard_->CmdNextClick();
  EXPECT_TRUE(wizard_->WheelHooked());
  wizard_->CmdNextClick();
  ExpandAll();
  // The tree needs more rows than fit before the wheel scrolls it.
  for (int i = 0; i < 30; ++i) {
    ArbolItem extra;
    extra.Title = "Extra " + std::to_string(i);
    extra.Level = 2;
    extra.Kind = 3;
    tree_.push_back(extra);
  }
  wizard_->Tree()->ActualizaTree();
  ASSERT_TRUE(wizard_->Tree()->VScrollShown());
  // A delta of -120 is one notch downward. Scrolling down makes the tree's scroll value negative,
  // so one notch gives -1.
  QWheelEvent down(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(wizard_->Tree(), &down);
  EXPECT_EQ(wizard_->Tree()->VScrollValue(), -1);
}

}  // namespace
