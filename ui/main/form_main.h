// The main window: toolbar, page canvas with zoom, scrolling and page turning,
// selection of a problem on the page, context panel, menus and window states.
// It is the document's host: the document commands reach the window through it.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/text/window_texts.h"
#include "document/collection.h"
#include "document/collection_layout.h"
#include "document/document_host.h"
#include "ui/main/main_menus.h"

class QLabel;
class QTimer;
class QWidget;
class PageCanvas;
class PageViewer;
class PictureButton;
class ContextPanel;
class ReversedScrollBar;
class EditPanel;
class UpdateCheck;
struct UpdateInfo;

constexpr int kToolButtons = Toolbar::ButtonCount;

class FormMain : public QMainWindow, public DocumentHost {
  Q_OBJECT

 public:
  // `arguments`: the program's arguments after its own name.
  explicit FormMain(std::vector<std::string> arguments = {}, QWidget* parent = nullptr);
  ~FormMain() override;

  // ---- texts (main_texts.cpp)
  std::string GetL_win(const std::string& key, bool removeAmpersand = false) {
    return texts_.GetL_win(key, removeAmpersand);
  }
  void SetLanguage();

  // ---- start and end (main_startup.cpp)
  void Form_Activate();
  // Asks what closing needs (the save question, the busy warning); true when
  // the window may close.
  bool Form_QueryUnload();
  void Form_Unload();
  void Timer4_Timer();
  void Timer6_Timer();

  // ---- window states, menus and toolbar (main_states.cpp, main_toolbar.cpp)
  void ActualizarBotones() override;
  void HayColeccion() override;
  void NoColeccion() override;
  void ActualizaMenusCheckeados() override;
  void FijarTextoLabelsPicTool();
  void PicToolB_Click(int index);
  void mnu_setup_BotEdic_Click();
  void mnu_setup_WIN_INI_Click();
  void mnu_setup_SYSEDU_IDX_Click(int index);
  void UpdatePeriodClick(const std::string& days);
  void PollClipboardTick();

