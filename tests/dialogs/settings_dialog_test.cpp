// The settings dialog: its pages by mode, what its controls write into the
// header it answers with, what OK, Cancel, Esc and the close box answer, the
// defaults it loads and stores in application mode, the numbering controls,
// the previews, its captions, and the main window's two entries.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <optional>

#include "core/generation/catalogue.h"
#include "core/generation/notation.h"
#include "core/generation/notation_settings.h"
#include "core/generation/problem_context.h"
#include "platform/printer.h"
#include "ui/dialogs/print_dialog.h"
#include "core/text/education_system.h"
#include "document/collection.h"
#include "document/undo.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"
#include "tests/allocation_peak.h"
#include "tests/dialogs/dialog_fixture.h"
#include "ui/common/colour_strip.h"
#include "ui/common/header_controls.h"
#include "ui/common/layout_helpers.h"
#include "ui/common/skin_widgets.h"
#include "ui/settings/frm_setup.h"

namespace {

namespace fs = std::filesystem;

class SettingsDialogTest : public DialogTest {
 protected:
  FrmSetup& Open(bool appMode) {
    dialog = std::make_unique<FrmSetup>(appMode);
    dialog->show();
    QApplication::processEvents();
    return *dialog;
  }
  // A program folder holding the built one's files except those `skip`
  // names (by file name), for the probes of ".sed" files and text modules.
  void ProgramFolderWithout(const std::vector<std::string>& skip) {
    const fs::path built = platform::ProgramFolder();
    const fs::path copy = folder / ("program" + std::to_string(++copies_));
    fs::create_directories(copy / "lang");
    for (const auto& e : fs::directory_iterator(built)) {
      const std::string name = e.path().filename().string();
      if (std::find(skip.begin(), skip.end(), name) != skip.end() || name == "lang") continue;
      fs::create_symlink(e.path(), copy / name);
    }
    for (const auto& e : fs::directory_iterator(built / "lang")) {
      const std::string name = e.path().filename().string();
      if (std::find(skip.begin(), skip.end(), name) == skip.end()) fs::create_symlink(e.path(), copy / "lang" / name);
    }
    platform::SetProgramFolder(copy);
  }
  static void Click(QLabel* caption) {
    QTest::mouseClick(caption, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    QApplication::processEvents();
  }
  static void Type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
    else QTest::keyClicks(box, text);
  }
  std::unique_ptr<FrmSetup> dialog;
  int copies_ = 0;
};

// The list by mode, open collection and ".sed" files; one panel at a time.
TEST_F(SettingsDialogTest, ListsThePagesOfItsModeAndShowsOnePanel) {
  const struct {
    bool appMode, collection, sed;
    std::vector<int> codes;
  } cases[] = {
      {true, true, true, {1, 6, 4, 5, 3, 2, 16, 11, 7, 8, 9, 10, 12, 17, 13, 14, 15}},
      {true, false, false, {1, 4, 5, 3, 2, 16, 11, 7, 8, 9, 10, 12, 17, 13, 14, 15}},
      {false, true, true, {1, 4, 5, 3, 2}},
      {false, true, false, {1, 4, 5, 3, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.appMode << c.collection << c.sed);
    Doc() = DocumentState{};
    platform::SetProgramFolder(testing_support::BuiltProgramFolder());
    if (c.collection) MakeCollection(4);
    if (!c.sed) ProgramFolderWithout({"International.sed"});
    FrmSetup& d = Open(c.appMode);
    EXPECT_EQ(d.ListedCodes(), c.codes);
    EXPECT_EQ(d.windowTitle().toStdString(), c.appMode ? "Program settings" : "Collection properties");
    const std::string first = d.List1()->item(0)->text().toStdString();
    EXPECT_EQ(first, (c.collection ? "School, title and additional text" : "School and additional text") +
                         std::string(80, ' ') + "01");
    EXPECT_EQ(d.ShownPage(), 1);
    EXPECT_EQ(d.TxTITULO()->isVisible(), c.collection);
    EXPECT_EQ(d.TxNumProbINI()->isVisible(), false) << "page 04 is not shown yet";

    QListWidget* list = d.List1();
    const QRect third = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    EXPECT_EQ(d.ShownPage(), c.codes[2]);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(d.ShownPage(), c.codes[3]);
    int shown = 0;
    for (int code = 1; code <= 17; ++code) shown += d.Frame1(code)->isVisible() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    dialog.reset();
  }
}

// Every page edited, then each way out: OK keeps the edits, the others bring
// the opening header back whole.
TEST_F(SettingsDialogTest, OkKeepsTheEditsAndEveryOtherWayOutRestoresTheHeader) {
  MakeCollection(4);
  const CollectionHeader before = Doc().Header;
  CollectionHeader edited;
  enum Exit { Ok, CancelCaption, EscInABox, CloseBox };
  for (Exit exit : {Ok, CancelCaption, EscInABox, CloseBox}) {
    SCOPED_TRACE(exit);
    Doc().Header = before;
    FrmSetup& d = Open(false);
    Type(d.TxtPRETIT(), " Northfield School ");
    Type(d.TxTITULO(), "Fractions, second test");
    Type(d.TxtPOSTI1(), "Name:");
    Type(d.TxtPOSTI2(), "Date:");
    d.Option12()->click();
    d.SolutionOption(0)->click();
    Type(d.TxProPre(), "No. ");
    Type(d.TxProSuf(), ".-");
    d.List1()->setCurrentRow(1);
    Type(d.TxNumProbINI(), "12");
    d.Picture2()->OnMouseDown(20 * 6 + 5);
    d.List1()->setCurrentRow(2);
    Type(d.TxINIPAG(), "7");
    d.Combo1()->setCurrentIndex(0);
    d.Combo2()->setCurrentIndex(4);
    const CollectionHeader& h = d.Header();
    EXPECT_EQ(h.PRETIT, "Northfield School");
    EXPECT_EQ(h.TITULO, "Fractions, second test");
    EXPECT_EQ(h.POSTI1, "Name:");
    EXPECT_EQ(h.POSTI2, "Date:");
    EXPECT_FALSE(h.ORDENA);
    EXPECT_EQ(h.POSSOL, 0);
    EXPECT_EQ(h.PROPRE, "No. ");
    EXPECT_EQ(h.PROSUF, ".-");
    EXPECT_EQ(h.PROINI, 12);
    EXPECT_EQ(h.COLRESPRO, SwatchColours()[6]);
    EXPECT_EQ(h.PAGINI, 7);
    EXPECT_EQ(h.POSNUMPAG, 4) << "outside";
    EXPECT_EQ(h.ProblemCount, before.ProblemCount);
    edited = h;

    if (exit == Ok) {
      // A press on the OK caption released elsewhere runs nothing.
      QLabel* ok = d.OkButton()->CaptionLabel();
      QTest::mousePress(ok, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
      EXPECT_EQ(d.OkButton()->Picture()->pos(), d.OkButton()->Home() + QPoint(1, 1));
      QTest::mouseRelease(ok, Qt::LeftButton, Qt::NoModifier, QPoint(-40, -40));
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(d.OkButton()->Picture()->pos(), d.OkButton()->Home());
      Click(ok);
    } else if (exit == CancelCaption) {
      Click(d.CancelButton()->CaptionLabel());
    } else if (exit == EscInABox) {
      d.List1()->setCurrentRow(0);
      d.TxtPOSTI1()->setFocus();
      QTest::keyClick(d.TxtPOSTI1(), Qt::Key_Escape);
    } else {
      d.close();
    }
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.DialogAccepted(), exit == Ok ? -1 : 0);
    EXPECT_TRUE(Doc().Header == before) << "the dialog leaves the collection to its caller";
    if (exit == Ok) {
      ASSERT_TRUE(d.Answer().has_value());
      EXPECT_TRUE(*d.Answer() == edited);
    } else {
      EXPECT_FALSE(d.Answer().has_value());
    }
    dialog.reset();
  }
  EXPECT_TRUE(platform::GetSetting("Wizard", "Pagpos", "none") == "none") << "collection mode stores no numbering";
}

// Application mode: stored defaults into the header and the controls.
TEST_F(SettingsDialogTest, ApplicationModeLoadsTheStoredDefaults) {
  const struct {
    const char* key;
    const char* value;
    int possol, posnumpag, colour;
    bool ordena;
  } cases[] = {
      {"", "", 3, 11, 16777215, true},
      {"Solpos", "", 1, 11, 16777215, true},
      {"Solpos", "7", 1, 11, 16777215, true},
      {"Solpos", "x", 0, 11, 16777215, true},
      {"Ordena", "Q", 3, 11, 16777215, true},
      {"Ordena", "N", 3, 11, 16777215, false},
      {"PagPos", "5", 3, 5, 16777215, true},
      {"PagPos", "14", 3, 11, 16777215, true},
      {"PagPos", "abc", 3, 0, 16777215, true},
      {"Procol", "0", 3, 11, 16777215, true},
      {"Procol", "16769216", 3, 11, 16769216, true},
      {"Procol", "99999999999", 3, 11, 16777215, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    platform::SetSettingsFile(folder / (std::to_string(&c - cases) + ".ini"));
    if (*c.key) platform::SaveSetting("Wizard", c.key, c.value);
    Doc() = DocumentState{};
    FrmSetup& d = Open(true);
    const CollectionHeader& h = d.Header();
    EXPECT_EQ(h.POSSOL, c.possol);
    EXPECT_TRUE(d.SolutionOption(c.possol)->isChecked());
    EXPECT_EQ(h.ORDENA, c.ordena);
    EXPECT_TRUE((c.ordena ? d.Option11() : d.Option12())->isChecked());
    EXPECT_EQ(h.POSNUMPAG, c.posnumpag);
    EXPECT_EQ(d.Check1()->isChecked(), c.posnumpag != 0);
    EXPECT_EQ(h.COLRESPRO, c.colour);
    EXPECT_EQ(d.Shape2Left(), c.colour == 16769216 ? 20 * 15 + 2 : 2) << "15 and 19 share a colour: 15";
    EXPECT_EQ(h.PROSUF, ")");
    EXPECT_EQ(d.TxProSuf()->text(), ")");
    EXPECT_FALSE(d.ChkPRETIT()->isChecked());
    dialog.reset();
  }
}

// OK in application mode writes the "Wizard" entries; collection mode only
// the ticked title defaults.
TEST_F(SettingsDialogTest, OkStoresTheDefaultsOfItsMode) {
  platform::SaveSetting("Wizard", "Pretit", "Old School");
  platform::SaveSetting("Wizard", "Posti1", "Old text");
  std::optional<CollectionHeader> answer;
  {
    FrmSetup& d = Open(true);
    EXPECT_EQ(d.Header().PRETIT, "Old School") << "the stored text fills the header";
    d.ChkPRETIT()->setChecked(true);
    Type(d.TxtPRETIT(), " New School ");
    Type(d.TxtPOSTI1(), "Unticked");
    d.Option12()->click();
    d.SolutionOption(2)->click();
    Type(d.TxProPre(), "Ex ");
    d.Picture2()->OnMouseDown(20 * 9);
    d.List1()->setCurrentRow(3);
    d.Combo1()->setCurrentIndex(0);
    d.Combo2()->setCurrentIndex(2);
    Click(d.OkButton()->CaptionLabel());
    answer = d.Answer();
    dialog.reset();
  }
  const std::pair<const char*, std::string> expected[] = {
      {"Chkpretit", "S"}, {"Pretit", " New School "}, {"Chkposti1", "N"}, {"Posti1", "Old text"},
      {"Chkposti2", "N"}, {"Ordena", "N"},           {"Solpos", "2"},     {"Pagpos", "1"},
      {"Propre", "Ex "},  {"Prosuf", ")"},           {"Procol", std::to_string(SwatchColours()[9])},
  };
  for (const auto& [key, value] : expected) EXPECT_EQ(platform::GetSetting("Wizard", key, "?"), value) << key;
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->PRETIT, "New School");

  // The next opening shows what was stored.
  {
    FrmSetup& d = Open(true);
    EXPECT_TRUE(d.ChkPRETIT()->isChecked());
    EXPECT_EQ(d.TxtPRETIT()->text(), " New School ");
    EXPECT_TRUE(d.Option12()->isChecked());
    EXPECT_TRUE(d.SolutionOption(2)->isChecked());
    EXPECT_EQ(d.Combo1()->currentIndex(), 0);
    EXPECT_EQ(d.Combo2()->currentIndex(), 2);
    EXPECT_EQ(d.Shape2Left(), 20 * 9 + 2);
    dialog.reset();
  }

  platform::SetSettingsFile(folder / "collection.ini");
  MakeCollection(3);
  FrmSetup& d = Open(false);
  d.ChkPOSTI2()->setChecked(true);
  Type(d.TxtPOSTI2(), "Kept ");
  Type(d.TxtPRETIT(), "Not kept");
  Click(d.OkButton()->CaptionLabel());
  EXPECT_EQ(platform::GetSetting("Wizard", "Chkposti2", "?"), "S");
  EXPECT_EQ(platform::GetSetting("Wizard", "Posti2", "?"), "Kept ");
  for (const char* key : {"Chkpretit", "Pretit", "Ordena", "Solpos", "Pagpos", "Procol", "Propre", "Prosuf"})
    EXPECT_EQ(platform::GetSetting("Wizard", key, "?"), "?") << key;
}

// The two first-number boxes and the colour strip.
TEST_F(SettingsDialogTest, FirstNumbersAndSwatchesTakeOnlyValidValues) {
  MakeCollection(4);
  FrmSetup& d = Open(false);
  d.List1()->setCurrentRow(1);
  const struct {
    const char* typed;
    const char* problemBox;
    int proini;
    const char* pageBox;
    int pagini;
  } cases[] = {
      {"5", "5", 5, "5", 5},
      {"0", "5", 5, "5", 5},
      {"2000", "200", 200, "200", 200},
      {"1999", "1999", 1999, "1999", 1999},
      {"ab", "1999", 1999, "1999b", 1999},  // letters never reach the problem box
      {"12abc", "12", 12, "12abc", 12},
      {"", "", 1, "12", 12},
  };
  Type(d.TxINIPAG(), "5");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(d.TxNumProbINI(), c.typed);
    EXPECT_EQ(d.TxNumProbINI()->text().toStdString(), c.problemBox);
    EXPECT_EQ(d.Header().PROINI, c.proini);
    Type(d.TxINIPAG(), c.typed);
    EXPECT_EQ(d.TxINIPAG()->text().toStdString(), c.pageBox);
    EXPECT_EQ(d.Header().PAGINI, c.pagini);
  }
  for (const auto& [x, swatch] : std::vector<std::pair<int, int>>{{0, 0}, {20, 1}, {439, 21}, {440, 21}}) {
    SCOPED_TRACE(x);
    QTest::mouseClick(d.Picture2(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));
    EXPECT_EQ(d.Header().COLRESPRO, SwatchColours()[static_cast<size_t>(swatch)]);
    EXPECT_EQ(d.Shape2Left(), 20 * swatch + 2);
  }
}

// The two lists give the page-number code and the preview; codes load back.
TEST_F(SettingsDialogTest, PagePlaceFromTheListsAndBack) {
  MakeCollection(4);
  Doc().Header.POSNUMPAG = 0;
  FrmSetup& d = Open(false);
  d.List1()->setCurrentRow(2);
  EXPECT_FALSE(d.Frame2_6()->isVisible());
  d.Check1()->click();
  EXPECT_EQ(d.Header().POSNUMPAG, 11) << "ticked on a dialog opened without numbers: bottom centre";
  const struct {
    int position, alignment, code, first, second;
  } pairs[] = {
      {0, 0, 2, 5, 0},   {0, 1, 3, 6, 0},   {0, 2, 1, 7, 0},   {0, 3, 5, 7, 5},   {0, 4, 4, 5, 7},
      {1, 0, 10, 8, 0},  {1, 1, 11, 9, 0},  {1, 2, 9, 10, 0},  {1, 3, 13, 10, 8}, {1, 4, 12, 8, 10},
  };
  for (const auto& p : pairs) {
    SCOPED_TRACE(::testing::Message() << p.position << "," << p.alignment);
    d.Combo1()->setCurrentIndex(p.position);
    d.Combo2()->setCurrentIndex(p.alignment);
    EXPECT_EQ(d.Header().POSNUMPAG, p.code);
    EXPECT_EQ(d.Image4Sketch(0), p.first);
    EXPECT_EQ(d.Image4(1)->isVisible(), p.second != 0);
    if (p.second) { EXPECT_EQ(d.Image4Sketch(1), p.second); }
  }
  d.Check1()->click();
  EXPECT_EQ(d.Header().POSNUMPAG, 0);
  EXPECT_FALSE(d.Frame2_6()->isVisible());
  d.Check1()->click();
  EXPECT_EQ(d.Header().POSNUMPAG, 12);
  dialog.reset();

  const int loaded[16] = {0, 1, 2, 3, 4, 5, 3, 3, 11, 9, 10, 11, 12, 13, 11, 11};
  for (int code = 0; code < 16; ++code) {
    SCOPED_TRACE(code);
    Doc().Header.POSNUMPAG = code;
    FrmSetup& again = Open(false);
    EXPECT_EQ(again.Header().POSNUMPAG, loaded[code]);
    EXPECT_EQ(again.Check1()->isChecked(), code != 0);
    dialog.reset();
  }
}

// Two equal alignment texts: the chosen rows, not the texts, give the code.
TEST_F(SettingsDialogTest, EqualListTextsStillGiveTheChosenPlace) {
  ProgramFolderWithout({"ENG_WIN_WIZ.lmo"});
  std::string wiz = testing_support::CrLf({"[Pos_UP]=Top", "[Pos_DW]=Bottom", "[Alig_L]=Side", "[Alig_C]=Middle",
                                           "[Alig_R]=Side", "[Alig_I]=Inside", "[Alig_E]=Outside"});
  testing_support::WriteFile(platform::ProgramFolder() / "lang" / "ENG_WIN_WIZ.lmo", wiz);
  MakeCollection(4);
  Doc().Header.POSNUMPAG = 9;
  FrmSetup& d = Open(false);
  EXPECT_EQ(d.Header().POSNUMPAG, 9) << "bottom right stays bottom right";
  EXPECT_EQ(d.Combo2()->currentIndex(), 2);
  Click(d.OkButton()->CaptionLabel());
  ASSERT_TRUE(d.Answer().has_value());
  EXPECT_EQ(d.Answer()->POSNUMPAG, 9);
}

// The preview labels of the four placements and the ring of the title boxes.
TEST_F(SettingsDialogTest, SolutionPreviewAndTitleRing) {
  MakeCollection(4);
  FrmSetup& d = Open(false);
  d.List1()->setCurrentRow(3);
  const struct {
    int possol;
    std::vector<int> problemTops, solutionTops;
    int solutionLeft;
  } cases[] = {
      {0, {7, 25, 43, 61, 79}, {}, 0},
      {1, {7, 38, 69}, {22, 53, 84}, 240},
      {2, {7, 24, 41}, {55, 70, 85}, 240},
      {3, {7, 25, 43, 61, 79}, {7, 25, 43, 61, 79}, 323},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.possol);
    d.SolutionOption(c.possol)->click();
    EXPECT_EQ(d.Header().POSSOL, c.possol);
    EXPECT_EQ(d.Image2()->pixmap().width(), c.possol == 3 ? 164 : 81);
    for (int i = 0; i < 5; ++i) {
      const bool problemShown = i < static_cast<int>(c.problemTops.size());
      const bool solutionShown = i < static_cast<int>(c.solutionTops.size());
      EXPECT_EQ(d.LblProb(i)->isVisible(), problemShown);
      EXPECT_EQ(d.LblSol(i)->isVisible(), solutionShown);
      EXPECT_EQ(d.LblProb(i)->size(), QSize(69, 15));
      if (problemShown) { EXPECT_EQ(d.LblProb(i)->y(), c.problemTops[static_cast<size_t>(i)]); }
      if (solutionShown) {
        EXPECT_EQ(d.LblSol(i)->y(), c.solutionTops[static_cast<size_t>(i)]);
        EXPECT_EQ(d.LblSol(i)->x(), c.solutionLeft);
      }
    }
  }

