// The menu bar and the page's pop-up menu: their items and what each runs.
#include <QMenuBar>
#include <QActionGroup>

#include "document/class_collections.h"
#include "document/clipboard_commands.h"
#include "document/collection.h"
#include "document/collection_printing.h"
#include "document/edit_commands.h"
#include "document/file_commands.h"
#include "document/undo.h"
#include "ui/common/page_viewer.h"
#include "ui/common/qt_text.h"
#include "ui/main/context_panel.h"
#include "ui/main/edit_panel.h"
#include "ui/main/form_main.h"
#include "ui/main/window_hooks.h"

namespace {

// Fixed number of move-to items per submenu. RefreshCommandItems hides and disables those beyond
// the captions the edit state lists, so captions past the 64th are never shown.
constexpr int kMoveToItems = 64;

// Adds an item with no caption yet that runs the given function when triggered. The menu is the
// connection's context, so the connection ends with the menu.
QAction* Item(QMenu* menu, const std::function<void()>& run) {
  QAction* a = menu->addAction(QString());
  QObject::connect(a, &QAction::triggered, menu, [run] { run(); });
  return a;
}

// The key of a menu bar item, shown beside its caption. An item answers its
// key only while it is enabled, and the command makes its own tests again.
void Key(QAction* a, const QKeySequence& key) {
  a->setShortcut(key);
  // Keeps the key text visible when the item sits in a context menu, which matters for the pop-up
  // items that go through ShownKey.
  a->setShortcutVisibleInContextMenu(true);
}

// The page's pop-up shows the keys of its menu bar twins; the keys themselves
// belong to the menu bar (the pop-up answers them only while it is open).
void ShownKey(QAction* a, const QKeySequence& key) {
  Key(a, key);
  // WidgetShortcut limits the key to the pop-up widget holding the item, so the pop-up and its
  // menu bar twin do not hold the same window-wide key.
  a->setShortcutContext(Qt::WidgetShortcut);
}

QAction* Checkable(QMenu* menu, const std::function<void()>& run) {
  QAction* a = Item(menu, run);
  a->setCheckable(true);
  return a;
}

// The move-to items: 64 of them, captions set when the menu opens.
void AddMoveToItems(QMenu* menu) {
  for (int k = 0; k < kMoveToItems; ++k) {
    QAction* a = menu->addAction(QString());
    // The target number is parsed from the item's own caption with toInt; a caption that is not a
    // number gives 0.
    QObject::connect(a, &QAction::triggered, menu, [a] { MoveToNumberCommand(a->text().toInt()); });
  }
}

}  // namespace

