/*
 * Checks the topic step of the collection wizard: the amount and question boxes for the current
 * ticked type, the running total, and the difficulty caption and description shown for a row.
 * Before each test the fixture opens the wizard, moves to step 4 and expands every topic, so Tick
 * and Element see the whole tree.
 */
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "document/collection.h"
#include "tests/wizard/wizard_fixture.h"
#include "ui/wizard/tree_canvas.h"

namespace {

class DetailsTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    Open();
    NextUntil(4);
    ExpandAll();
  }
  // Element gives a 1-based row while the tree_ vector is 0-based, hence the minus one.
  ArbolItem& Item(const std::string& title) { return tree_[static_cast<size_t>(Element(title) - 1)]; }
};

// The number-of-problems box takes 1 to 99; anything else shows the last
// accepted number again at once.
TEST_F(DetailsTest, ProblemsBoxKeepsOneToNinetyNine) {
  Tick("Sharing a cake");
  QLineEdit* box = wizard_->TxCan(0);
  EXPECT_EQ(box->text(), "1");
  struct Case {
    const char* typed;
    const char* shown;
    int amount;
  };
  // Out-of-range, non-numeric, empty and overflowing entries show the last accepted number again.
  // Halves round to even, so 2.5 gives 2 and 3.5 gives 4, and a leading space is accepted. With
  // only one type ticked, the total equals its amount.
  const Case cases[] = {{"7", "7", 7},    {"0", "7", 7},   {"100", "7", 7}, {"x", "7", 7},   {"99", "99", 99},
                        {"2.5", "2", 2},  {"3.5", "4", 4}, {"", "4", 4},    {"70000", "4", 4}, {" 12", "12", 12}};
  for (const Case& c : cases) {
    box->setText(c.typed);
    EXPECT_EQ(box->text().toStdString(), c.shown) << c.typed;
    EXPECT_EQ(Item("Sharing a cake").Count, c.amount) << c.typed;
    EXPECT_EQ(wizard_->ChosenTotal(), c.amount) << c.typed;
  }
}

// Questions per problem: 2 to 26 and never above the type's own maximum.
TEST_F(DetailsTest, QuestionsBoxKeepsTheTypesMaximum) {
  Tick("Power rules");  // an exercise type allowing 8
  QLineEdit* box = wizard_->TxCan(1);
  EXPECT_EQ(box->text(), "6");
  EXPECT_EQ(wizard_->Label1(21)->text(), "Exercises in each problem");
  struct Case {
    const char* typed;
    const char* shown;
    int count;
  };
  // 1 and 27 lie outside 2 to 26 and show 5 again, but 20 lies inside that range and is cut to the
  // type's 8 instead of being refused.
  const Case cases[] = {{"5", "5", 5}, {"1", "5", 5}, {"27", "5", 5}, {"20", "8", 8}, {"2", "2", 2}, {"8", "8", 8}};
  for (const Case& c : cases) {
    box->setText(c.typed);
    EXPECT_EQ(box->text().toStdString(), c.shown) << c.typed;
    EXPECT_EQ(Item("Power rules").ItemCount, c.count) << c.typed;
  }

  // A question type allowing 4, met while the box already shows a larger
  // number, is brought down to 4 at once.
  box->setText("6");
  Tick("Adding fractions");
  EXPECT_EQ(Item("Adding fractions").ItemCount, 4);
  EXPECT_EQ(box->text(), "4");
  // The label follows the type: exercises for Power rules, questions for Adding fractions.
  EXPECT_EQ(wizard_->Label1(21)->text(), "Questions in each problem");
}

TEST_F(DetailsTest, UntickingTakesTheAmountOutOfTheTotalAndTickingBringsItBack) {
  Tick("Sharing a cake");
  wizard_->TxCan(0)->setText("5");
  Tick("Simplifying");
  // Simplifying starts at 1, so the total is 5 plus 1. Unticking Sharing a cake drops the total to
  // 1 and hides its box, and ticking it again brings back the 5 it held.
  EXPECT_EQ(wizard_->TxTOT()->text(), "6");
  Tick("Sharing a cake");
  EXPECT_EQ(wizard_->TxTOT()->text(), "1");
  EXPECT_TRUE(wizard_->TxCan(0)->isHidden());
  Tick("Sharing a cake");
  EXPECT_EQ(wizard_->TxTOT()->text(), "6");
  EXPECT_TRUE(wizard_->TxCan(1)->isHidden());  // a problem type has no questions box
}

TEST_F(DetailsTest, DifficultyCodeShowsItsPictureAndCaption) {
  struct Case {
    const char* title;
    const char* caption;  // nullptr: no difficulty shown
    const char* description;
  };
  const Case cases[] = {
      {"Simplifying", "Medium", "Simplify the fractions."},
      {"Sharing a cake", "Difficult", "A word problem on shares."},
      {"Power rules", "Growing difficulty", "Rules of powers, step by step."},
      {"Fractions", nullptr, ""},
  };
  for (const Case& c : cases) {
    wizard_->Tree()->SetCurrentRow(Element(c.title));
    // Calling AE_ItemEXProyect after choosing the row fills labels 10 and 6 from that item.
    wizard_->AE_ItemEXProyect();
    EXPECT_EQ(wizard_->Label1(10)->isHidden(), c.caption == nullptr) << c.title;
    if (c.caption) {
      EXPECT_EQ(wizard_->Label1(10)->text().toStdString(), c.caption);
    }
    EXPECT_EQ(wizard_->Label1(6)->text().toStdString(), c.description);
  }
  // A description starting with &d2 and followed by lower case gives no difficulty and is shown
  // whole, code included.
  Item("Simplifying").Description = "&d2lower case";
  wizard_->Tree()->SetCurrentRow(Element("Simplifying"));
  wizard_->AE_ItemEXProyect();
  EXPECT_TRUE(wizard_->Label1(10)->isHidden());
  EXPECT_EQ(wizard_->Label1(6)->text(), "&d2lower case");
}

}  // namespace