  d.List1()->setCurrentRow(0);
  const auto press = [&](QLineEdit* from, int key) {
    from->setFocus();
    QApplication::processEvents();
    QTest::keyClick(from, static_cast<Qt::Key>(key));
    return d.focusWidget();
  };
  d.activateWindow();
  EXPECT_EQ(press(d.TxtPRETIT(), Qt::Key_Return), d.TxTITULO());
  EXPECT_EQ(press(d.TxTITULO(), Qt::Key_Down), d.TxtPOSTI1());
  EXPECT_EQ(press(d.TxtPOSTI2(), Qt::Key_Return), d.TxtPRETIT());
  EXPECT_EQ(press(d.TxtPRETIT(), Qt::Key_Up), d.TxtPOSTI2());
  EXPECT_EQ(press(d.TxtPOSTI1(), Qt::Key_Up), d.TxTITULO());
  dialog.reset();

  Doc() = DocumentState{};
  FrmSetup& without = Open(true);
  without.activateWindow();
  without.TxtPRETIT()->setFocus();
  QTest::keyClick(without.TxtPRETIT(), Qt::Key_Return);
  EXPECT_EQ(without.focusWidget(), without.TxtPRETIT()) << "the hidden title box takes no focus";
  without.TxtPOSTI1()->setFocus();
  QTest::keyClick(without.TxtPOSTI1(), Qt::Key_Up);
  EXPECT_EQ(without.focusWidget(), without.TxtPOSTI1());
}