// Builds the five menu bar titles and the page pop-up in order, leaving item captions empty. It
// then copies the bar keys onto the pop-up twins and wires the refreshes that run before menus
// open.
void FormMain::BuildMenus() {
  MainMenus& m = menus_;
  QMenuBar* bar = menuBar();

  m.mnu_File = bar->addMenu("&File");
  m.mnu_File_New = Item(m.mnu_File, [] { NewCommand(); });
  m.mnu_File_Open = Item(m.mnu_File, [] { OpenCommand(); });
  m.mnu_File_MuliColPer = Item(m.mnu_File, [] { ClassCollectionsCommand(); });
  m.mnu_File->addSeparator();
  m.mnu_File_Save = Item(m.mnu_File, [] { SaveCommand(); });
  m.mnu_File_SaveAs = Item(m.mnu_File, [] { SaveAsCommand(); });
  m.mnu_File->addSeparator();
  // When the Print hook is set it takes over from PrintCommand.
  m.mnu_File_Print = Item(m.mnu_File, [] {
    if (Hooks().Print) Hooks().Print();
    else PrintCommand();
  });
  m.mnu_File_Print_folder = Item(m.mnu_File, [] { PrintFolderCommand(); });
  m.mnu_File->addSeparator();
  // Items fill indices 1..9 so that item n opens recent file n; RecentFilesChanged later captions
  // them and hides the empty ones.
  for (int n = 1; n <= 9; ++n) m.mnu_File_Reciente[static_cast<size_t>(n)] = Item(m.mnu_File, [n] { OpenRecentCommand(n); });
  m.zep04 = m.mnu_File->addSeparator();
  m.mnu_File_Exit = Item(m.mnu_File, [this] { close(); });
  Key(m.mnu_File_New, Qt::CTRL | Qt::Key_N);
  Key(m.mnu_File_Open, Qt::CTRL | Qt::Key_O);
  Key(m.mnu_File_Save, Qt::CTRL | Qt::Key_S);
  Key(m.mnu_File_Print, Qt::CTRL | Qt::Key_P);
  Key(m.mnu_File_Exit, Qt::CTRL | Qt::Key_F4);

  m.mnu_Edicion = bar->addMenu("&Edit");
  m.mnu_Edicion_Undo = Item(m.mnu_Edicion, [] { UndoCommand(); });
  m.mnu_Edicion_Redo = Item(m.mnu_Edicion, [] { RedoCommand(); });
  m.mnu_Edicion->addSeparator();
  m.mnu_Edicion_Cut = Item(m.mnu_Edicion, [] { CutCommand(); });
  m.mnu_Edicion_Copy = Item(m.mnu_Edicion, [] { CopyCommand(); });
  m.mnu_Edicion_Paste = Item(m.mnu_Edicion, [] { PasteCommand(); });
  m.mnu_Edicion_Del = Item(m.mnu_Edicion, [] { DeleteCommand(); });
  // Cut, Copy and Paste take the platform's standard key sequences rather than fixed combinations.
  m.mnu_Edicion_Cut->setShortcut(QKeySequence::Cut);
  m.mnu_Edicion_Copy->setShortcut(QKeySequence::Copy);
  m.mnu_Edicion_Paste->setShortcut(QKeySequence::Paste);
  Key(m.mnu_Edicion_Del, Qt::Key_Delete);
  m.mnu_Edicion->addSeparator();
  m.mnu_Edicion_Movera = m.mnu_Edicion->addMenu(QString());
  AddMoveToItems(m.mnu_Edicion_Movera);
  // Four move items, indices 0..3, each running MoveCommand with its own index.
  for (int k = 0; k < 4; ++k) m.mnu_Edicion_Mover[static_cast<size_t>(k)] = Item(m.mnu_Edicion, [k] { MoveCommand(k); });
  m.mnu_Edicion->addSeparator();
  m.mnu_Edicion_REGEN1 = Item(m.mnu_Edicion, [] { RegenerateProblemCommand(); });
  m.mnu_Edicion_INS = Item(m.mnu_Edicion, [] { InsertSameTypeCommand(); });
  m.mnu_Edicion_Editar = Item(m.mnu_Edicion, [this] { PreviewLoadDialog(); });
  Key(m.mnu_Edicion_Undo, Qt::CTRL | Qt::Key_Z);
  Key(m.mnu_Edicion_Redo, Qt::CTRL | Qt::Key_Y);
  // Of the four moves, only items 2 and 3 get keys.
  Key(m.mnu_Edicion_Mover[2], Qt::Key_F2);
  Key(m.mnu_Edicion_Mover[3], Qt::Key_F3);
  Key(m.mnu_Edicion_REGEN1, Qt::CTRL | Qt::Key_E);
  Key(m.mnu_Edicion_INS, Qt::CTRL | Qt::Key_I);

  m.mnu_COLEC = bar->addMenu("&Collection");
  m.mnu_COLEC_RECREAR = Item(m.mnu_COLEC, [] { RegenerateCollectionCommand(); });
  m.mnu_COLEC->addSeparator();
  // The check mark follows the placement in force, also when the command
  // changes nothing (the placement already chosen, or the program busy).
  const auto placement = [this](int k) {
    return [this, k] {
      SolutionPlacementCommand(k);
      ActualizaMenusCheckeados();
    };
  };
  // Placements 0..3 in menu order. These checkable items are not put in an action group, so their
  // marks come only from ActualizaMenusCheckeados.
  m.mnu_COLEC_SinSol = Checkable(m.mnu_COLEC, placement(0));
  m.mnu_COLEC_SolDespPro = Checkable(m.mnu_COLEC, placement(1));
  m.mnu_COLEC_SolJuntasFinal = Checkable(m.mnu_COLEC, placement(2));
  m.mnu_COLEC_SolPagAparte = Checkable(m.mnu_COLEC, placement(3));
  m.mnu_COLEC->addSeparator();
  m.mnu_COLEC_Prop = Item(m.mnu_COLEC, [] { CollectionPropertiesCommand(); });
  Key(m.mnu_COLEC_RECREAR, Qt::CTRL | Qt::Key_R);
  Key(m.mnu_COLEC_Prop, Qt::Key_F4);

  m.mnu_setup = bar->addMenu("&Settings");
  m.mnu_setup_BotEdic = Checkable(m.mnu_setup, [this] { mnu_setup_BotEdic_Click(); });
  m.mnu_setup_zoom = m.mnu_setup->addMenu("&Zoom");
  // The viewer adds its own zoom items. Its page-width item, recognised by
  // PageViewer::kPageWidthItem, goes to mnu_setup_zoomANCHO_Click; every other item passes its
  // index to mnu_setup_zoom_Click.
  pageView_->AddZoomItems(m.mnu_setup_zoom, [this](int item) {
    if (item == PageViewer::kPageWidthItem) mnu_setup_zoomANCHO_Click();
    else mnu_setup_zoom_Click(item);
  });
  m.mnu_setup_zoomANCHO = pageView_->PageWidthAction();
  // The struct keeps pointers to the viewer's own actions rather than creating new ones.
  for (int k = 0; k < 8; ++k) m.mnu_setup_zoomFixed[static_cast<size_t>(k)] = pageView_->FixedZoomAction(k);
  m.mnu_setup_WIN_INI = Checkable(m.mnu_setup, [this] { mnu_setup_WIN_INI_Click(); });
  m.mnu_setup_SYSEDU = m.mnu_setup->addMenu(QString());
  m.mnu_setup->addSeparator();
  m.mnu_setup_Colecc = Item(m.mnu_setup, [this] { mnu_setup_Colecc_Click(); });
  m.mnu_setup->addSeparator();
  m.mnu_setup_App = Item(m.mnu_setup, [this] { mnu_setup_App_Click(); });

  m.mnu_Help = bar->addMenu("&Help");
  m.mnu_Help_Manual = Item(m.mnu_Help, [this] { mnu_Help_Manual_Click(); });
  m.mnu_Help_WEB = Item(m.mnu_Help, [this] { mnu_Help_WEB_Click(); });
  m.mnu_Help_Contact = Item(m.mnu_Help, [this] { mnu_Help_Contact_Click(); });
  m.mnu_Help->addSeparator();
  m.mnu_Help_update = m.mnu_Help->addMenu(QString());
  m.mnu_Help_update_now = Item(m.mnu_Help_update, [this] { mnu_Help_update_now_Click(); });
  m.mnu_Help_Upd_Set = m.mnu_Help_update->addMenu(QString());
  // Each period item passes the same text Form_Load compares the stored CheckUPDATE PERIOD setting
  // with.
  m.mnu_Help_Upd_Set_1 = Checkable(m.mnu_Help_Upd_Set, [this] { UpdatePeriodClick("1"); });
  m.mnu_Help_Upd_Set_7 = Checkable(m.mnu_Help_Upd_Set, [this] { UpdatePeriodClick("7"); });
  m.mnu_Help_Upd_Set_30 = Checkable(m.mnu_Help_Upd_Set, [this] { UpdatePeriodClick("30"); });
  m.mnu_Help->addSeparator();
  m.mnu_Help_About = Item(m.mnu_Help, [this] { mnu_Help_About_Click(); });
  // Five items, each passing its index 0..4 to DeveloperListing_Click.
  for (int k = 0; k < 5; ++k) m.developerItems.push_back(Item(m.mnu_Help, [this, k] { DeveloperListing_Click(k); }));

  // The pop-up is parented to the window, which owns it.
  m.cmnu_Edicion = new QMenu(this);
  QMenu* c = m.cmnu_Edicion;
  m.cmnu_Edicion_Undo = Item(c, [] { UndoCommand(); });
  m.cmnu_Edicion_Redo = Item(c, [] { RedoCommand(); });
  c->addSeparator();
  m.cmnu_Edicion_Cut = Item(c, [] { CutCommand(); });
  m.cmnu_Edicion_Copy = Item(c, [] { CopyCommand(); });
  m.cmnu_Edicion_Paste = Item(c, [] { PasteCommand(); });
  m.cmnu_Edicion_Del = Item(c, [] { DeleteCommand(); });
  c->addSeparator();
  m.cmnu_Edicion_MoverA = c->addMenu(QString());
  AddMoveToItems(m.cmnu_Edicion_MoverA);
  for (int k = 0; k < 4; ++k) m.cmnu_Edicion_Mover[static_cast<size_t>(k)] = Item(c, [k] { MoveCommand(k); });
  c->addSeparator();
  m.cmnu_Edicion_REGEN1 = Item(c, [] { RegenerateProblemCommand(); });
  m.cmnu_Edicion_INS = Item(c, [] { InsertSameTypeCommand(); });
  m.cmnu_Edicion_Editar = Item(c, [this] { PreviewLoadDialog(); });
  c->addSeparator();
  m.cmnu_Edicion_COLEC_Prop = Item(c, [] { CollectionPropertiesCommand(); });
  // Pairs each pop-up item with the bar item whose key it shows. The bar keys must be set before
  // this point, since each shortcut() is read only once, in the loop below.
  const std::pair<QAction*, QAction*> twins[] = {
      {m.cmnu_Edicion_Undo, m.mnu_Edicion_Undo},   {m.cmnu_Edicion_Redo, m.mnu_Edicion_Redo},
      {m.cmnu_Edicion_Cut, m.mnu_Edicion_Cut},     {m.cmnu_Edicion_Copy, m.mnu_Edicion_Copy},
      {m.cmnu_Edicion_Paste, m.mnu_Edicion_Paste}, {m.cmnu_Edicion_Del, m.mnu_Edicion_Del},
      {m.cmnu_Edicion_Mover[2], m.mnu_Edicion_Mover[2]}, {m.cmnu_Edicion_Mover[3], m.mnu_Edicion_Mover[3]},
      {m.cmnu_Edicion_REGEN1, m.mnu_Edicion_REGEN1}, {m.cmnu_Edicion_INS, m.mnu_Edicion_INS},
      {m.cmnu_Edicion_COLEC_Prop, m.mnu_COLEC_Prop}};
  for (const auto& [popupItem, barItem] : twins) ShownKey(popupItem, barItem->shortcut());

  // Opening a menu title puts the floating panels away.
  for (QMenu* title : {m.mnu_File, m.mnu_Edicion, m.mnu_COLEC, m.mnu_setup, m.mnu_Help})
    connect(title, &QMenu::aboutToShow, this, [this] { HideFloatingPanels(); });
  // Both edit menus refresh their items just before opening, hiding the panels first. The bar's
  // Edit menu gets the panel hiding twice, from the loop above and from UpdateEditMenu.
  connect(m.mnu_Edicion, &QMenu::aboutToShow, this, [this] { UpdateEditMenu(); });
  connect(m.cmnu_Edicion, &QMenu::aboutToShow, this, [this] { UpdateEditMenu(); });
  // File is refreshed too, because its class-collections item depends on whether a collection is
  // open.
  connect(m.mnu_File, &QMenu::aboutToShow, this, [this] { RefreshCommandItems(); });
}

