// The main window's commands reached every way a teacher reaches them: the
// menu keys, the menu items, the context panel and the toolbar buttons, on a
// laid-out collection with a problem clicked on the page.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "core/text/shared_texts.h"
#include "document/clipboard_commands.h"
#include "document/clipboard_text.h"
#include "document/collection.h"
#include "document/collection_file.h"
#include "document/collection_states.h"
#include "document/undo.h"
#include "generators/registry.h"
#include "platform/file_dialogs.h"
#include "render/page_frame.h"
#include "tests/ui/main_window_fixture.h"
#include "tests/test_support.h"
#include "ui/main/context_panel.h"
#include "ui/main/edit_panel.h"
#include "ui/common/page_canvas.h"
#include "ui/common/picture_button.h"
#include "ui/common/reversed_scroll_bar.h"
#include "ui/common/skin_widgets.h"
#include "ui/main/window_hooks.h"

namespace {

class CommandsTest : public MainWindowTest {
 public:
  void SetUp() override {
    MainWindowTest::SetUp();
    PrepareGenerators();  // the edit panel's lists come from the catalogue
  }

  // A shown, active window over five laid-out problems; every hook a
  // command may reach only counts its calls.
  FormMain& OpenWithCollection(int n = 5) {
    Hooks().Print = [this] { ++calls["print"]; };
    window.reset();  // one window at a time: it is the document's host
    Doc() = DocumentState{};
    AnsweringWindow& w = Open();
    w.wizard = [this] {
      ++calls["wizard"];
      return std::nullopt;
    };
    w.properties = [this]() -> std::optional<CollectionHeader> {
      ++calls["properties"];
      return std::nullopt;
    };
    w.mnu_setup_zoom_Click(2);
    MakeCollection(n);
    Doc().CollectionModified = false;
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    return w;
  }

  // A click on problem `p` of the page (1..3).
  void Select(int p) {
    const MarkEntry& m = Page().MarkTable[static_cast<size_t>(p - 1)];
    ClickCanvas(static_cast<int>((m.MarkTop + m.MarkBottom) / 2 / 15));
    ASSERT_EQ(window->SelectedProblems(), std::vector<int>{p});
  }

  // The Edit menu opened and closed, as a teacher looking around does.
  void OpenAndCloseEditMenu() {
    QMenu* menu = window->Menus().mnu_Edicion;
    menu->popup(window->mapToGlobal(QPoint(40, 40)));
    QApplication::processEvents();
    menu->hide();
    QApplication::processEvents();
  }

  void Press(const QKeySequence& keys) { QTest::keySequence(window->Canvas(), keys); }

  std::vector<std::string> Statements() const {
    std::vector<std::string> out;
    for (int i = 1; i <= ProblemCount(); ++i) out.push_back(Problem(i).Statement);
    return out;
  }

  std::string UndoText() const { return QString::fromStdString(UndoMenuText()).remove('&').toStdString(); }
  static std::string Caption(const char* key) {
    return QString::fromStdString(SharedText(key)).remove('&').toStdString();
  }