// Every caption fits its control with the real fonts; a picture of each
// page when OMBRIX_SETTINGS_SHOTS names a folder.
TEST_F(SettingsDialogTest, CaptionsFitAndEveryPageCanBeSeen) {
  MakeCollection(4);
  for (bool appMode : {true, false}) {
    FrmSetup& d = Open(appMode);
    for (QWidget* w : d.findChildren<QWidget*>()) {
      QString text;
      int room = w->width();
      if (auto* l = qobject_cast<QLabel*>(w)) {
        text = l->text();
      } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        text = b->text();
        room -= 22;  // the tick or the dot
      } else {
        continue;
      }
      if (text.isEmpty() || text.contains('\n')) continue;
      EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(QString(text).remove('&')), room)
          << text.toStdString();
    }
    if (const char* shots = std::getenv("OMBRIX_SETTINGS_SHOTS")) {
      for (int row = 0; row < d.List1()->count(); ++row) {
        d.List1()->setCurrentRow(row);
        QApplication::processEvents();
        d.grab().save(QString("%1/%2_%3.png").arg(shots).arg(appMode ? "app" : "col").arg(d.ListedCodes()[row]));
      }
    }
    dialog.reset();
  }
}

// Without the window texts the design captions stay and the dialog works.
TEST_F(SettingsDialogTest, WithoutItsTextModuleTheDesignCaptionsShow) {
  ProgramFolderWithout({"ENG_WIN_WIZ.lmo"});
  MakeCollection(4);
  FrmSetup& d = Open(false);
  EXPECT_EQ(d.Label1(7)->text(), "Educational centre:");
  EXPECT_EQ(d.OkButton()->Caption(), "OK");
  EXPECT_EQ(d.ChkPOSTI2()->text(), "Set as default");
  EXPECT_EQ(d.ListedCodes(), (std::vector<int>{1, 4, 5, 3, 2}));
  Type(d.TxTITULO(), "Renamed");
  Click(d.OkButton()->CaptionLabel());
  ASSERT_TRUE(d.Answer().has_value());
  EXPECT_EQ(d.Answer()->TITULO, "Renamed");
}