// Closes the context panel and, if it exists, the edit panel. It also sets the wheel target back
// to 1, the value Form_Load starts with.
void FormMain::HideFloatingPanels() {
  picContex_->hide();
  if (picEdiPro_) picEdiPro_->hide();
  wheelTarget_ = 1;
}

void FormMain::UpdateEditMenu() {
  HideFloatingPanels();
  RefreshCommandItems();
}

// Kept current with the selection and the collection (the toolbar refresh
// runs it), so that the keys, the context panel and the menus always find
// the items as the menus would show them.
void FormMain::RefreshCommandItems() {
  MainMenus& m = menus_;
  const EditMenuState s = ComputeEditMenuState();
  // In both move-to submenus, item k is shown, enabled and captioned only when k is within
  // MoveToCaptions. For example, with 3 captions, items 0..2 show them and items 3..63 are hidden.
  for (QMenu* sub : {m.mnu_Edicion_Movera, m.cmnu_Edicion_MoverA}) {
    const QList<QAction*> items = sub->actions();
    for (int k = 0; k < items.size(); ++k) {
      const bool shown = k < static_cast<int>(s.MoveToCaptions.size());
      items[k]->setVisible(shown);
      items[k]->setEnabled(shown);
      // This caption is also the text the item's click parses into the target number.
      if (shown) items[k]->setText(QString::fromStdString(s.MoveToCaptions[static_cast<size_t>(k)]));
    }
  }
  const DocumentState& d = Doc();
  // The items keep their access letter before the step's caption.
  const auto stepItem = [this](const CollectionSnapshot& step, const char* withStep, const char* without) {
    return step.Available ? Q(GetL_win(withStep) + " ") + LiteralMenuText(step.Caption) : Q(GetL_win(without));
  };
  // The Undo and Redo texts come from the document's snapshots; the pop-up copies them at the end.
  m.mnu_Edicion_Undo->setText(stepItem(d.Undo, "Edit_Undo1", "Edit_Undo0"));
  m.mnu_Edicion_Redo->setText(stepItem(d.Redo, "Edit_Redo1", "Edit_Redo0"));
  // Paste follows the clipboard flag alone, not whether a collection is open.
  m.mnu_Edicion_Paste->setEnabled(d.PasteEnabled);
  // Without a collection the Edit and Collection menus are away: their keys
  // do nothing either.
  const bool open = ProblemCount() != 0;
  m.mnu_Edicion_Undo->setEnabled(open && d.ToolbarEnabled[Toolbar::Undo]);
  m.mnu_Edicion_Redo->setEnabled(open && d.ToolbarEnabled[Toolbar::Redo]);
  m.mnu_COLEC_RECREAR->setEnabled(open);
  // Properties also needs a laid-out item, and the pop-up twin copies the result.
  m.mnu_COLEC_Prop->setEnabled(open && d.LayoutItemCount != 0);
  m.cmnu_Edicion_COLEC_Prop->setEnabled(m.mnu_COLEC_Prop->isEnabled());
  m.mnu_File_MuliColPer->setEnabled(open);
  {
    // Selection commands need an open collection and selected items. Each of the four moves also
    // needs its own direction to be possible.
    const bool e = open && s.SelectionItems;
    for (QAction* a : {m.mnu_Edicion_Cut, m.mnu_Edicion_Copy, m.mnu_Edicion_Del, m.mnu_Edicion_REGEN1,
                       m.mnu_Edicion_INS, m.mnu_Edicion_Editar, m.cmnu_Edicion_Cut, m.cmnu_Edicion_Copy,
                       m.cmnu_Edicion_Del, m.cmnu_Edicion_REGEN1, m.cmnu_Edicion_INS, m.cmnu_Edicion_Editar})
      a->setEnabled(e);
    m.mnu_Edicion_Movera->setEnabled(e);
    m.cmnu_Edicion_MoverA->setEnabled(e);
    // The order matches Mover indices 0..3: beginning, end, up, down.
    const bool moves[4] = {e && s.MoveToBeginning, e && s.MoveToEnd, e && s.MoveUp, e && s.MoveDown};
    for (size_t k = 0; k < 4; ++k) {
      m.mnu_Edicion_Mover[k]->setEnabled(moves[k]);
      m.cmnu_Edicion_Mover[k]->setEnabled(moves[k]);
    }
  }
  // The pop-up twins copy the bar items after those are final, so the two agree after each
  // refresh.
  m.cmnu_Edicion_Undo->setEnabled(m.mnu_Edicion_Undo->isEnabled());
  m.cmnu_Edicion_Redo->setEnabled(m.mnu_Edicion_Redo->isEnabled());
  m.cmnu_Edicion_Paste->setEnabled(m.mnu_Edicion_Paste->isEnabled());
  m.cmnu_Edicion_Undo->setText(m.mnu_Edicion_Undo->text());
  m.cmnu_Edicion_Redo->setText(m.mnu_Edicion_Redo->text());
}
