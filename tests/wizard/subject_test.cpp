/*
 * Checks how subjects are listed and chosen: the order keys with and without an education system,
 * the pictures a system names, switching systems from the combo box, a scrolling grid of sixteen
 * subjects, and a program without usable subjects. The fixture's helper writes a system file and
 * one module per subject into the test folder before the wizard or the catalogue reads them.
 */
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "core/text/education_system.h"
#include "document/collection.h"
#include "platform/settings_store.h"
#include "tests/wizard/wizard_fixture.h"
#include "ui/wizard/subject_list.h"

namespace {

using testing_support::CrLf;

// Adds a writer for a test education system.
class SubjectTest : public WizardTest {
 protected:
  // An education system of `count` subjects "Subject 1" ... each with a
  // maths text module of one type; the list names them in reverse.
  void WriteSystem(int count) {
    std::string sed = "<NOMSYS>Test system</NOMSYS>";
    // Counting down writes "Subject count" first into the .sed file, so the system lists the
    // subjects in reverse order.
    for (int k = count; k >= 1; --k) {
      const std::string n = std::to_string(k);
      Write("lang/s" + n + ".lmo", CrLf({"[Asig]=Subject " + n, "[T_A]=Topic " + n, "[D_GA2_1]=d", "[S_GA2_1]=t"}));
      sed += "<ASIG><NOM>Subject " + n + "</NOM><MODG>s" + n + ".lmo</MODG><IMG>s" + n +
             ".jpg</IMG><MODB><MAT></MODB></ASIG>";
    }
    Write("test.sed", sed);
  }
};

TEST_F(SubjectTest, OrderKeysWithoutASystem) {
  // Without a system each name gets a fixed key: Algebra 000, Mathematics 001, Physics and física
  // 002, Chemistry 003. Each line is the key, a blank and the name.
  const auto lines = SubjectListLines({"Mathematics", "Physics", "Algebra", "Chemistry", "física"});
  EXPECT_EQ(lines, (std::vector<std::string>{"000 Algebra", "001 Mathematics", "002 física", "002 Physics",
                                             "003 Chemistry"}));
}

TEST_F(SubjectTest, TheSystemOrdersTheSubjectsAndNamesTheirPictures) {
  WriteSystem(2);
  SysEdu().SysEduKey = "test.sed";
  LoadSubjectCatalogue();
  // Subjects named by the system get keys from 101 in the system's order, so Subject 2 (listed
  // first) gets 101. A name the system does not list gets 000 and the picture nada.jpg.
  EXPECT_EQ(SubjectListLines({"Subject 1", "Subject 2", "Other"}),
            (std::vector<std::string>{"000 Other", "101 Subject 2", "102 Subject 1"}));
  EXPECT_EQ(SubjectPicture("Subject 1").filename(), "s1.jpg");
  EXPECT_EQ(SubjectPicture("Other").filename(), "nada.jpg");
}

TEST_F(SubjectTest, ChoosingASystemRebuildsTheSubjectsAndStoresIt) {
  WriteSystem(2);
  FrmWizard& w = Open();
  ASSERT_EQ(w.CmbSYSEDU()->count(), 2);
  EXPECT_FALSE(w.CmbSYSEDU()->isHidden());
  EXPECT_EQ(w.ChosenSubject(), "Mathematics");
  w.CmbSYSEDU()->setCurrentIndex(1);
  // Choosing the system stores its file name under SYSEDU/cmbtext and relists the subjects in the
  // system's order. Choosing entry 0 stores an empty text and brings back Mathematics.
  EXPECT_EQ(platform::GetSetting("SYSEDU", "cmbtext"), "test.sed");
  EXPECT_EQ(w.SubjectCount(), 2);
  EXPECT_EQ(w.ChosenSubject(), "Subject 2");
  w.CmbSYSEDU()->setCurrentIndex(0);
  EXPECT_EQ(platform::GetSetting("SYSEDU", "cmbtext"), "");
  EXPECT_EQ(w.ChosenSubject(), "Mathematics");
}

// Sixteen subjects in three columns fill six rows; the scroll bar allows one row more than fits,
// with rows 68 pixels apart. Subject 16 is at column 0 of row 5. Clicking it scrolls the grid down
// a row, and the wheel moves one row per notch within the range 0 to -68.
TEST_F(SubjectTest, SixteenSubjectsScrollTheGridByRows) {
  WriteSystem(16);
  SysEdu().SysEduKey = "test.sed";
  FrmWizard& w = Open();
  NextUntil(2);
  ASSERT_EQ(w.SubjectCount(), 16);
  EXPECT_FALSE(w.VScroll3()->isHidden());
  EXPECT_EQ(w.VScroll3()->maximum(), 1);  // one row further down at most
  EXPECT_EQ(w.SubjectButton(16)->pos(), QPoint(20, 15 + 68 * 5));
  w.ImageASIGClick(16);
  EXPECT_EQ(w.GridTop(), -68);
  w.ImageASIGClick(1);
  EXPECT_EQ(w.GridTop(), 0);
  w.MouseWheel(0, -120, 0, 0);
  EXPECT_EQ(w.GridTop(), -68);
  w.MouseWheel(0, -120, 0, 0);
  EXPECT_EQ(w.GridTop(), -68);
  w.MouseWheel(0, 120, 0, 0);
  EXPECT_EQ(w.GridTop(), 0);
  // Saves a picture only when the screenshot folder variable is set.
  Shot("2-subject-sixteen");
}

TEST_F(SubjectTest, NoSubjectLeavesNextDisabled) {
  // Both subject modules are rewritten with a name but no types, which leaves no subject to list.
  Write("lang/ENG_MGE_MAT.lmo", CrLf({"[Asig]=Mathematics"}));
  Write("lang/ENG_MGE_FIS.lmo", CrLf({"[Asig]=Physics"}));
  platform::SaveSetting("Wizard", "Showini", "N");
  FrmWizard& w = Open();
  EXPECT_EQ(w.SubjectCount(), 0);
  EXPECT_FALSE(w.NextEnabled());
  EXPECT_EQ(w.Label1(18)->text(), "No subject chosen");
  // With no .sed file in the folder, the system list stays hidden.
  EXPECT_TRUE(w.CmbSYSEDU()->isHidden());
}

}  // namespace