// The main window's entries: OK changes the page at once and Undo brings the
// collection back, in both modes.
TEST_F(SettingsDialogTest, MainWindowEntriesTakeAnUndoStep) {
  MakeCollection(7);
  FormMain& w = Window();
  const CollectionHeader before = Doc().Header;
  const int pages = Doc().PageCount;
  Answer<FrmSetup>([](FrmSetup& d) {
    EXPECT_FALSE(d.AppMode());
    d.SolutionOption(0)->click();
    Type(d.TxTITULO(), "Renamed");
    Click(d.OkButton()->CaptionLabel());
  });
  w.Menus().mnu_COLEC_Prop->trigger();
  EXPECT_EQ(Doc().Header.POSSOL, 0);
  EXPECT_LT(Doc().PageCount, pages) << "the solutions' page went";
  UndoCommand();
  EXPECT_TRUE(Doc().Header == before);

  Answer<FrmSetup>([](FrmSetup& d) { Click(d.CancelButton()->CaptionLabel()); });
  w.Menus().mnu_COLEC_Prop->trigger();
  EXPECT_TRUE(Doc().Header == before);

  // The program's settings show the stored defaults; an OK that changed none
  // of them leaves the collection's own settings, with an undo step all the same.
  platform::SaveSetting("Wizard", "Pretit", "Stored School");
  platform::SaveSetting("Wizard", "Solpos", "0");
  Answer<FrmSetup>([](FrmSetup& d) {
    EXPECT_TRUE(d.AppMode());
    EXPECT_EQ(d.Header().PRETIT, "Stored School") << "shown while the dialog is open";
    Click(d.OkButton()->CaptionLabel());
  });
  w.Menus().mnu_setup_App->trigger();
  EXPECT_TRUE(Doc().Header == before);
  EXPECT_EQ(UndoMenuText(), "Undo Program settings");
  UndoCommand();
  EXPECT_TRUE(Doc().Header == before);
}

// A collection's own properties, set with F4, then the program's settings
// with only the decimal mark changed: the properties stay, and Undo goes back
// to the collection just before that OK. Fields changed in the program's
// settings do reach the collection, and Undo takes them back.
TEST_F(SettingsDialogTest, ProgramSettingsChangeOnlyWhatWasChangedThere) {
  MakeCollection(7);
  FormMain& w = Window();
  const CollectionHeader opened = Doc().Header;
  Answer<FrmSetup>([](FrmSetup& d) {
    ASSERT_FALSE(d.AppMode());
    Type(d.TxProPre(), "Ex ");
    d.Picture2()->OnMouseDown(20 * 2 + 5);  // pink
    Type(d.TxtPOSTI1(), "Show your working.");
    d.List1()->setCurrentRow(2);
    ASSERT_TRUE(d.Check1()->isChecked());
    d.Combo1()->setCurrentIndex(0);  // top
    d.Combo2()->setCurrentIndex(4);  // outside
    d.SolutionOption(1)->click();    // after each problem
    Click(d.OkButton()->CaptionLabel());
  });
  w.Menus().mnu_COLEC_Prop->trigger();
  const CollectionHeader properties = Doc().Header;
  ASSERT_EQ(properties.PROPRE, "Ex ");
  ASSERT_EQ(properties.COLRESPRO, 255 + 256 * 192 + 65536 * 192);
  ASSERT_EQ(properties.POSTI1, "Show your working.");
  ASSERT_EQ(properties.POSNUMPAG, 4);
  ASSERT_EQ(properties.POSSOL, 1);

  Answer<FrmSetup>([](FrmSetup& d) {
    ASSERT_TRUE(d.AppMode());
    for (QRadioButton* o : d.findChildren<QRadioButton*>())
      if (o->text().startsWith("[ , ] Comma")) o->click();
    Click(d.OkButton()->CaptionLabel());
  });
  w.Menus().mnu_setup_App->trigger();
  EXPECT_EQ(Notation().DecimalMark, ",");
  EXPECT_EQ(Doc().Header.PROPRE, "Ex ");
  EXPECT_EQ(Doc().Header.COLRESPRO, properties.COLRESPRO);
  EXPECT_EQ(Doc().Header.POSTI1, "Show your working.");
  EXPECT_EQ(Doc().Header.POSNUMPAG, 4);
  EXPECT_EQ(Doc().Header.POSSOL, 1);
  EXPECT_TRUE(Doc().Header == properties);
  EXPECT_EQ(UndoMenuText(), "Undo Program settings");
  UndoCommand();
  EXPECT_TRUE(Doc().Header == properties) << "the properties set with F4 are still there";
  EXPECT_FALSE(Doc().Header == opened);

  // The solution placement and the title changed in the program's settings.
  Answer<FrmSetup>([](FrmSetup& d) {
    d.SolutionOption(0)->click();
    Type(d.TxTITULO(), "Renamed");
    Click(d.OkButton()->CaptionLabel());
  });
  w.Menus().mnu_setup_App->trigger();
  CollectionHeader expected = properties;
  expected.POSSOL = 0;
  expected.TITULO = "Renamed";
  EXPECT_TRUE(Doc().Header == expected);
  EXPECT_EQ(platform::GetSetting("Wizard", "Solpos", "?"), "0");
  EXPECT_EQ(platform::GetSetting("Wizard", "Propre", "?"), "") << "the defaults keep what the dialog showed";
  EXPECT_EQ(platform::GetSetting("Wizard", "Pagpos", "?"), "11");
  UndoCommand();
  EXPECT_TRUE(Doc().Header == properties);
}

}  // namespace

