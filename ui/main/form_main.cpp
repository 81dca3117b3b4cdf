// The main window's make-up: the client area with the toolbar strip, the page
// canvas and its shadow, the scroll strips and the context panel; the timers.
#include "ui/main/form_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include "document/command_line.h"
#include "document/collection.h"
#include "platform/clipboard.h"
#include "platform/messages.h"
#include "platform/program_start.h"
#include "ui/common/mouse_wheel.h"
#include "ui/common/widget_colours.h"
#include "ui/main/context_panel.h"
#include "ui/main/edit_panel.h"
#include "ui/main/update_check.h"
#include "ui/common/page_canvas.h"
#include "ui/common/page_viewer.h"
#include "ui/common/picture_button.h"
#include "ui/common/reversed_scroll_bar.h"
#include "ui/common/ui_pictures.h"

namespace {

QWidget* Panel(QWidget* parent, const QColor& colour) {
  auto* w = new QWidget(parent);
  FillBackground(w, colour);
  return w;
}

QTimer* Timer(QObject* parent, int ms, bool singleShot) {
  auto* t = new QTimer(parent);
  t->setInterval(ms);
  t->setSingleShot(singleShot);
  return t;
}

// The local files of a drag, each path as the bytes of its name: a file URL
// carries them percent-encoded, and reading it as text (as QUrl::toLocalFile
// does) would turn a name that is not UTF-8 into replacement characters.
std::vector<std::string> DraggedFiles(const QMimeData& data) {
  std::vector<std::string> files;
  for (const QUrl& url : data.urls()) {
    if (!url.isLocalFile()) continue;
    std::string path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
    if (!url.host().isEmpty()) path = "//" + url.host(QUrl::FullyEncoded).toStdString() + path;
    files.push_back(std::move(path));
  }
  return files;
}

}  // namespace

FormMain::FormMain(std::vector<std::string> arguments, QWidget* parent)
    : QMainWindow(parent), arguments_(std::move(arguments)) {
  previousHost_ = SetDocumentHost(this);
  BuildControls();
  BuildToolbar();
  BuildMenus();

  timer1_ = Timer(this, 1, true);
  timeRefreshAfterRSize_ = Timer(this, 500, true);
  timer4_ = Timer(this, 300, true);
  timer5_ = Timer(this, 0, true);
  timer6_ = Timer(this, 300, true);
  timerUPD_ = Timer(this, 3000, true);
  timerAutoUPD_ = Timer(this, 500, true);
  timer1_->setObjectName("Timer1");
  timeRefreshAfterRSize_->setObjectName("TimeRefreshAfterRSize");
  timerUPD_->setObjectName("TimerUPD");
  timerAutoUPD_->setObjectName("TimerAutoUPD");
  updateCheck_ = std::make_unique<UpdateCheck>();
  connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  connect(timeRefreshAfterRSize_, &QTimer::timeout, this, [this] { TimeRefreshAfterRSize_Timer(); });
  connect(timer4_, &QTimer::timeout, this, [this] { Timer4_Timer(); });
  connect(timer5_, &QTimer::timeout, this, [this] { PollClipboardTick(); });
  connect(timer6_, &QTimer::timeout, this, [this] { Timer6_Timer(); });
  connect(timerUPD_, &QTimer::timeout, this, [this] { TimerUPD_Timer(); });
  connect(timerAutoUPD_, &QTimer::timeout, this, [this] { StartAutomaticUpdateCheck(); });

  qApp->installEventFilter(this);
  setAcceptDrops(true);
  Form_Load();
  timer4_->start();
  // Paste follows the clipboard: checked once now and after each change.
  platform::WatchClipboard(this, [this] { timer5_->start(); });
  timer5_->start();
}

FormMain::~FormMain() {
  platform::StopWatchingClipboard(this);
  qApp->removeEventFilter(this);
  if (WheelHookedWindow() == this) UnhookMouseWheel();
  SetDocumentHost(previousHost_);
}

void FormMain::BuildControls() {
  desk_ = Panel(this, QColor(128, 128, 132));
  desk_->setObjectName("Desk");
  setCentralWidget(desk_);
  desk_->installEventFilter(this);

  picture3_ = Panel(desk_, QColor(240, 240, 240));
  picture3_->hide();
  picture2_ = Panel(desk_, QColor(240, 240, 240));
  // The page lies on the client area's own grey, under the strips and panels.
  pageView_ = new PageViewer(desk_, QColor(), picture3_, {60, 180}, picture2_, {40, 120});
  pageView_->lower();
  pageView_->setObjectName("PageView");
  picture1_ = pageView_->Page();
  vScroll1_ = &pageView_->VBar();
  hScroll1_ = &pageView_->HBar();
  picture1_->MouseDown = [this](Qt::MouseButton b, double x, double y) { Picture1_MouseDown(b, x, y); };
  picture1_->DoubleClick = [this] { Picture1_DblClick(); };
  picture1_->GotFocus = [this] { wheelTarget_ = 1; };
  for (QScrollBar* bar : {vScroll1_->Bar(), hScroll1_->Bar()}) bar->installEventFilter(this);

  tbToolbar1_ = Panel(desk_, QColor(177, 206, 254));
  tbToolbar1_->setFixedHeight(55);
  imgBack_ = new QLabel(tbToolbar1_);
  imgBack_->setScaledContents(true);
  imgBack_->setPixmap(QPixmap::fromImage(LoadUiPicture("ImgBack")));
  line1_ = Panel(tbToolbar1_, QColor(128, 128, 128));

  picContex_ = new ContextPanel(desk_);
  picContex_->setObjectName("PicContex");
  picContex_->ActionClicked = [this](int i) { LblCtx_Click(i); };
}