  // ---- page view (page_view.cpp)
  void Form_Resize();
  void Timer1_Timer();
  void TimeRefreshAfterRSize_Timer();
  // Fixed zoom items 0..7 (50 % .. 250 %).
  void mnu_setup_zoom_Click(int item);
  void mnu_setup_zoomANCHO_Click();
  void ImgLPage2_Click();
  void ImgRPage2_Click();
  void DrawCurrentPage() override;
  // True when the key was consumed.
  bool Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);
  void MouseWheel(int mouseKeys, int rotation, int x, int y);

  // ---- selection (page_selection.cpp)
  void Picture1_MouseDown(Qt::MouseButton button, double xTwips, double yTwips);
  void Picture1_DblClick();

  // ---- context panel (context_panel.cpp)
  void LoadContextEditDialog(double x, double y, double rightEnd);
  void LblCtx_Click(int index);

  // ---- problem edit panel (edit_panel*.cpp)
  void PreviewLoadDialog();

  // ---- Help menu (help_menu.cpp)
  void mnu_Help_Manual_Click();
  void mnu_Help_WEB_Click();
  void mnu_Help_Contact_Click();
  void mnu_Help_About_Click();
  void mnu_Help_update_now_Click();
  void StartAutomaticUpdateCheck();
  void TimerUPD_Timer();
  const UpdateInfo& Update() const;

  // ---- settings menu (settings_menus.cpp)
  void mnu_setup_App_Click();
  void mnu_setup_Colecc_Click();

  // ---- developer listings (developer_listings.cpp)
  void ShowDeveloperItems();
  // Items 0..4 in menu order.
  void DeveloperListing_Click(int item);

  // ---- the document's host (main_host.cpp)
  void CollectionLaidOut(int page) override;
  void EnterGeneratingState() override;
  void SetCaption(const std::string& caption) override;
  void SetBusyPointer(bool busy) override;
  void RecentFilesChanged() override;
  std::vector<int> SelectedProblems() override;
  int ScrollPosition() override;
  void SetScrollPosition(int value) override;
  std::optional<WizardAnswer> ShowWizard() override;
  std::optional<CollectionHeader> ShowCollectionProperties() override;
  void SuppressStartWindow() override;
  void OpenInNewInstance(const std::string& path) override;

  // ---- the dialogs (main_dialogs.cpp)
  std::optional<PrintChoices> ShowPrintDialog(const CollectionFolder& folder) override;
  std::optional<CollectionFolder> ShowFolderPicker() override;
  std::optional<ClassCollectionsChoices> ShowClassCollectionsDialog() override;
  void SetPrintTooltip(const std::string& text) override;
  void SetCommandsEnabled(bool enabled) override;
  void ShowFolderProgress(const std::string& counter, const std::string& file, double fraction) override;
  void HideFolderProgress() override;
  // The start window: its answer; its check box becomes the start-window setting.
  std::string RunStartWindow();
  void ShowSplashWindow();
  void ShowAboutWindow();
  // The notice of a newer version (its number and https:// address).
  void ShowVersionNoticeWindow(const std::string& version, const std::string& address);
  // The settings dialog over this window, on the collection's properties or
  // (appMode) the program's settings; it shows and sets the editing buttons
  // and the start-window option. True on OK.
  std::optional<CollectionHeader> RunSettings(bool appMode);

  // ---- program state by its historic names, readable by tests
  double PageZoom() const;
  int PageCount() const;
  int WheelTarget() const { return wheelTarget_; }
  bool ShowEditButtons() const { return showEditButtons_; }
  // The editing buttons shown or hidden, with the menu's check mark (stored
  // when the window closes).
  void SetShowEditButtons(bool shown);
  bool ShowStartWindowSetting() const { return showStartWindow_; }
  bool StartWindowHandled() const { return startWindowHandled_; }
  const std::array<bool, kToolButtons>& ToolbarVisible() const { return toolbarVisible_; }
  PictureButton* ToolButton(int i) const { return picToolB_[static_cast<size_t>(i)]; }
  PageCanvas* Canvas() const { return picture1_; }
  QWidget* Shadow() const;
  ReversedScrollBar* VScroll1() const { return vScroll1_; }
  ReversedScrollBar* HScroll1() const { return hScroll1_; }
  MainMenus& Menus() { return menus_; }
  bool FitWidthPending() const { return fitWidthPending_; }
  const std::vector<std::string>& SysEduKeys() const { return sysEduKeys_; }
  const std::string& SysEduName() const { return sysEduName_; }
  // The folder the folder picker last accepted in this run, or the place the
  // personalised-collections dialog last showed: where that dialog proposes
  // the students' folder next ("": the user's documents folder).
  const std::string& ColFolderPath() const { return colFolderPath_; }
  void SetColFolderPath(const std::string& path) { colFolderPath_ = path; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // construction (form_main.cpp, main_toolbar.cpp, main_menus.cpp)
  void BuildControls();
  EditPanel& EditPanelMade();
  void BuildToolbar();
  void BuildMenus();
  void ConnectMenus();
  void Form_Load();
  void LoadEducationSystems();
  // Names the current printer in the print button's tooltip, once.
  void PrinterTooltipDue();
  void LoadRecentFileItems();
  void PlaceStrips();
  void PlaceCanvas(bool fromTimer1);
  void MoveCanvasTo(int left, int top);
  void TurnPage(int delta);
  void ApplyZoom(double zoom);
  void CheckZoomItem(int item);
  int PageWidth() const;
  void InvertRegion(int i);
  void UpdateEditMenu();
  void RefreshCommandItems();
  void CommandLater();
  void HideFloatingPanels();
  void ShowVersionNotice();
  int InnerWidth() const;
  int InnerHeight() const;
  int OuterWidth() const;

  WindowTextStore texts_{"MAI"};
  std::vector<std::string> arguments_;
  DocumentHost* previousHost_ = nullptr;

  // controls
  QWidget* desk_ = nullptr;          // the client area, grey
  QWidget* tbToolbar1_ = nullptr;    // toolbar strip
  QLabel* imgBack_ = nullptr;        // toolbar background picture
  QWidget* line1_ = nullptr;         // the line under the toolbar
  std::array<PictureButton*, kToolButtons> picToolB_{};  // by Toolbar::Button
  PictureButton* imgLPage2_ = nullptr;  // previous page
  PictureButton* imgRPage2_ = nullptr;  // next page
  QLabel* lbPageTIT_ = nullptr;         // the word "Page"
  QLabel* lbPage2_ = nullptr;           // "current / count"
  QWidget* picture2_ = nullptr;  // bottom strip
  QWidget* picture3_ = nullptr;  // right strip
  // The page view, and its page and bars under their names in the window.
  PageViewer* pageView_ = nullptr;
  ReversedScrollBar* hScroll1_ = nullptr;
  ReversedScrollBar* vScroll1_ = nullptr;
  PageCanvas* picture1_ = nullptr;  // the page
  ContextPanel* picContex_ = nullptr;  // the context panel beside a selected problem
  EditPanel* picEdiPro_ = nullptr;     // the problem edit panel, made when first opened
  MainMenus menus_;
  std::unique_ptr<UpdateCheck> updateCheck_;
  bool autoUpdateStarted_ = false;

  QTimer* timer1_ = nullptr;                 // 1 ms after a window-state change: places the page again
  QTimer* timeRefreshAfterRSize_ = nullptr;  // 500 ms after a resize: refits a page-width zoom
  QTimer* timer4_ = nullptr;                 // 300 ms after start: shows the right strip
  QTimer* timer5_ = nullptr;                 // after a clipboard change: the check that enables Paste
  QTimer* timer6_ = nullptr;                 // 300 ms after the first activation: the start window
  QTimer* timerUPD_ = nullptr;               // 3 s: the new-version notice
  QTimer* timerAutoUPD_ = nullptr;           // 500 ms after the first activation: the automatic update check

  // state
  bool fitWidthPending_ = true;
  int wheelTarget_ = 1;
  int resizeInProgress_ = 0;
  Qt::WindowStates lastWindowState_ = Qt::WindowNoState;
  std::array<bool, kToolButtons> toolbarVisible_{};
  std::array<std::string, kToolButtons> toolbarCaptions_;
  std::array<std::string, kToolButtons> toolbarTips_;
  bool showEditButtons_ = false;
  bool showStartWindow_ = true;
  bool startWindowHandled_ = false;
  bool splashShown_ = false;
  bool activatedOnce_ = false;
  bool unloaded_ = false;
  bool endWithoutUnload_ = false;
  std::string sysEduName_;
  std::vector<std::string> sysEduKeys_;  // beside the menu's items, "" for none
  bool printerTooltipSet_ = false;
  std::string colFolderPath_;
};