namespace {

// The notation pages select the option of the value in memory; odd values
// load as the option for anything else, and OK writes that option's value.
TEST_F(SettingsDialogTest, NotationPagesLoadAndStoreEveryOption) {
  struct Case {
    std::function<void(NotationStrings&)> set;
    const char* section;
    const char* key;
    const char* stored;
  };
  const Case cases[] = {
      {[](NotationStrings& n) { n.DecimalMark = ","; n.ListSeparator = ","; }, "SEPA", "DEC", "."},
      {[](NotationStrings& n) { n.DecimalMark = ","; n.ListSeparator = ";"; }, "SEPA", "LIS", ";"},
      {[](NotationStrings& n) { n.IntervalOpenLeft = "("; n.IntervalOpenRight = "["; }, "INTERV", "LEFT_OPEN", "("},
      {[](NotationStrings& n) { n.IntervalOpenLeft = "]"; n.IntervalOpenRight = "["; }, "INTERV", "LEFT_OPEN", "]"},
      {[](NotationStrings& n) { n.StdDevSymbol = "s"; }, "STAT", "StDesv", "S"},
      {[](NotationStrings& n) { n.StdDevSymbol = "&sigma"; }, "STAT", "StDesv", "&sigma"},
      {[](NotationStrings& n) { n.AbsFreqSymbol = "N"; }, "STAT", "Abfreq", "f"},
      {[](NotationStrings& n) { n.SciNotationSign = "·10"; }, "SCIENT", "NOTAT", "·10"},
      {[](NotationStrings& n) { n.SciNotationSign = "x10"; }, "SCIENT", "NOTAT", "×10"},
      {[](NotationStrings& n) { n.ProductSign = "*"; }, "PRODUCTO", "PRIMARY", "·"},
      {[](NotationStrings& n) { n.DivisionSign = "%"; }, "DIVISION", "PRIMARY", "÷"},
      {[](NotationStrings& n) { n.DivisionSign = "/"; }, "DIVISION", "PRIMARY", "/"},
      {[](NotationStrings& n) { n.CurrencyNameSingular = "Dollar"; n.CurrencySymbol = "$"; n.CurrencyNamePlural = "Dollars"; },
       "CURRENCY", "NOMSIN", "Dollar"},
      {[](NotationStrings& n) { n.CurrencyNameSingular = "dollar"; n.CurrencySymbol = "$"; n.CurrencyNamePlural = "dollars"; },
       "CURRENCY", "NOMPLU", "dollars"},
      {[](NotationStrings& n) { n.OpticsSignLens[3] = 0; }, "OPT_GEO_LEN", "POS_RAD", "-1"},
      {[](NotationStrings& n) { n.OpticsSignLens[4] = 1; }, "OPT_GEO_LEN", "POS_FOC", "1"},
      {[](NotationStrings& n) { n.OpticsSignMirror[3] = 1; }, "OPT_GEO_ESP", "POS_FOC", "1"},
      {[](NotationStrings& n) { n.OpticsSignMirror[4] = 1; n.OpticsSignMirror[3] = -1; }, "OPT_GEO_ESP", "POS_RAD", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key + " " + c.stored);
    platform::SetSettingsFile(folder / (std::to_string(&c - cases) + ".ini"));
    SetNotationDefaults(Notation());
    c.set(Notation());
    for (bool appMode : {false, true}) {
      FrmSetup& d = Open(appMode);
      Click(d.OkButton()->CaptionLabel());
      EXPECT_EQ(platform::GetSetting(c.section, c.key, "?"), c.stored) << appMode;
      if (!appMode) { EXPECT_EQ(platform::GetSetting("SYSEDU", "cmbtext", "?"), "?") << "collection mode: no system"; }
      dialog.reset();
    }
  }
  // The normalised brackets stay in memory even after Cancel.
  Notation().IntervalOpenLeft = "(";
  Notation().IntervalOpenRight = "[";
  FrmSetup& d = Open(true);
  Click(d.CancelButton()->CaptionLabel());
  EXPECT_EQ(Notation().IntervalOpenRight, ")");
}

// Choices on every option page reach memory and the store; the examples
// follow their options and the sigma option shows the Greek letter.
TEST_F(SettingsDialogTest, OkWritesTheChosenOptions) {
  FrmSetup& d = Open(true);
  const auto option = [&](int page, const char* text) {
    for (QRadioButton* o : d.Frame1(page)->findChildren<QRadioButton*>())
      if (o->text() == QString::fromUtf8(text)) return o;
    ADD_FAILURE() << text;
    return static_cast<QRadioButton*>(nullptr);
  };
  option(16, "[ , ] Comma           [ ; ] Semicolon")->click();
  EXPECT_EQ(d.Label1(6)->text(), "1,41 ;  1,73 ;  2,24 ...");
  option(16, "[ . ] Point             [ ; ] Semicolon")->click();
  EXPECT_EQ(d.Label1(6)->text(), "1.41 ;  1.73 ;  2.24 ...");
  option(11, " · ")->click();
  option(11, " / ")->click();
  option(7, "\"Middle dot\".   Ex.:  6 · 10²³")->click();
  option(8, "Brackets and reversed brackets")->click();
  EXPECT_EQ(d.Label1(16)->text(), "] a ,  b [");
  option(9, "f")->click();
  option(9, "S")->click();
  EXPECT_NE(option(9, "σ"), nullptr);
  option(10, "Other:")->click();
  const auto boxes = d.Frame1(10)->findChildren<QLineEdit*>();
  ASSERT_EQ(boxes.size(), 3);
  boxes[0]->setText(" Fr ");
  boxes[1]->setText("franc");
  Click(d.OkButton()->CaptionLabel());
  EXPECT_TRUE(d.isVisible()) << "a blank plural keeps the dialog open";
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(platform::GetSetting("CURRENCY", "SYMBOL", "?"), "?");
  boxes[2]->setText("francs ");
  for (QRadioButton* o : d.Frame1(17)->findChildren<QRadioButton*>("minus")) o->click();
  for (QRadioButton* o : d.Frame1(12)->findChildren<QRadioButton*>())
    if (o->text() == " + ") o->click();
  for (QCheckBox* c : d.findChildren<QCheckBox*>())
    if (c->parentWidget() == d.Frame1(13) || c->parentWidget() == d.Frame1(14) || c->parentWidget() == d.Frame1(15))
      c->click();
  Click(d.OkButton()->CaptionLabel());
  EXPECT_FALSE(d.isVisible());
  const NotationStrings& n = Notation();
  EXPECT_EQ(n.DecimalMark + n.ListSeparator, ".;");
  EXPECT_EQ(n.ProductSign + n.DivisionSign + n.SciNotationSign, "·/·10");
  EXPECT_EQ(n.IntervalOpenLeft + n.IntervalOpenRight, "][");
  EXPECT_EQ(n.AbsFreqSymbol + n.StdDevSymbol, "fS");
  EXPECT_EQ(n.CurrencySymbol + "|" + n.CurrencyNameSingular + "|" + n.CurrencyNamePlural, "Fr|franc|francs");
  const std::pair<const char*, const char*> entries[][2] = {
      {{"SEPA", "DEC"}, {".", ""}},          {{"SEPA", "LIS"}, {";", ""}},
      {{"PRODUCTO", "PRIMARY"}, {"·", ""}},  {{"DIVISION", "PRIMARY"}, {"/", ""}},
      {{"SCIENT", "NOTAT"}, {"·10", ""}},    {{"INTERV", "LEFT_OPEN"}, {"]", ""}},
      {{"STAT", "Abfreq"}, {"f", ""}},       {{"STAT", "StDesv"}, {"S", ""}},
      {{"CURRENCY", "SYMBOL"}, {"Fr", ""}},  {{"CURRENCY", "NOMPLU"}, {"francs", ""}},
      {{"OPT_GEO_LEN", "POS_OBJ"}, {"-1", ""}}, {{"OPT_GEO_LEN", "POS_FOC"}, {"-1", ""}},
      {{"OPT_GEO_ESP", "POS_IMG"}, {"1", ""}},  {{"OPT_GEO_ESP", "POS_RAD"}, {"1", ""}},
      {{"Wizard", "Showavan"}, {"S", ""}},   {{"Wizard", "Showini"}, {"N", ""}},
      {{"INI_WIN", "SHOW"}, {"0", ""}},
  };
  for (const auto& e : entries)
    EXPECT_EQ(platform::GetSetting(e[0].first, e[0].second, "?"), e[1].first) << e[0].first << "/" << e[0].second;
  EXPECT_TRUE(d.Options().ShowEditButtons);
  EXPECT_FALSE(d.Options().ShowStartWindow);
}

// Collection mode: a stored currency with a blank name does not block OK.
TEST_F(SettingsDialogTest, CollectionModeOkIsNotBlockedByTheCurrency) {
  MakeCollection(3);
  Notation().CurrencyNamePlural = "";
  FrmSetup& d = Open(false);
  Click(d.OkButton()->CaptionLabel());
  EXPECT_EQ(d.DialogAccepted(), -1);
  EXPECT_TRUE(Messages().empty());
}

// The editing buttons follow OK at once and reach the store only when the
// main window closes.
TEST_F(SettingsDialogTest, EditButtonsChangeOnOkAndAreStoredOnClose) {
  FormMain& w = Window();
  const bool before = w.ShowEditButtons();
  Answer<FrmSetup>([](FrmSetup& d) {
    for (QCheckBox* c : d.Frame1(14)->findChildren<QCheckBox*>()) c->click();
    Click(d.OkButton()->CaptionLabel());
  });
  w.Menus().mnu_setup_App->trigger();
  EXPECT_EQ(w.ShowEditButtons(), !before);
  EXPECT_EQ(w.Menus().mnu_setup_BotEdic->isChecked(), !before);
  EXPECT_EQ(platform::GetSetting("Ver", "EdicBotones", "?"), "?");
}

}  // namespace