// The problem edit panel is made when it is first opened: a start that edits
// nothing does not pay for its controls and pictures.
EditPanel& FormMain::EditPanelMade() {
  if (!picEdiPro_) {
    picEdiPro_ = new EditPanel(desk_);
    picEdiPro_->setObjectName("PicEdiPro");
    picEdiPro_->WheelTargetChanged = [this](int target) { wheelTarget_ = target; };
    picEdiPro_->SetTexts([this](const std::string& key) { return GetL_win(key); });
  }
  return *picEdiPro_;
}

// The strips aligned to the edges of the client area, as the window lays
// them out for every size.
void FormMain::PlaceStrips() {
  const int w = desk_->width(), h = desk_->height();
  pageView_->setGeometry(0, 0, w, h);
  tbToolbar1_->setGeometry(0, 0, w, 55);
  imgBack_->setGeometry(0, 0, std::max(w, imgBack_->width()), 55);
  line1_->setGeometry(0, 54, std::max(w, 1), 1);
  picture2_->setGeometry(0, h - 25, w, 25);
  picture3_->setGeometry(w - 20, 55, 20, std::max(0, h - 55 - 25));
  vScroll1_->Bar()->setGeometry(1, 0, 18, picture3_->height());
}

void FormMain::closeEvent(QCloseEvent* event) {
  if (unloaded_) {
    event->accept();
    return;
  }
  if (!Form_QueryUnload()) {
    event->ignore();
    return;
  }
  if (!endWithoutUnload_) Form_Unload();
  event->accept();
}

void FormMain::resizeEvent(QResizeEvent* event) { QMainWindow::resizeEvent(event); }

// A window system that activates no window (no window manager) still gets
// the first activation's work done once the window is shown.
void FormMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  QTimer::singleShot(0, this, [this] {
    if (!activatedOnce_) Form_Activate();
  });
}

void FormMain::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) {
      Form_Activate();
      // Also where the window system does not announce clipboard changes, a
      // copy made in another window counts once this one is back.
      timer5_->start();
    } else if (WheelHookedWindow() == this) {
      UnhookMouseWheel();
    }
  }
  QMainWindow::changeEvent(event);
}

bool FormMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == desk_ && event->type() == QEvent::Resize) {
    PlaceStrips();
    Form_Resize();
    return false;
  }
  if (event->type() == QEvent::ToolTip && watched == picToolB_[Toolbar::Print]) PrinterTooltipDue();
  if (event->type() == QEvent::FocusIn &&
      (watched == vScroll1_->Bar() || watched == hScroll1_->Bar())) {
    picContex_->hide();
    if (watched == vScroll1_->Bar()) wheelTarget_ = 1;
    return false;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    QWidget* focus = QApplication::focusWidget();
    if (w && w->window() == this && (w == focus || !focus)) {
      auto* ke = static_cast<QKeyEvent*>(event);
      // The edit panel's lists keep their own keys; Esc still closes it.
      if (focus && picEdiPro_ && picEdiPro_->isAncestorOf(focus) && ke->key() != Qt::Key_Escape) return false;
      if (Form_KeyDown(ke->key(), ke->modifiers())) return true;
    }
  }
  return false;
}

// Files dragged onto the window: collection files only, and never while a
// long operation runs (the drop would start a read in its middle).
void FormMain::dragEnterEvent(QDragEnterEvent* event) {
  if (!Doc().AppBusy && AcceptsDrag(DraggedFiles(*event->mimeData()))) event->acceptProposedAction();
}

void FormMain::dropEvent(QDropEvent* event) {
  const std::vector<std::string> files = DraggedFiles(*event->mimeData());
  event->acceptProposedAction();
  DropFiles(files);
}

// A file that cannot go to a new window says why rather than going nowhere.
void FormMain::OpenInNewInstance(const std::string& path) {
  const std::filesystem::path program = platform::ThisProgram();
  const platform::StartResult started = platform::StartDetached(program, {path});
  if (started) return;
  platform::ShowMessage(GetL_win("NewWindowNotStarted") + "\r\n" + ShownPath(path) + "\r\n" +
                            ShownPath(program.string()) + ": " + started.Reason(),
                        platform::MsgButtons::Ok, platform::MsgIcon::Warning);
}
