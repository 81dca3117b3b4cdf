/*
 * Checks how the controls on the numbering and layout pages write into the collection header: the
 * page-number code from the position and alignment lists, the first problem and page numbers, the
 * answer colour strip, the prefix and title, and the solution placement with its preview drawing.
 * NumberingTest opens the wizard in SetUp, so every test starts on a freshly shown wizard with
 * default header values. Cases within a test run in order on the same wizard, so each case starts
 * from the state the previous one left.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "document/collection.h"
#include "tests/wizard/wizard_fixture.h"

namespace {

class NumberingTest : public WizardTest {
 protected:
  void SetUp() override {
    WizardTest::SetUp();
    Open();
  }
};

// One row of the page-number table: the list indexes, the code they must give, and whether the
// facing-page picture Image4(1) must show.
struct PageCodeCase {
  int position;   // 0 top, 1 bottom
  int alignment;  // 0 left, 1 centre, 2 right, 3 inside, 4 outside
  int code;
  // True only for inside and outside, which depend on whether the page is odd or even.
  bool facingPage;
};
// Outside is the code that prints odd page numbers right and even ones left (4).
const PageCodeCase kPageCodes[] = {{0, 0, 2, false}, {0, 1, 3, false}, {0, 2, 1, false}, {0, 3, 5, true},
                                   {0, 4, 4, true},  {1, 0, 10, false}, {1, 1, 11, false}, {1, 2, 9, false},
                                   {1, 3, 13, true}, {1, 4, 12, true}};

// Unticking Check1 gives code 0 and hides Frame2_6, and changing the alignment meanwhile keeps 0.
// Ticking it again recomputes the code from the lists as they stand: bottom (left from the last
// table row) and left give 10.
TEST_F(NumberingTest, PositionAndAlignmentGiveThePageNumberCode) {
  for (const PageCodeCase& c : kPageCodes) {
    wizard_->Combo1()->setCurrentIndex(c.position);
    wizard_->Combo2()->setCurrentIndex(c.alignment);
    EXPECT_EQ(wizard_->Header().POSNUMPAG, c.code) << c.position << c.alignment;
    EXPECT_EQ(!wizard_->Image4(1)->isHidden(), c.facingPage) << c.position << c.alignment;
  }
  wizard_->Check1()->setChecked(false);
  EXPECT_EQ(wizard_->Header().POSNUMPAG, 0);
  EXPECT_TRUE(wizard_->Frame2_6()->isHidden());
  wizard_->Combo2()->setCurrentIndex(0);
  EXPECT_EQ(wizard_->Header().POSNUMPAG, 0);
  wizard_->Check1()->setChecked(true);
  EXPECT_EQ(wizard_->Header().POSNUMPAG, 10);
}

// The code comes from the chosen entries, not from their texts: a language
// file with missing or equal position texts still gives every code, and a
// stored code opens on the entries that give it back.
TEST_F(NumberingTest, PageNumberCodeFollowsTheEntriesWhateverTheirTexts) {
  // The first entry is blanked and every other entry gets the same text, so the code can only come
  // from the entry indexes.
  for (QComboBox* list : {wizard_->Combo1(), wizard_->Combo2()})
    for (int i = 0; i < list->count(); ++i) list->setItemText(i, i == 0 ? "" : "Same");
  for (const PageCodeCase& c : kPageCodes) {
    wizard_->Combo1()->setCurrentIndex(c.position);
    wizard_->Combo2()->setCurrentIndex(c.alignment);
    EXPECT_EQ(wizard_->Header().POSNUMPAG, c.code) << c.position << c.alignment;
    EXPECT_EQ(!wizard_->Image4(1)->isHidden(), c.facingPage) << c.position << c.alignment;
    // DecodePageCode must return the list indexes that produced the code, so a stored code reopens
    // on the same entries.
    const PageListIndexes back = DecodePageCode(c.code);
    EXPECT_EQ(back.Position, c.position);
    EXPECT_EQ(back.Alignment, c.alignment);
  }
  // Indexes outside the lists give no code.
  EXPECT_FALSE(PageCodeOfLists(-1, 0));
  EXPECT_FALSE(PageCodeOfLists(0, 5));
}

// Each case starts from what the previous case left. A rejected entry, such as "0" or "abc",
// restores the last good text. "12a" stays shown but its leading digits give 12. Clearing the
// problem box leaves it empty with PROINI 1, while the page box goes back to 1999.
TEST_F(NumberingTest, FirstNumberBoxes) {
  struct Case {
    const char* typed;
    const char* problemShown;
    int proini;
    const char* pageShown;
    int pagini;
  };
  const Case cases[] = {
      {"12", "12", 12, "12", 12},    {"0", "12", 12, "12", 12},     {"1999", "1999", 1999, "1999", 1999},
      {"2000", "1999", 1999, "1999", 1999}, {"", "", 1, "1999", 1999}, {"7", "7", 7, "7", 7},
      {"12a", "12a", 12, "12a", 12}, {"abc", "12", 12, "12", 12},
  };
  for (const Case& c : cases) {
    wizard_->TxNumProbINI()->setText(c.typed);
    EXPECT_EQ(wizard_->TxNumProbINI()->text().toStdString(), c.problemShown) << c.typed;
    EXPECT_EQ(wizard_->Header().PROINI, c.proini) << c.typed;
    wizard_->TxINIPAG()->setText(c.typed);
    EXPECT_EQ(wizard_->TxINIPAG()->text().toStdString(), c.pageShown) << c.typed;
    EXPECT_EQ(wizard_->Header().PAGINI, c.pagini) << c.typed;
  }
  // Only digits can be typed into the first problem number.
  wizard_->TxNumProbINI()->setText("3");
  // The caret goes after the "3" so that each typed character is inserted at the end. "a" is
  // refused and "5" is kept, giving "35".
  wizard_->TxNumProbINI()->setCursorPosition(1);
  for (const char* typed : {"a", "5"}) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, typed);
    QApplication::sendEvent(wizard_->TxNumProbINI(), &key);
  }
  EXPECT_EQ(wizard_->TxNumProbINI()->text(), "35");
}

TEST_F(NumberingTest, ColourStripPicksTheCellUnderThePointer) {
  // The x coordinate picks a colour cell; 439 and 440 fall in the same cell, whose marker
  // Shape2Left places at 422.
  wizard_->Picture2MouseDown(439);
  EXPECT_EQ(wizard_->Header().COLRESPRO, 0xE0E0C0);  // 192, 224, 224
  EXPECT_EQ(wizard_->Shape2Left(), 422);
  wizard_->Picture2MouseDown(440);
  EXPECT_EQ(wizard_->Shape2Left(), 422);
  wizard_->Picture2MouseDown(0);
  // The leftmost cell is white (16777215), with its marker at 2.
  EXPECT_EQ(wizard_->Header().COLRESPRO, 16777215);
  EXPECT_EQ(wizard_->Shape2Left(), 2);
}

// The prefix is stored with its blanks. The title is trimmed in the header only, while the box
// keeps what was typed, so an all-blank title stores an empty one.
TEST_F(NumberingTest, PrefixKeepsBlanksAndTitlesAreStoredTrimmed) {
  wizard_->TxProPre()->setText(" Nr ");
  EXPECT_EQ(wizard_->Header().PROPRE, " Nr ");
  wizard_->TxTITULO()->setText("  Fractions  ");
  EXPECT_EQ(wizard_->Header().TITULO, "Fractions");
  EXPECT_EQ(wizard_->TxTITULO()->text(), "  Fractions  ");
  wizard_->TxTITULO()->setText("   ");
  EXPECT_EQ(wizard_->Header().TITULO, "");
}

// Each placement option hides or shows the problem and solution labels in the preview. Option 0
// shows no solutions, options 1 and 2 show three problems with three solutions at different
// heights, and option 3 shows five of each.
TEST_F(NumberingTest, SolutionPlacementDrawsItsPage) {
  struct Case {
    int possol;
    int problems;
    int solutions;
    int solutionTop;  // of the first solution label, from the drawing's top
  };
  const Case cases[] = {{1, 3, 3, 21}, {3, 5, 5, 6}, {0, 5, 0, -1}, {2, 3, 3, 54}};
  for (const Case& c : cases) {
    wizard_->SolutionOption(c.possol)->setChecked(true);
    EXPECT_EQ(wizard_->Header().POSSOL, c.possol);
    int problems = 0, solutions = 0;
    for (int i = 0; i < 5; ++i) {
      problems += wizard_->LblProb(i)->isHidden() ? 0 : 1;
      solutions += wizard_->LblSol(i)->isHidden() ? 0 : 1;
    }
    EXPECT_EQ(problems, c.problems) << c.possol;
    EXPECT_EQ(solutions, c.solutions) << c.possol;
    if (c.solutionTop >= 0) {
      // The drawing starts 5 pixels below the labels' parent, so 5 is taken off y.
      EXPECT_EQ(wizard_->LblSol(0)->y() - 5, c.solutionTop) << c.possol;
    }
  }
  // Option12 switches ORDENA off.
  wizard_->Option12()->setChecked(true);
  EXPECT_FALSE(wizard_->Header().ORDENA);
}

}  // namespace