namespace {

// Page 06: the none item first, then the systems sorted; a choice is stored,
// loads the system's subjects and empties the catalogue; the main window's
// menu lists the same order.
TEST_F(SettingsDialogTest, EducationSystemListPutsTheNoneItemFirst) {
  ProgramFolderWithout({"International.sed"});
  const fs::path program = platform::ProgramFolder();
  const auto system = [&](const char* file, const char* name, const char* subject) {
    testing_support::WriteFile(program / file, testing_support::CrLf({std::string("<NOMSYS>") + name + "</NOMSYS>", "",
                                                                      "<ASIG>", std::string("  <NOM>") + subject + "</NOM>",
                                                                      "  <MODG>ENG_MGE_MAT.lmo</MODG>",
                                                                      "  <IMG>Mathematics.jpg</IMG>",
                                                                      "  <MODB><MAT></MODB>", "</ASIG>"}));
  };
  system("b.sed", "Primary", "Sums");
  system("a.sed", "2nd cycle", "Algebra");
  FormMain& w = Window();
  std::vector<std::string> menu;
  for (QAction* a : w.Menus().mnu_setup_SYSEDU_IDX) menu.push_back(a->text().toStdString());
  EXPECT_EQ(menu, (std::vector<std::string>{"<None>", "2nd cycle", "Primary"}));

  const struct {
    int item;
    const char* key;
    const char* subject;
  } choices[] = {{2, "b.sed", "Sums"}, {1, "a.sed", "Algebra"}, {0, "", nullptr}};
  for (const auto& c : choices) {
    SCOPED_TRACE(c.item);
    Catalogue().ProbCatalogCount = 5;
    FrmSetup& d = Open(true);
    ASSERT_EQ(d.CmbSYSEDU()->count(), 3);
    EXPECT_EQ(d.CmbSYSEDU()->itemText(0), "<None>");
    EXPECT_EQ(d.CmbSYSEDU()->itemText(1), "2nd cycle");
    d.CmbSYSEDU()->setCurrentIndex(c.item);
    Click(d.OkButton()->CaptionLabel());
    EXPECT_EQ(platform::GetSetting("SYSEDU", "cmbtext", "?"), c.key);
    EXPECT_EQ(SysEdu().SysEduKey, c.key);
    EXPECT_EQ(Catalogue().ProbCatalogCount, 0) << "rebuilt for the new system when next needed";
    if (c.subject) { EXPECT_EQ(SysEdu().SysEduSubjects[1], c.subject); }
    dialog.reset();
  }
  // The menu's choice does the same.
  Catalogue().ProbCatalogCount = 5;
  w.mnu_setup_SYSEDU_IDX_Click(1);
  EXPECT_EQ(SysEdu().SysEduKey, "a.sed");
  EXPECT_EQ(Catalogue().ProbCatalogCount, 0);
}

}  // namespace

namespace {

// What OK stores is what the program reads back at its next start.
TEST_F(SettingsDialogTest, TheNextStartReadsBackWhatOkStored) {
  NotationStrings& n = Notation();
  n.DecimalMark = ",";
  n.ListSeparator = ";";
  n.ProductSign = "·";
  n.DivisionSign = "/";
  n.SciNotationSign = "·10";
  n.IntervalOpenLeft = "]";
  n.IntervalOpenRight = "[";
  n.AbsFreqSymbol = "f";
  n.StdDevSymbol = "S";
  n.CurrencySymbol = "Fr";
  n.CurrencyNameSingular = "franc";
  n.CurrencyNamePlural = "francs";
  n.OpticsSignMirror = {0, 1, -1, 1, -1};
  n.OpticsSignLens = {0, -1, -1, 1, -1};
  const NotationStrings chosen = n;
  FrmSetup& d = Open(true);
  Click(d.OkButton()->CaptionLabel());
  NotationStrings read;
  SetNotationDefaults(read);
  WindowTextStore texts("MAI");
  texts.LoadIdioma("MAI");
  LoadNotationSettings(read, texts);
  EXPECT_EQ(read.DecimalMark + read.ListSeparator + read.ProductSign + read.DivisionSign + read.SciNotationSign,
            ",;·/·10");
  EXPECT_EQ(read.IntervalOpenLeft + read.IntervalOpenRight + read.AbsFreqSymbol + read.StdDevSymbol, "][fS");
  EXPECT_EQ(read.CurrencySymbol + read.CurrencyNameSingular + read.CurrencyNamePlural, "Frfrancfrancs");
  EXPECT_EQ(read.OpticsSignMirror, chosen.OpticsSignMirror);
  EXPECT_EQ(read.OpticsSignLens, chosen.OpticsSignLens);
}

}  // namespace

namespace {

// End to end: with a collection open, OK with comma and semicolon and the
// middle dot; the printed collection shows them where it showed the others.
TEST_F(SettingsDialogTest, PrintedCollectionShowsTheNewMarks) {
  routines.Install("ANEU_MATE_NRP", 1, [] {
    ProblemContext& c = Ctx();
    c.ProbStatement = "Work out 2&.5 &· 4 and list 1&, 2&LF";
    c.ProbSolution = "10&LF";
    c.ProbRoutineFound = true;
  });
  MakeCollection(1);
  platform::SetCurrentPrinter(platform::kPdfPrinterName);
  const auto print = [&](const std::string& name) {
    const auto pdf = folder / name;
    dialogs.answers.push_back(pdf.string());
    Answer<FrmImprimir>([](FrmImprimir& d) { d.PrintCommand(); });
    Window().Menus().mnu_File_Print->trigger();
    return PdfText(pdf, 1);
  };
  const std::string before = print("before.pdf");
  EXPECT_NE(before.find("2.5"), std::string::npos) << before;
  Answer<FrmSetup>([](FrmSetup& d) {
    for (QRadioButton* o : d.findChildren<QRadioButton*>()) {
      const QString t = o->text();
      if (t.startsWith("[ , ] Comma") || t == QString::fromUtf8(" · ")) o->click();
    }
    Click(d.OkButton()->CaptionLabel());
  });
  Window().Menus().mnu_setup_App->trigger();
  const std::string after = print("after.pdf");
  EXPECT_NE(after.find("2,5"), std::string::npos) << after;
  EXPECT_NE(after.find("·"), std::string::npos) << after;
  EXPECT_NE(after.find("1; 2"), std::string::npos) << after;
}

}  // namespace

namespace {

// A text of exactly n characters in words, ending in a letter, as a teacher
// writes one.
std::string Words(size_t n) {
  static const std::string kWords = "Show all working and give every answer with its unit ";
  std::string s;
  while (s.size() < n) s += kWords;
  s.resize(n);
  if (s.back() == ' ') s.back() = '.';
  return s;
}

// A personalised collection's first additional text: the student's name line
// before the teacher's own line of 500 characters (527 in all).
std::string StudentLine() { return "Student: Amelia Thornton&LF" + Words(500); }

// An additional text of 80 lines, about 3,000 characters.
std::string EightyLines() {
  std::string s;
  for (int i = 1; i <= 80; ++i) s += (i > 1 ? "&LF" : "") + ("Line " + std::to_string(100 + i) + ": ") + Words(25);
  return s;
}

// F4 and OK without a change: texts longer than their boxes come back whole,
// the header is the same and no undo step is made. The cases add up, so the
// last ones run with all four texts too long at once.
TEST_F(SettingsDialogTest, HeaderTextsLongerThanTheirBoxesComeBackWhole) {
  const struct {
    const char* name;
    std::string CollectionHeader::*field;
    std::string text;
  } cases[] = {
      {"centre name of 250 (box 200)", &CollectionHeader::PRETIT, Words(250)},
      {"title of 200 (box 150)", &CollectionHeader::TITULO, Words(200)},
      {"name line and the teacher's line (box 500)", &CollectionHeader::POSTI1, StudentLine()},
      {"80 lines (box 500)", &CollectionHeader::POSTI2, EightyLines()},
      {"longer than a text box takes by default", &CollectionHeader::POSTI1, Words(40000)},
  };
  MakeCollection(4);
  FormMain& w = Window();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Doc().Header.*c.field = c.text;
    const CollectionHeader before = Doc().Header;
    const std::string undo = UndoMenuText();
    Answer<FrmSetup>([&c](FrmSetup& d) {
      EXPECT_EQ((d.Header().*c.field).size(), c.text.size()) << "loaded whole";
      Click(d.OkButton()->CaptionLabel());
    });
    w.Menus().mnu_COLEC_Prop->trigger();
    EXPECT_TRUE(Doc().Header == before);
    EXPECT_EQ((Doc().Header.*c.field).size(), c.text.size());
    EXPECT_EQ(UndoMenuText(), undo) << "no undo step";
  }
}