  std::map<std::string, int> calls;
  platform::ScriptedFileDialogs dialogs;
  platform::ScopedFileDialogs dialogsInstalled{&dialogs};
};

// Every key the menus show runs its command, and each menu shows it: on the
// menu bar's item and on its twin in the page's pop-up.
TEST_F(CommandsTest, EachMenuKeyRunsItsCommand) {
  struct Case {
    const char* keys;
    QAction* MainMenus::*item;
    QAction* MainMenus::*popupTwin;  // nullptr: none
    bool select;                     // problem 2 clicked first
    std::function<void(CommandsTest&, const std::vector<std::string>& before)> check;
  };
  const auto undoNames = [](const char* key) {
    return [key](CommandsTest& t, const std::vector<std::string>&) { EXPECT_EQ(t.UndoText(), "Undo " + Caption(key)); };
  };
  const Case cases[] = {
      {"Del", &MainMenus::mnu_Edicion_Del, &MainMenus::cmnu_Edicion_Del, true,
       [](CommandsTest& t, const std::vector<std::string>& before) {
         EXPECT_EQ(t.Statements(), (std::vector<std::string>{before[0], before[2], before[3], before[4]}));
         EXPECT_EQ(t.UndoText(), "Undo " + Caption("Edit_Del"));
       }},
      {"F2", nullptr, nullptr, true,
       [](CommandsTest& t, const std::vector<std::string>& before) {
         EXPECT_EQ(Problem(1).Statement, before[1]);
         EXPECT_EQ(t.UndoText(), "Undo " + Caption("Edit_MoveUP"));
       }},
      {"F3", nullptr, nullptr, true,
       [](CommandsTest& t, const std::vector<std::string>& before) {
         EXPECT_EQ(Problem(3).Statement, before[1]);
         EXPECT_EQ(t.UndoText(), "Undo " + Caption("Edit_MoveDOWN"));
       }},
      {"Ctrl+E", &MainMenus::mnu_Edicion_REGEN1, &MainMenus::cmnu_Edicion_REGEN1, true, undoNames("Edit_ReCreatePro")},
      {"Ctrl+I", &MainMenus::mnu_Edicion_INS, &MainMenus::cmnu_Edicion_INS, true,
       [](CommandsTest& t, const std::vector<std::string>&) {
         EXPECT_EQ(ProblemCount(), 6);
         EXPECT_EQ(t.UndoText(), "Undo " + Caption("Edit_PasteSimPro"));
       }},
      {"Ctrl+R", &MainMenus::mnu_COLEC_RECREAR, nullptr, false, undoNames("Worksheet_ReCreate")},
      {"F4", &MainMenus::mnu_COLEC_Prop, &MainMenus::cmnu_Edicion_COLEC_Prop, false,
       [](CommandsTest& t, const std::vector<std::string>&) { EXPECT_EQ(t.calls["properties"], 1); }},
      {"Ctrl+C", &MainMenus::mnu_Edicion_Copy, &MainMenus::cmnu_Edicion_Copy, true,
       [](CommandsTest&, const std::vector<std::string>&) { EXPECT_TRUE(ClipboardHoldsProblem()); }},
      {"Ctrl+X", &MainMenus::mnu_Edicion_Cut, &MainMenus::cmnu_Edicion_Cut, true,
       [](CommandsTest&, const std::vector<std::string>&) {
         EXPECT_TRUE(ClipboardHoldsProblem());
         EXPECT_EQ(ProblemCount(), 4);
       }},
      {"Ctrl+N", &MainMenus::mnu_File_New, nullptr, false,
       [](CommandsTest& t, const std::vector<std::string>&) { EXPECT_EQ(t.calls["wizard"], 1); }},
      {"Ctrl+O", &MainMenus::mnu_File_Open, nullptr, false,
       [](CommandsTest& t, const std::vector<std::string>&) {
         ASSERT_EQ(t.dialogs.requests.size(), 1u);
         EXPECT_FALSE(t.dialogs.requests[0].save);
       }},
      {"Ctrl+S", &MainMenus::mnu_File_Save, nullptr, false,
       [](CommandsTest& t, const std::vector<std::string>&) {
         ASSERT_EQ(t.dialogs.requests.size(), 1u);
         EXPECT_TRUE(t.dialogs.requests[0].save) << "never saved: the Save As dialog";
       }},
      {"Ctrl+P", &MainMenus::mnu_File_Print, nullptr, false,
       [](CommandsTest& t, const std::vector<std::string>&) { EXPECT_EQ(t.calls["print"], 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    calls.clear();
    dialogs.requests.clear();
    clipboard.SetText("");
    FormMain& w = OpenWithCollection();
    const QKeySequence keys(c.keys);
    if (c.item) {
      EXPECT_EQ((w.Menus().*c.item)->shortcut(), keys);
      EXPECT_TRUE((w.Menus().*c.item)->isShortcutVisibleInContextMenu());
    }
    if (c.popupTwin) {
      EXPECT_EQ((w.Menus().*c.popupTwin)->shortcut(), keys);
    }
    if (c.select) Select(2);
    const std::vector<std::string> before = Statements();
    Press(keys);
    c.check(*this, before);
  }
  EXPECT_EQ(window->Menus().mnu_Edicion_Mover[2]->shortcut(), QKeySequence("F2"));
  EXPECT_EQ(window->Menus().mnu_Edicion_Mover[3]->shortcut(), QKeySequence("F3"));
  EXPECT_EQ(window->Menus().cmnu_Edicion_Mover[3]->shortcut(), QKeySequence("F3"));
}

TEST_F(CommandsTest, UndoRedoAndExitKeys) {
  FormMain& w = OpenWithCollection();
  EXPECT_EQ(w.Menus().mnu_Edicion_Undo->shortcut(), QKeySequence("Ctrl+Z"));
  EXPECT_EQ(w.Menus().mnu_Edicion_Redo->shortcut(), QKeySequence("Ctrl+Y"));
  EXPECT_EQ(w.Menus().mnu_File_Exit->shortcut(), QKeySequence("Ctrl+F4"));
  const std::vector<std::string> five = Statements();
  Select(2);
  Press(QKeySequence("Del"));
  const std::vector<std::string> four = Statements();
  ASSERT_EQ(four.size(), 4u);
  Press(QKeySequence("Ctrl+Z"));
  EXPECT_EQ(Statements(), five);
  Press(QKeySequence("Ctrl+Z"));
  EXPECT_EQ(Statements(), five) << "a second undo in a row does nothing";
  Press(QKeySequence("Ctrl+Y"));
  EXPECT_EQ(Statements(), four);
  Press(QKeySequence("Ctrl+F4"));
  EXPECT_FALSE(w.isVisible());
}

// A key whose command's tests fail does nothing: no selection, the first
// problem moved up, the last moved down, and no collection at all.
TEST_F(CommandsTest, KeysOutsideTheirCommandsConditionsDoNothing) {
  FormMain& w = OpenWithCollection();
  const std::vector<std::string> before = Statements();
  for (const char* keys : {"Del", "F2", "F3", "Ctrl+E", "Ctrl+I", "Ctrl+C", "Ctrl+X"}) {
    Press(QKeySequence(keys));
    EXPECT_EQ(Statements(), before) << keys << " with nothing selected";
  }
  EXPECT_FALSE(ClipboardHoldsProblem());
  Select(1);
  EXPECT_FALSE(w.Menus().mnu_Edicion_Mover[2]->isEnabled());
  EXPECT_TRUE(w.Menus().mnu_Edicion_Mover[3]->isEnabled());
  Press(QKeySequence("F2"));
  EXPECT_EQ(Statements(), before);
  EXPECT_FALSE(Doc().Undo.Available) << "a move that changes nothing takes no undo step";
  // The move commands test the position again, whatever the item says.
  w.Menus().mnu_Edicion_Mover[2]->setEnabled(true);
  Press(QKeySequence("F2"));
  EXPECT_EQ(Statements(), before);
  EXPECT_FALSE(Doc().Undo.Available);

  EmptyCollection(true);
  for (const char* keys : {"Ctrl+Z", "Ctrl+R", "F4", "Del"}) Press(QKeySequence(keys));
  EXPECT_EQ(ProblemCount(), 0);
  EXPECT_EQ(calls["properties"], 0);
  EXPECT_FALSE(w.Menus().mnu_File_MuliColPer->isEnabled()) << "personalised collections need problems";
}

// The reproduction: the Edit menu opened once with nothing selected, then a
// problem clicked. Each path to Copy, Cut, Delete, Insert same type and Edit
// then runs its command.
TEST_F(CommandsTest, PanelMenuKeyAndToolbarRunTheCommandAfterAClick) {
  enum Command { Copy, Cut, Delete, Insert, Edit };
  struct Case {
    const char* path;
    Command command;
    std::function<void(FormMain&)> run;
  };
  const auto panel = [](int i) {
    return [i](FormMain& w) { emit Child<ContextPanel>(&w, "PicContex")->Action(i)->clicked(); };
  };
  const auto item = [](QAction* MainMenus::*a) { return [a](FormMain& w) { (w.Menus().*a)->trigger(); }; };
  const auto key = [this](const char* k) { return [this, k](FormMain&) { Press(QKeySequence(k)); }; };
  const auto button = [](int i) {
    return [i](FormMain& w) {
      ASSERT_TRUE(w.ToolButton(i)->isVisible());
      QTest::mouseClick(w.ToolButton(i), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    };
  };
  const Case cases[] = {
      {"panel Copy", Copy, panel(0)},
      {"menu Copy", Copy, item(&MainMenus::mnu_Edicion_Copy)},
      {"pop-up Copy", Copy, item(&MainMenus::cmnu_Edicion_Copy)},
      {"Ctrl+C", Copy, key("Ctrl+C")},
      {"toolbar Copy", Copy, button(7)},
      {"menu Cut", Cut, item(&MainMenus::mnu_Edicion_Cut)},
      {"Ctrl+X", Cut, key("Ctrl+X")},
      {"toolbar Cut", Cut, button(6)},
      {"panel Delete", Delete, panel(2)},
      {"menu Delete", Delete, item(&MainMenus::mnu_Edicion_Del)},
      {"pop-up Delete", Delete, item(&MainMenus::cmnu_Edicion_Del)},
      {"panel Insert", Insert, panel(3)},
      {"menu Insert", Insert, item(&MainMenus::mnu_Edicion_INS)},
      {"pop-up Insert", Insert, item(&MainMenus::cmnu_Edicion_INS)},
      {"panel Edit", Edit, panel(4)},
      {"menu Edit", Edit, item(&MainMenus::mnu_Edicion_Editar)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    clipboard.SetText("");
    FormMain& w = OpenWithCollection();
    if (!w.ShowEditButtons()) w.mnu_setup_BotEdic_Click();
    OpenAndCloseEditMenu();
    Select(2);
    const std::vector<std::string> before = Statements();
    c.run(w);
    switch (c.command) {
      case Copy:
        EXPECT_TRUE(ClipboardHoldsProblem());
        EXPECT_EQ(Statements(), before);
        break;
      case Cut:
        EXPECT_TRUE(ClipboardHoldsProblem());
        EXPECT_EQ(Statements(), (std::vector<std::string>{before[0], before[2], before[3], before[4]}));
        break;
      case Delete:
        EXPECT_EQ(Statements(), (std::vector<std::string>{before[0], before[2], before[3], before[4]}));
        break;
      case Insert:
        EXPECT_EQ(ProblemCount(), 6);
        EXPECT_EQ(Problem(3).Statement, before[1]) << "the selected problem follows the new one";
        break;
      case Edit:
        EXPECT_TRUE(Child<EditPanel>(&w, "PicEdiPro")->isVisible());
        EXPECT_EQ(Child<EditPanel>(&w, "PicEdiPro")->Candidate().ModuleName, "ANEU_MATE_NRP");
        break;
    }
  }
}

// The items' enabled state follows the selection without the menu opening.
TEST_F(CommandsTest, ItemsFollowTheSelection) {
  FormMain& w = OpenWithCollection();
  MainMenus& m = w.Menus();
  QAction* selectionItems[] = {m.mnu_Edicion_Cut,   m.mnu_Edicion_Copy,  m.mnu_Edicion_Del,   m.mnu_Edicion_REGEN1,
                               m.mnu_Edicion_INS,   m.mnu_Edicion_Editar, m.cmnu_Edicion_Copy, m.cmnu_Edicion_Del,
                               m.cmnu_Edicion_INS,  m.cmnu_Edicion_Editar};
  for (QAction* a : selectionItems) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  Select(3);
  for (QAction* a : selectionItems) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  EXPECT_TRUE(m.mnu_Edicion_Mover[2]->isEnabled());
  EXPECT_TRUE(m.mnu_Edicion_Mover[3]->isEnabled());
  ClickCanvas(5);  // takes the selection off
  for (QAction* a : selectionItems) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

// Choosing the placement in force keeps its check mark (and takes no undo
// step); another placement moves the mark.
TEST_F(CommandsTest, SolutionPlacementCheckMarkFollowsThePlacement) {
  FormMain& w = OpenWithCollection();
  MainMenus& m = w.Menus();
  QAction* placements[] = {m.mnu_COLEC_SinSol, m.mnu_COLEC_SolDespPro, m.mnu_COLEC_SolJuntasFinal,
                           m.mnu_COLEC_SolPagAparte};
  Doc().Header.POSSOL = 1;
  w.ActualizaMenusCheckeados();
  placements[1]->trigger();
  for (int k = 0; k < 4; ++k) EXPECT_EQ(placements[k]->isChecked(), k == 1) << k;
  EXPECT_FALSE(Doc().Undo.Available);
  placements[3]->trigger();
  EXPECT_EQ(Doc().Header.POSSOL, 3);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(placements[k]->isChecked(), k == 3) << k;
  Doc().AppBusy = true;
  placements[0]->trigger();
  Doc().AppBusy = false;
  for (int k = 0; k < 4; ++k) EXPECT_EQ(placements[k]->isChecked(), k == 3) << "busy: " << k;
}

TEST_F(CommandsTest, SettingsMenuHasASeparatorBeforeProgramSettings) {
  FormMain& w = OpenWithCollection();
  const QList<QAction*> items = w.Menus().mnu_setup->actions();
  const qsizetype app = items.indexOf(w.Menus().mnu_setup_App);
  const qsizetype collection = items.indexOf(w.Menus().mnu_setup_Colecc);
  ASSERT_GT(app, 1);
  EXPECT_TRUE(items[app - 1]->isSeparator());
  EXPECT_EQ(app - 2, collection);
  EXPECT_TRUE(items[collection - 1]->isSeparator());
}

// A problem low on the page in a short window: the panel stays wholly inside
// the page view, clear of the bottom strip.
TEST_F(CommandsTest, ContextPanelStaysAboveTheBottomStrip) {
  FormMain& w = OpenWithCollection(3);
  for (int height : {340, 300}) {
    Resize(1244, height);
    const MarkEntry& last = Page().MarkTable[2];
    const int top = static_cast<int>(last.MarkTop / 15), y = static_cast<int>((last.MarkTop + last.MarkBottom) / 2 / 15);
    // The problem's top just above the bottom strip.
    ReversedScrollBar& bar = *w.VScroll1();
    bar.SetValue(std::clamp(Child<QWidget>(&w, "Desk")->height() - 40 - top, bar.Maximum(), bar.Minimum()));
    QApplication::processEvents();
    ASSERT_GT(w.Canvas()->y() + top, Child<QWidget>(&w, "Desk")->height() - 180) << height;
    QTest::mouseClick(w.Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(200, y));
    ASSERT_TRUE(Child<ContextPanel>(&w, "PicContex")->isVisible()) << height;
    const QRect panel = Child<ContextPanel>(&w, "PicContex")->geometry();
    EXPECT_LT(panel.bottom(), Child<QWidget>(&w, "Desk")->height() - 25) << height;  // the bottom strip is 25 high
    EXPECT_LE(panel.right(), Child<QWidget>(&w, "Desk")->width() - 20) << height;
    ClickCanvas(5);
  }
}

// Each new layout shows its first page from the top and puts away the context
// panel of the problem selected before; opening the edit panel puts it away too.
TEST_F(CommandsTest, NewLayoutsShowThePageFromTheTopWithoutTheContextPanel) {
  struct Case {
    const char* path;
    bool newLayout;
    std::function<void(CommandsTest&, FormMain&)> run;
  };
  const Case cases[] = {
      {"Ctrl+R", true, [](CommandsTest& t, FormMain&) { t.Press(QKeySequence("Ctrl+R")); }},
      {"new collection", true,
       [](CommandsTest& t, FormMain& w) {
         static_cast<AnsweringWindow&>(w).wizard = [] {
           ArbolItem type;
           type.Selected = true;
           type.Count = 7;
           type.TypeNumber = 1;
           type.ModuleName = "ANEU_MATE_NRP";
           type.ItemCount = 1;
           type.Level = 2;
           return WizardAnswer{Doc().Header, {type}};
         };
         t.Press(QKeySequence("Ctrl+N"));
         EXPECT_EQ(ProblemCount(), 7);
       }},
      {"open", true,
       [file = (folder / "saved.col").string()](CommandsTest& t, FormMain&) {
         ASSERT_TRUE(SaveCollection(file));
         Doc().CollectionModified = false;
         t.dialogs.answers.push_back(file);
         t.Press(QKeySequence("Ctrl+O"));
         EXPECT_EQ(Doc().CollectionPath, file);
       }},
      {"edit panel", false,
       [](CommandsTest&, FormMain& w) {
         w.Menus().mnu_Edicion_Editar->trigger();
         EXPECT_TRUE(Child<EditPanel>(&w, "PicEdiPro")->isVisible());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    FormMain& w = OpenWithCollection(6);
    w.mnu_setup_zoom_Click(4);  // 150 %: the page is taller than the window
    Select(2);
    ContextPanel* panel = Child<ContextPanel>(&w, "PicContex");
    ASSERT_TRUE(panel->isVisible());
    ReversedScrollBar& v = *w.VScroll1();
    ASSERT_TRUE(v.Shown());
    v.SetValue(v.Minimum() - 300);
    ASSERT_EQ(v.Value(), v.Minimum() - 300);
    c.run(*this, w);
    EXPECT_FALSE(panel->isVisible());
    if (c.newLayout) {
      EXPECT_EQ(v.Value(), v.Minimum());
      EXPECT_EQ(w.Canvas()->y(), v.Minimum()) << "the top of the page is in view";
    }
  }
}

// The access letter of a menu text ("&&" stands for a plain "&"); a null
// character when it has none.
QChar AccessLetter(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return QChar();
}

// Every item of the menu has a letter of its own; the same for its submenus.
void ExpectOwnLetters(QMenu* menu, const std::string& path, std::vector<std::string>& walked) {
  walked.push_back(path);
  std::map<char16_t, QString> seen;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    const QChar letter = AccessLetter(a->text());
    if (!letter.isNull()) {
      const auto found = seen.find(letter.unicode());
      EXPECT_TRUE(found == seen.end()) << path << ": \"" << a->text().toStdString() << "\" and \""
                                       << (found == seen.end() ? QString() : found->second).toStdString()
                                       << "\" share their access letter";
      seen.emplace(letter.unicode(), a->text());
    }
    if (a->menu()) ExpectOwnLetters(a->menu(), path + " > " + a->text().toStdString(), walked);
  }
}

// A letter pressed in an open menu chooses its item at once: no two items of
// one menu (menu bar, every menu and submenu, the page's pop-up and the edit
// panel's zoom menu) share one, whatever the undo step's caption, a recent
// file's name or the hidden developer items show.
TEST_F(CommandsTest, EveryMenuGivesEachItemItsOwnAccessLetter) {
  FormMain& w = OpenWithCollection();
  MainMenus& m = w.Menus();
  Doc().RecentFiles[0] = (folder / "Tom & Jerry.col").string();
  Doc().RecentCaptions[0] = "Tom & Jerry.col";
  w.RecentFilesChanged();
  w.ShowDeveloperItems();
  EXPECT_TRUE(AccessLetter(m.mnu_File_Reciente[1]->text()).isNull()) << "a file name's \"&\" is shown as it is";
  EXPECT_EQ(m.mnu_File_Reciente[1]->text(), "Tom && Jerry.col");
  // The edit panel, with its zoom menu, is made when it is first opened.
  w.PreviewLoadDialog();
  Child<EditPanel>(&w, "PicEdiPro")->hide();
  w.Canvas()->setFocus();

  Select(2);
  Press(QKeySequence("Del"));  // an undo step with its caption
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "undo step" : "redo step");
    emit m.mnu_Edicion->aboutToShow();
    const QAction* step = round == 0 ? m.mnu_Edicion_Undo : m.mnu_Edicion_Redo;
    EXPECT_NE(step->text().remove('&').toStdString().find(Caption("Edit_Del")), std::string::npos);
    EXPECT_EQ(AccessLetter(step->text()), round == 0 ? QChar('u') : QChar('r'));

    std::vector<std::string> walked;
    QMenu bar;  // the menu bar's titles as one menu
    for (QAction* title : w.menuBar()->actions()) bar.addAction(title->text());
    ExpectOwnLetters(&bar, "menu bar", walked);
    for (QAction* title : w.menuBar()->actions()) ExpectOwnLetters(title->menu(), title->text().toStdString(), walked);
    ExpectOwnLetters(m.cmnu_Edicion, "pop-up", walked);
    ExpectOwnLetters(Child<QMenu>(&w, "cmnu_zoom"), "preview zoom", walked);
    EXPECT_GE(walked.size(), 14u) << "every menu and submenu was walked";
    Press(QKeySequence("Ctrl+Z"));
  }
}

}  // namespace
