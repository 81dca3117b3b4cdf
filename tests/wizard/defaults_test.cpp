/*
 * Checks how the collection wizard turns values stored in the Wizard settings section into its
 * starting header and controls, and how Finish writes them back. Each test stores settings, opens
 * a wizard through the fixture, then reads both the wizard's header and its widgets, so a value
 * must reach both. The header holds trimmed text, while the boxes and the store keep it as typed.
 * The later tests use the fixture's NextUntil, ExpandAll and Tick to reach the numbering and title
 * steps. They check that overlong defaults stay whole, and that boxes showing them only in part
 * stay locked until cleared.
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
#include "platform/settings_store.h"
#include "tests/wizard/wizard_fixture.h"
#include "ui/common/layout_helpers.h"

namespace {

using DefaultsTest = WizardTest;

// Values stored in the section "Wizard" and the header a new wizard starts with.
TEST_F(DefaultsTest, StoredValuesGiveTheStartingHeader) {
  // One row holds the keys to store and the header values and controls they must give; markerLeft
  // is the x at which Shape2Left, the colour marker, must sit.
  struct Case {
    std::vector<std::pair<const char*, const char*>> stored;
    int possol;
    bool ordena;
    int posnumpag;
    int colour;
    int markerLeft;
    const char* prefix;
    const char* suffix;
  };
  // With no Solpos stored the value is 3, but an empty or out-of-range one gives 1, while 0 is
  // kept. Ordena N turns ordering off; lower-case n does not. PagPos 0 and 4 are kept, but 8 and
  // 14 fall back to 11, and a key stored as Pagpos is still read. Procol 0 leaves the white
  // default, a colour matching no box such as 123 is kept with the marker at 2, and prefix and
  // suffix keep their spaces.
  const Case cases[] = {
      {{}, 3, true, 11, 16777215, 2, "", ")"},
      {{{"Solpos", "7"}}, 1, true, 11, 16777215, 2, "", ")"},
      {{{"Solpos", "-1"}}, 1, true, 11, 16777215, 2, "", ")"},
      {{{"Solpos", ""}}, 1, true, 11, 16777215, 2, "", ")"},
      {{{"Solpos", "0"}, {"Ordena", "N"}}, 0, false, 11, 16777215, 2, "", ")"},
      {{{"Ordena", "n"}}, 3, true, 11, 16777215, 2, "", ")"},
      {{{"PagPos", "0"}}, 3, true, 0, 16777215, 2, "", ")"},
      {{{"Pagpos", "4"}}, 3, true, 4, 16777215, 2, "", ")"},
      {{{"PagPos", "8"}}, 3, true, 11, 16777215, 2, "", ")"},
      {{{"PagPos", "14"}}, 3, true, 11, 16777215, 2, "", ")"},
      {{{"Procol", "16769216"}}, 3, true, 11, 16769216, 302, "", ")"},  // 192,224,255: box 15, not 19
      {{{"Procol", "0"}}, 3, true, 11, 16777215, 2, "", ")"},
      {{{"Procol", "123"}}, 3, true, 11, 123, 2, "", ")"},
      {{{"Propre", " No. "}, {"Prosuf", ".-"}}, 3, true, 11, 16777215, 2, " No. ", ".-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.empty() ? "nothing stored" : std::string(c.stored[0].first) + "=" + c.stored[0].second);
    // Each row gets its own settings file, named by its index in cases, so keys stored by earlier
    // rows cannot reach it.
    platform::SetSettingsFile(folder_ / ("settings" + std::to_string(&c - cases) + ".ini"));
    for (const auto& [key, value] : c.stored) platform::SaveSetting("Wizard", key, value);
    // Resets the document so the wizard does not start from an earlier row's state.
    Doc() = DocumentState{};
    FrmWizard& w = Open();
    const CollectionHeader& h = wizard_->Header();
    EXPECT_EQ(h.POSSOL, c.possol);
    EXPECT_TRUE(w.SolutionOption(c.possol)->isChecked());
    EXPECT_EQ(h.ORDENA, c.ordena);
    // Option11 stands for ordered and Option12 for unordered; exactly the one matching ORDENA must
    // be checked.
    EXPECT_EQ((c.ordena ? w.Option11() : w.Option12())->isChecked(), true);
    EXPECT_EQ(h.POSNUMPAG, c.posnumpag);
    // Position 0 leaves the page-number check off and Frame2_6 hidden; any other position shows
    // both.
    EXPECT_EQ(w.Check1()->isChecked(), c.posnumpag != 0);
    EXPECT_EQ(!w.Frame2_6()->isHidden(), c.posnumpag != 0);
    EXPECT_EQ(h.COLRESPRO, c.colour);
    EXPECT_EQ(w.Shape2Left(), c.markerLeft);
    EXPECT_EQ(h.PROPRE, c.prefix);
    EXPECT_EQ(h.PROSUF, c.suffix);
    EXPECT_EQ(w.TxProPre()->text().toStdString(), c.prefix);
    // Whatever is stored, problem and page numbering start at 1 and the title is empty.
    EXPECT_EQ(h.PROINI, 1);
    EXPECT_EQ(h.PAGINI, 1);
    EXPECT_EQ(h.TITULO, "");
  }
}

// Code 4 prints odd page numbers right and even ones left: the outer edges.
TEST_F(DefaultsTest, PageCodesFourAndFiveShowTopOutsideAndInside) {
  // Both codes land on the first entry of Combo1, with Combo2 naming the side, and Image4(1)
  // shown.
  const std::pair<const char*, const char*> cases[] = {{"4", "Outside"}, {"5", "Inside"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    platform::SaveSetting("Wizard", "PagPos", c.first);
    FrmWizard& w = Open();
    EXPECT_EQ(w.Combo1()->currentIndex(), 0);
    EXPECT_EQ(w.Combo2()->currentText().toStdString(), c.second);
    EXPECT_FALSE(w.Image4(1)->isHidden());
    EXPECT_EQ(wizard_->Header().POSNUMPAG, std::stoi(c.first));
  }
}

TEST_F(DefaultsTest, TitleDefaultsFillTheBoxesTrimmedIntoTheHeader) {
  // A padded Pretit with its check on, and a Posti1 that is stored but has its check off.
  platform::SaveSetting("Wizard", "Chkpretit", "S");
  platform::SaveSetting("Wizard", "Pretit", "  Northfield School  ");
  platform::SaveSetting("Wizard", "Chkposti1", "N");
  platform::SaveSetting("Wizard", "Posti1", "kept in the store");
  FrmWizard& w = Open();
  // The box shows the stored text as typed; only the header is trimmed.
  EXPECT_EQ(w.TxtPRETIT()->text().toStdString(), "  Northfield School  ");
  EXPECT_EQ(wizard_->Header().PRETIT, "Northfield School");
  EXPECT_TRUE(w.ChkPRETIT()->isChecked());
  EXPECT_FALSE(w.ChkPOSTI1()->isChecked());
  // An unchecked line leaves its box and header empty, though the store keeps its text, as the
  // Finish test shows.
  EXPECT_TRUE(w.TxtPOSTI1()->text().isEmpty());
  EXPECT_EQ(wizard_->Header().POSTI1, "");
  // Nothing was stored for the second line, yet its check starts on.
  EXPECT_TRUE(w.ChkPOSTI2()->isChecked());
}

// Stored defaults longer than their boxes (a personalised heading made a
// default in the settings) fill the boxes whole and are stored back whole.
TEST_F(DefaultsTest, DefaultsLongerThanTheirBoxesStayWhole) {
  // A 250-character centre line with a leading space, a line of over 500 characters that contains
  // &LF, and a 20-character prefix.
  const std::string centre = " " + std::string(249, 'c');
  const std::string line = "Student: Amelia Thornton&LF" + std::string(500, 'p');
  const std::string prefix(20, 'P');
  platform::SaveSetting("Wizard", "Chkpretit", "S");
  platform::SaveSetting("Wizard", "Pretit", centre);
  platform::SaveSetting("Wizard", "Chkposti1", "S");
  platform::SaveSetting("Wizard", "Posti1", line);
  platform::SaveSetting("Wizard", "Propre", prefix);
  FrmWizard& w = Open();
  EXPECT_EQ(w.TxtPRETIT()->text().toStdString(), centre);
  EXPECT_EQ(w.TxtPOSTI1()->text().toStdString(), line);
  EXPECT_EQ(w.TxProPre()->text().toStdString(), prefix);
  EXPECT_EQ(wizard_->Header().POSTI1, line);
  // With Check2 on, the walk passes steps 5 and 6, and the Next at step 7 finishes with
  // DialogAccepted giving -1.
  w.Check2()->setChecked(true);
  NextUntil(4);
  ExpandAll();
  Tick("Sharing a cake");
  NextUntil(7);
  w.CmdNextClick();
  ASSERT_EQ(w.DialogAccepted(), -1);
  EXPECT_EQ(platform::GetSetting("Wizard", "Pretit", "?"), centre);
  EXPECT_EQ(platform::GetSetting("Wizard", "Posti1", "?"), line);
  EXPECT_EQ(platform::GetSetting("Wizard", "Propre", "?"), prefix);
  // The header drops the centre line's leading space and keeps the rest, and it keeps the other
  // line with &LF unchanged.
  EXPECT_EQ(wizard_->Header().PRETIT, centre.substr(1));
  EXPECT_EQ(wizard_->Header().POSTI1, line);
  EXPECT_EQ(wizard_->Header().PROPRE, prefix);
}

// Stored defaults longer than a box shows (a long heading kept as a default,
// a settings file made elsewhere): each box is locked before any key, greyed
// with the line beneath it that says so; replaced as a whole, it looks as
// the others again, and a line goes once none of its boxes is locked.
TEST_F(DefaultsTest, DefaultsShownInPartAreLockedUntilReplacedAsAWhole) {
  // Builds a text of at least 40000 characters by repeating one phrase, stores it under all five
  // text keys and turns on the three title checks.
  std::string text;
  while (text.size() < 40000) text += "Northfield Secondary School, Year 9 ";
  for (const char* key : {"Pretit", "Posti1", "Posti2", "Propre", "Prosuf"}) platform::SaveSetting("Wizard", key, text);
  for (const char* key : {"Chkpretit", "Chkposti1", "Chkposti2"}) platform::SaveSetting("Wizard", key, "S");
  FrmWizard& w = Open();
  // The base colour of a box that has no stored default serves as the look of an unlocked box.
  const QPalette open = w.TxNumProbINI()->palette();
  w.Check2()->setChecked(true);
  NextUntil(4);
  ExpandAll();
  Tick("Sharing a cake");
  // Step 5 holds the prefix and suffix boxes, step 7 the three title boxes.
  const std::pair<int, std::vector<QLineEdit*>> steps[] = {
      {5, {w.TxProPre(), w.TxProSuf()}}, {7, {w.TxtPRETIT(), w.TxtPOSTI1(), w.TxtPOSTI2()}}};
  for (const auto& [step, boxes] : steps) {
    SCOPED_TRACE(step);
    NextUntil(step);
    Shot(std::to_string(step) + "-shown-in-part");
    for (QLineEdit* box : boxes) {
      EXPECT_TRUE(box->isReadOnly());
      EXPECT_NE(box->palette().color(QPalette::Base), open.color(QPalette::Base)) << "greyed";
      ASSERT_NE(ShownInPartLineOf(box), nullptr);
      testing_support::ExpectShownLineBeneath(ShownInPartLineOf(box), box);
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
      QLineEdit* box = boxes[i];
      // Ctrl+A then Delete replaces the whole text in one stroke, which is what unlocks the box.
      for (const auto& [key, modifiers] :
           {std::pair(Qt::Key_A, Qt::ControlModifier), std::pair(Qt::Key_Delete, Qt::NoModifier)}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(box, &press);
      }
      EXPECT_EQ(box->text(), "");
      EXPECT_FALSE(box->isReadOnly());
      EXPECT_EQ(box->palette().color(QPalette::Base), open.color(QPalette::Base));
      // The prefix and suffix boxes share one line, so at step 5 it stays until the second box is
      // cleared; each title box's line goes as soon as that box is cleared.
      EXPECT_EQ(ShownInPartLineOf(box)->isVisible(), i + 1 < boxes.size() && step == 5) << i;
    }
  }
  // Every cleared box leaves its header field empty, and no message was raised on the way.
  EXPECT_EQ(w.Header().PRETIT + w.Header().POSTI1 + w.Header().POSTI2 + w.Header().PROPRE, "");
  EXPECT_TRUE(testing_support::Messages().messages.empty());
}

// Finish writes every default once; the next wizard starts from them.
TEST_F(DefaultsTest, FinishStoresTheDefaultsTheNextWizardReads) {
  // An old Posti1 that Finish must leave in place, because that line's check will be off.
  platform::SaveSetting("Wizard", "Posti1", "older line");
  FrmWizard& w = Open();
  w.Check2()->setChecked(true);
  NextUntil(4);
  ExpandAll();
  Tick("Sharing a cake");
  NextUntil(5);
  w.TxProPre()->setText("P-");
  w.TxProSuf()->setText("]");
  // Picks the second colour box; the next wizard shows its marker at 42.
  w.Picture2MouseDown(45);  // box 2
  // The first entry of Combo1 with the outside side gives page code 4.
  w.Combo1()->setCurrentIndex(0);
  w.Combo2()->setCurrentIndex(4);  // outside
  w.CmdNextClick();
  w.SolutionOption(2)->setChecked(true);
  w.Option12()->setChecked(true);
  w.CmdNextClick();
  w.TxtPRETIT()->setText(" School ");
  w.ChkPOSTI1()->setChecked(false);
  w.TxtPOSTI2()->setText("Name:");
  w.CmdNextClick();
  EXPECT_EQ(w.DialogAccepted(), -1);

  // Pretit is stored untrimmed, and Posti1 keeps the older line because its check was off. The
  // test never touched Asignatura, Showini or Showavan.
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"Ordena", "N"},       {"Solpos", "2"},        {"Propre", "P-"},       {"Prosuf", "]"},
      {"PagPos", "4"},       {"Procol", "12632319"}, {"Asignatura", "Mathematics"},
      {"Showini", "S"},      {"Showavan", "S"},      {"Chkpretit", "S"},     {"Pretit", " School "},
      {"Chkposti1", "N"},    {"Posti1", "older line"}, {"Chkposti2", "S"},   {"Posti2", "Name:"},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(platform::GetSetting("Wizard", key, "?"), value) << key;
  EXPECT_EQ(wizard_->Header().PRETIT, "School");

  // After a document reset, a fresh wizard reads the values just stored. It starts at step 1 with
  // the page code, colour, marker position and unordered choice, and the unchecked line's box
  // stays empty.
  Doc() = DocumentState{};
  FrmWizard& next = Open();
  EXPECT_EQ(next.WizardStep(), 1);
  EXPECT_TRUE(next.Check2()->isChecked());
  EXPECT_EQ(wizard_->Header().POSNUMPAG, 4);
  EXPECT_EQ(wizard_->Header().COLRESPRO, 12632319);
  EXPECT_EQ(next.Shape2Left(), 42);
  EXPECT_FALSE(wizard_->Header().ORDENA);
  EXPECT_TRUE(next.TxtPOSTI1()->text().isEmpty());
}

}  // namespace