// Stored defaults and a currency longer than their boxes: OK in either mode
// stores them again whole, and the program's settings leave the open
// collection's own long title alone.
TEST_F(SettingsDialogTest, StoredTextsLongerThanTheirBoxesStayWhole) {
  MakeCollection(3);
  Doc().Header.TITULO = Words(200);
  const std::pair<const char*, std::string> defaults[] = {
      {"Pretit", Words(250)}, {"Posti1", StudentLine()}, {"Posti2", EightyLines()}};
  for (const auto& [key, text] : defaults) {
    platform::SaveSetting("Wizard", key, text);
    platform::SaveSetting("Wizard", std::string("Chk") + QString(key).toLower().toStdString(), "S");
  }
  const std::string singular = "Bosnia and Herzegovina convertible mark";  // 39 (box 32)
  const std::string plural = singular + "s";
  Notation().CurrencySymbol = "KM";
  Notation().CurrencyNameSingular = singular;
  Notation().CurrencyNamePlural = plural;
  for (bool appMode : {true, false}) {
    SCOPED_TRACE(appMode);
    FrmSetup& d = Open(appMode);
    if (appMode) { EXPECT_EQ(d.Header().POSTI2, EightyLines()) << "the stored text fills the header whole"; }
    Click(d.OkButton()->CaptionLabel());
    ASSERT_TRUE(d.Answer().has_value());
    if (appMode) { EXPECT_TRUE(*d.Answer() == Doc().Header) << "no field was changed in the dialog"; }
    for (const auto& [key, text] : defaults) EXPECT_EQ(platform::GetSetting("Wizard", key, "?"), text) << key;
    EXPECT_EQ(Notation().CurrencyNameSingular, singular);
    EXPECT_EQ(platform::GetSetting("CURRENCY", "NOMPLU", "?"), plural);
    dialog.reset();
  }
}

// Typing stops at a box's length; a longer text loaded into a box can be
// edited anywhere without losing its end but not lengthened, and once edited
// down to the box's length the box's own length applies again.
TEST_F(SettingsDialogTest, TypingStopsAtTheBoxLengthAndEditsKeepTheRestOfALongText) {
  MakeCollection(3);
  Doc().Header.POSTI1 = StudentLine();
  FrmSetup& d = Open(false);
  const struct {
    QLineEdit* box;
    const std::string* field;
    int length;
  } boxes[] = {
      {d.TxtPRETIT(), &d.Header().PRETIT, 200},
      {d.TxTITULO(), &d.Header().TITULO, 150},
      {d.TxtPOSTI2(), &d.Header().POSTI2, 500},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.length);
    Type(b.box, QString(b.length + 5, 'x'));
    EXPECT_EQ(b.box->text().size(), b.length);
    EXPECT_EQ(b.field->size(), static_cast<size_t>(b.length));
  }

  QLineEdit* box = d.TxtPOSTI1();
  const std::string line = StudentLine();
  box->setFocus();
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClicks(box, "more");
  EXPECT_EQ(d.Header().POSTI1, line) << "a full box takes no more";
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_EQ(d.Header().POSTI1, line.substr(1));
  QTest::keyClicks(box, "Pupil");
  EXPECT_EQ(d.Header().POSTI1, "P" + line.substr(1)) << "room for the one character taken out";
  Type(box, QString(505, 'y'));
  EXPECT_EQ(d.Header().POSTI1, std::string(500, 'y'));
  Click(d.OkButton()->CaptionLabel());
  ASSERT_TRUE(d.Answer().has_value());
  EXPECT_EQ(d.Answer()->POSTI1, std::string(500, 'y'));
}

// A title of megabytes (a crafted file): the box shows its start, OK gives it
// back whole, and the dialog holds a small multiple of its length at most. A
// box that held all of it would lay it out at some 60 bytes a character.
// Once the start shown is edited, the title is what the box shows.
TEST_F(SettingsDialogTest, AHugeTitleIsShownByItsStartAndKeptWholeInLittleMemory) {
  MakeCollection(3);
  window.reset();  // no page drawn with the title meanwhile
  const std::string huge = Words(4 << 20);
  size_t peaks[2] = {};
  for (const bool isHuge : {false, true}) {
    SCOPED_TRACE(isHuge);
    const std::string title = isHuge ? huge : Words(100);
    Doc().Header.TITULO = title;
    allocation_peak::Restart();
    const size_t before = allocation_peak::Current();
    FrmSetup& d = Open(false);
    EXPECT_TRUE(d.Header().TITULO == title) << "loaded whole";
    Click(d.OkButton()->CaptionLabel());
    peaks[isHuge] = allocation_peak::Peak() - before;
    ASSERT_TRUE(d.Answer().has_value());
    EXPECT_TRUE(d.Answer()->TITULO == title) << "given back whole";
    const QString shown = d.TxTITULO()->text();
    if (isHuge) {
      EXPECT_EQ(shown.size(), 32768);
      EXPECT_TRUE(shown.startsWith(QString::fromStdString(huge.substr(0, 1000))));
      EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    } else {
      EXPECT_EQ(shown.toStdString(), title);
    }
    dialog.reset();
  }
  EXPECT_LT(peaks[1] - peaks[0], 16 * huge.size());

  FrmSetup& d = Open(false);
  QLineEdit* box = d.TxTITULO();
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Home);
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_TRUE(d.Header().TITULO == huge) << "the start it shows takes no edit";
  Click(d.OkButton()->CaptionLabel());
  ASSERT_TRUE(d.Answer().has_value());
  EXPECT_TRUE(d.Answer()->TITULO == huge);
}

// A text longer than its box shows (a file made elsewhere) is kept whole
// through any edit of the start the box shows: the box is read-only, the
// line beneath it says why, a key that would change the text draws that line
// in another colour and opens no message to close, and neither the unseen
// rest is lost nor the "…" the box shows let into the text. From the menu to
// the collection, as the teacher meets it.
TEST_F(SettingsDialogTest, AnEditOfTheShownStartOfALongTextIsRefusedWithItsReason) {
  const std::string text = Words(40000);
  const struct {
    const char* name;
    std::function<void(QLineEdit*)> edit;
  } edits[] = {
      {"delete and type at the start",
       [](QLineEdit* b) {
         QTest::keyClick(b, Qt::Key_Home);
         QTest::keyClick(b, Qt::Key_Delete);
         QTest::keyClicks(b, "W");
       }},
      {"backspace over the ellipsis",
       [](QLineEdit* b) {
         QTest::keyClick(b, Qt::Key_End);
         QTest::keyClick(b, Qt::Key_Backspace);
       }},
      {"type after the ellipsis",
       [](QLineEdit* b) {
         QTest::keyClick(b, Qt::Key_End);
         QTest::keyClicks(b, ".");
       }},
      {"cut the first word",
       [](QLineEdit* b) {
         QTest::keyClick(b, Qt::Key_Home);
         QTest::keyClick(b, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
         QTest::keyClick(b, Qt::Key_X, Qt::ControlModifier);
       }},
      {"paste in the middle",
       [](QLineEdit* b) {
         QApplication::clipboard()->setText("pasted");
         b->setCursorPosition(100);
         QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
       }},
  };
  MakeCollection(3);
  FormMain& w = Window();
  for (const auto& e : edits) {
    SCOPED_TRACE(e.name);
    Doc().Header.TITULO = text;
    const std::string undo = UndoMenuText();
    Messages().clear();
    Answer<FrmSetup>([&e](FrmSetup& d) {
      QLineEdit* box = d.TxTITULO();
      EXPECT_TRUE(box->isReadOnly());
      EXPECT_FALSE(box->toolTip().isEmpty()) << "the pointer resting on it tells why";
      QLabel* line = ShownInPartLineOf(box);
      ASSERT_NE(line, nullptr);
      EXPECT_TRUE(line->isVisible());
      EXPECT_TRUE(line->text().contains("Shown in part") && line->text().contains("Ctrl+A"))
          << line->text().toStdString();
      const QColor ink = line->palette().color(QPalette::WindowText);
      box->setFocus();
      e.edit(box);
      EXPECT_TRUE(box->text().endsWith(QChar(0x2026))) << "the box still shows the start";
      EXPECT_EQ(box->text().size(), 32768);
      EXPECT_TRUE(d.Header().TITULO.size() == 40000) << d.Header().TITULO.size();
      EXPECT_TRUE(line->isVisible());
      EXPECT_NE(line->palette().color(QPalette::WindowText), ink) << "the refused key points to the line";
      Click(d.OkButton()->CaptionLabel());
    });
    w.Menus().mnu_COLEC_Prop->trigger();
    EXPECT_TRUE(Doc().Header.TITULO == text) << "kept whole, without the ellipsis";
    EXPECT_EQ(UndoMenuText(), undo) << "nothing changed";
    EXPECT_TRUE(Messages().empty()) << "no message to close: the line says why";
  }
}

// The whole text selected, typing, deleting or pasting replaces a text longer
// than its box shows as a whole, and the box takes edits again. The start
// the box shows, copied and pasted over itself, leaves the whole text and the
// box as they were: the "…" copied with it does not go into the text.
TEST_F(SettingsDialogTest, ALongTextCanBeReplacedOrClearedAsAWhole) {
  const std::string text = Words(40000);
  const struct {
    const char* name;
    std::function<void(QLineEdit*)> edit;
    std::optional<std::string> result;  // none: the whole text, the box still read-only
  } cases[] = {
      {"typed over", [](QLineEdit* b) { QTest::keyClicks(b, "Algebra"); }, "Algebra"},
      {"cleared", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Delete); }, ""},
      {"pasted over",
       [](QLineEdit* b) {
         QApplication::clipboard()->setText("Pasted title");
         QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
       },
       "Pasted title"},
      {"its own start pasted over it",
       [](QLineEdit* b) {
         QTest::keyClick(b, Qt::Key_C, Qt::ControlModifier);
         QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
       },
       std::nullopt},
  };
  MakeCollection(3);
  Doc().Header.TITULO = text;
  Messages().clear();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FrmSetup& d = Open(false);
    QLineEdit* box = d.TxTITULO();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    c.edit(box);
    EXPECT_EQ(box->isReadOnly(), !c.result.has_value());
    EXPECT_EQ(box->toolTip().isEmpty(), c.result.has_value());
    EXPECT_EQ(ShownInPartLineOf(box)->isVisible(), !c.result.has_value());
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, "x");
    const std::string expected = c.result ? *c.result + "x" : text;
    EXPECT_TRUE(d.Header().TITULO == expected) << d.Header().TITULO.substr(0, 40);
    Click(d.OkButton()->CaptionLabel());
    ASSERT_TRUE(d.Answer().has_value());
    EXPECT_TRUE(d.Answer()->TITULO == expected);
    dialog.reset();
  }
  EXPECT_TRUE(Messages().empty()) << "the key typed into the start is refused without a message to close";
}

// A text longer than its box shows is locked from the moment the dialog
// opens, before any key: the box greyed and read-only, and the line beneath
// it shown, clear of the controls around it, its words within its width.
// Replaced as a whole, the box looks as the others again and its line goes;
// a line under several boxes stays while one of them is still locked. The
// titles and numbering of a collection, and the currency of the program's
// settings, each on the page that shows it (OMBRIX_SETTINGS_SHOTS: pictures).
TEST_F(SettingsDialogTest, ALongTextShowsItIsLockedAtOpenUntilReplacedAsAWhole) {
  const std::string text = Words(40000);
  MakeCollection(3);
  for (std::string* field : {&Doc().Header.PRETIT, &Doc().Header.TITULO, &Doc().Header.POSTI1,
                             &Doc().Header.POSTI2, &Doc().Header.PROPRE, &Doc().Header.PROSUF})
    *field = text;
  Notation().CurrencySymbol = Notation().CurrencyNameSingular = Notation().CurrencyNamePlural = text;
  for (const bool appMode : {false, true}) {
    SCOPED_TRACE(appMode);
    FrmSetup& d = Open(appMode);
    const QPalette open = d.TxNumProbINI()->palette();
    std::vector<std::pair<int, std::vector<QLineEdit*>>> pages = {
        {1, {d.TxtPRETIT(), d.TxTITULO(), d.TxtPOSTI1(), d.TxtPOSTI2()}}, {4, {d.TxProPre(), d.TxProSuf()}}};
    if (appMode) {
      const auto money = d.Frame1(10)->findChildren<QLineEdit*>();
      pages = {{10, {money.begin(), money.end()}}};
    }
    for (const auto& [page, boxes] : pages) {
      SCOPED_TRACE(page);
      const std::vector<int> codes = d.ListedCodes();
      d.List1()->setCurrentRow(static_cast<int>(std::find(codes.begin(), codes.end(), page) - codes.begin()));
      ASSERT_EQ(d.ShownPage(), page);
      if (const char* shots = std::getenv("OMBRIX_SETTINGS_SHOTS"))
        d.grab().save(QString("%1/long_text_%2.png").arg(shots).arg(page));
      std::vector<QColor> lockedInk;
      for (QLineEdit* box : boxes) {
        lockedInk.push_back(box->palette().color(QPalette::Text));
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_NE(box->palette().color(QPalette::Base), open.color(QPalette::Base)) << "greyed";
        EXPECT_NE(box->palette().color(QPalette::Text), open.color(QPalette::Text));
        QLabel* line = ShownInPartLineOf(box);
        ASSERT_NE(line, nullptr);
        testing_support::ExpectShownLineBeneath(line, box);
        EXPECT_EQ(box->cursorPositionAt(QPoint(2, box->height() / 2)), 0) << "seen from its beginning";
      }
      if (page == 1) {
        // A refused key draws the line in another colour a moment.
        QLabel* line = ShownInPartLineOf(boxes[0]);
        const QColor ink = line->palette().color(QPalette::WindowText);
        boxes[0]->setFocus();
        QTest::keyClicks(boxes[0], "x");
        EXPECT_NE(line->palette().color(QPalette::WindowText), ink);
        EXPECT_TRUE(QTest::qWaitFor([&] { return line->palette().color(QPalette::WindowText) == ink; }, 5000));
      }
      for (size_t i = 0; i < boxes.size(); ++i) {
        QLineEdit* box = boxes[i];
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "N");
        EXPECT_EQ(box->text(), "N");
        EXPECT_FALSE(box->isReadOnly());
        EXPECT_EQ(box->palette().color(QPalette::Base), open.color(QPalette::Base));
        EXPECT_NE(box->palette().color(QPalette::Text), lockedInk[i]);
        const bool othersLocked = std::any_of(boxes.begin(), boxes.end(), [box](QLineEdit* b) {
          return b != box && b->isReadOnly() && ShownInPartLineOf(b) == ShownInPartLineOf(box);
        });
        EXPECT_EQ(ShownInPartLineOf(box)->isVisible(), othersLocked) << i;
      }
    }
    dialog.reset();
  }
}

}  // namespace
