// The edit panel's make-up, the layout of its parts for any size, the view
// switches, the preview toolbar, the question-count spinner with its delayed
// regeneration, and scrolling the preview page.
#include "ui/main/edit_panel.h"

#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "core/text/text_util.h"
#include "platform/canvas.h"
#include "ui/common/ui_pictures.h"
#include "ui/common/page_canvas.h"
#include "ui/common/page_viewer.h"
#include "ui/common/picture_button.h"
#include "ui/common/reversed_scroll_bar.h"
#include "ui/common/skin_widgets.h"
#include "ui/common/widget_colours.h"

namespace {

// The shown view's tab is blue and bold, the other one grey, and a press on the grey tab darkens
// it.
const QColor kActiveTab(3, 155, 237);
const QColor kIdleTab(192, 192, 200);
const QColor kPressedTab(160, 160, 160);
constexpr int kScrollThickness = 20;
// Also the upper end of the spinner's range 2 to 28 and the value it starts with.
constexpr int kSpinnerTop = 28;  // the count a subject or topic change leaves on the spinner


void PaintTab(QLabel* label, const QColor& background, bool bold) {
  label->setStyleSheet(QString("QLabel { background-color: rgb(%1,%2,%3); color: white; font-weight: %4; }")
                           .arg(background.red())
                           .arg(background.green())
                           .arg(background.blue())
                           .arg(bold ? "bold" : "normal"));
}

// Halves go to the even neighbour.
int RoundEven(double v) { return static_cast<int>(txt::RoundToLong(v)); }

// When a picture is missing, a solid image of the given size and colour stands in, so the toolbar
// buttons still draw.
QImage PictureOr(const std::string& name, QSize size, const QColor& colour) {
  QImage img = LoadUiPicture(name);
  if (img.isNull()) {
    img = QImage(size, QImage::Format_RGB32);
    img.fill(colour);
  }
  return img;
}

}  // namespace

EditPanel::EditPanel(QWidget* parent) : FloatingPanel(parent, kMinWidth, kMinHeight) {
  BuildControls();
  resize(kMinWidth, kMinHeight);
  hide();
}

EditPanel::~EditPanel() = default;

void EditPanel::BuildControls() {
  // The title bar comes from FloatingPanel, so the caption set in SetTexts goes on the base
  // class's bar.
  lblTIT_ = TitleBar();
  picCtrl_ = new QWidget(this);
  picCtrl_->setObjectName("PicCtrl");
  labelAsig_ = new QLabel(picCtrl_);
  labelTema_ = new QLabel(picCtrl_);
  labelTipo_ = new QLabel(picCtrl_);
  labelDesc_ = new QLabel(picCtrl_);
  labelDesc_->setWordWrap(false);
  comboAsig_ = new QComboBox(picCtrl_);
  comboAsig_->setObjectName("ComboAsig");
  comboTema_ = new QComboBox(picCtrl_);
  comboTema_->setObjectName("ComboTema");
  comboTipo_ = new QComboBox(picCtrl_);
  comboTipo_->setObjectName("ComboTipo");
  // activated fires only when the user picks an item, not when code sets the current index, so
  // filling the combos starts no handler.
  connect(comboAsig_, &QComboBox::activated, this, [this] { ComboAsig_Click(); });
  connect(comboTema_, &QComboBox::activated, this, [this] { ComboTema_Click(); });
  connect(comboTipo_, &QComboBox::activated, this, [this] { ComboTipo_Click(); });

  // picCtrl2_ is created as a sibling of picCtrl_ rather than inside it, so the resize code can
  // pin it to the right edge independently.
  picCtrl2_ = new QWidget(picCtrl_->parentWidget());
  picCtrl2_->setObjectName("PicCtrl2");
  line2_ = new QWidget(picCtrl2_);
  FillBackground(line2_, QColor(160, 160, 160));
  labelPos_ = new QLabel(picCtrl2_);
  comboPos_ = new QComboBox(picCtrl2_);
  comboPos_->setObjectName("ComboPos");
  connect(comboPos_, &QComboBox::activated, this, [this] { ComboPos_Click(); });
  labelTipoDoc_ = new QLabel(picCtrl2_);
  labelNCues_ = new QLabel(picCtrl2_);
  txCan_ = new QLineEdit(picCtrl2_);
  txCan_->setObjectName("TxCan");
  txCan_->setReadOnly(true);
  txCan_->setAlignment(Qt::AlignCenter);
  vScroll3_ = new QScrollBar(Qt::Vertical, picCtrl2_);
  vScroll3_->setObjectName("VScroll3");
  // The high count is at the top and the upper arrow raises it. The bar's
  // value is the count, so the arrows' steps are turned round: a plain bar
  // lowers its value with the upper arrow, also when drawn upside down.
  vScroll3_->setInvertedAppearance(true);
  connect(vScroll3_, &QAbstractSlider::actionTriggered, this, [this](int action) {
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd:
      case QAbstractSlider::SliderSingleStepSub:
      case QAbstractSlider::SliderPageStepAdd:
      case QAbstractSlider::SliderPageStepSub:
        // Qt has already moved the slider by one step; reflecting that position about the current
        // value reverses the step. With value 10, the upper arrow (a Sub step) gives 9, and 2*10 -
        // 9 = 11.
        vScroll3_->setSliderPosition(2 * vScroll3_->value() - vScroll3_->sliderPosition());
        break;
      default:
        break;
    }
  });
  // The count runs from 2 to 28 and starts at the top.
  vScroll3_->setRange(2, kSpinnerTop);
  vScroll3_->setValue(kSpinnerTop);
  connect(vScroll3_, &QScrollBar::valueChanged, this, [this](int v) { VScroll3_Change(v); });
  cmdReplace_ = new QPushButton(picCtrl2_);
  cmdInsert_ = new QPushButton(picCtrl2_);
  connect(cmdReplace_, &QPushButton::clicked, this, [this] { CmdReplace_Click(); });
  connect(cmdInsert_, &QPushButton::clicked, this, [this] { CmdInsert_Click(); });
  // The count row stays hidden until something shows it.
  for (QWidget* w : {static_cast<QWidget*>(labelNCues_), static_cast<QWidget*>(txCan_),
                     static_cast<QWidget*>(vScroll3_)})
    w->hide();

  pictureTool_ = new QWidget(this);
  pictureTool_->setObjectName("PictureTool");
  FillBackground(pictureTool_, QColor(250, 250, 250));
  for (size_t i = 0; i < picToolB2_.size(); ++i) {
    auto* b = new PictureButton(pictureTool_);
    const QImage normal = PictureOr("ImgNOR2_" + std::to_string(i), QSize(68, 38), QColor(230, 230, 230));
    b->SetPictures(normal, PictureOr("ImgDOWN2_" + std::to_string(i), QSize(68, 38), QColor(200, 200, 200)), normal);
    // Button 0 regenerates the problem and button 1 opens the zoom menu, as PicToolB2_Click
    // checks.
    b->Tag = i == 0 ? "Regenerar" : "Zoom";
    connect(b, &PictureButton::clicked, this, [this, i] { PicToolB2_Click(static_cast<int>(i)); });
    picToolB2_[i] = b;
  }
  labelProb_ = new ClickLabel(pictureTool_);
  labelProb_->setObjectName("LabelProb");
  labelSol_ = new ClickLabel(pictureTool_);
  labelSol_->setObjectName("LabelSol");
  for (ClickLabel* t : {labelProb_, labelSol_}) {
    t->setAlignment(Qt::AlignCenter);
    t->setCursor(Qt::PointingHandCursor);
  }
  connect(labelProb_, &ClickLabel::clicked, this, [this] { LabelProb_Click(); });
  connect(labelSol_, &ClickLabel::clicked, this, [this] { LabelSol_Click(); });
  // Only the view not shown takes the pressed look.
  connect(labelProb_, &ClickLabel::pressed, this, [this](Qt::MouseButton b) {
    if (b == Qt::LeftButton && !previewShowsStatement_) PaintTab(labelProb_, kPressedTab, false);
  });
  connect(labelProb_, &ClickLabel::released, this, [this] {
    // The release restores the idle look only on the tab that is not active, so the active tab
    // keeps its colour.
    if (!previewShowsStatement_) PaintTab(labelProb_, kIdleTab, false);
  });
  connect(labelSol_, &ClickLabel::pressed, this, [this](Qt::MouseButton b) {
    if (b == Qt::LeftButton && previewShowsStatement_) PaintTab(labelSol_, kPressedTab, false);
  });
  connect(labelSol_, &ClickLabel::released, this, [this] {
    if (previewShowsStatement_) PaintTab(labelSol_, kIdleTab, false);
  });

  pictBack_ = new PageViewer(this, QColor(128, 128, 128), this, {60, 180}, this, {40, 120});
  picture4_ = pictBack_->Page();
  vScroll2_ = &pictBack_->VBar();
  hScroll2_ = &pictBack_->HBar();
  // Focusing the page sends the wheel to the preview (target 2).
  picture4_->GotFocus = [this] { SetWheelTarget(2); };
  vScroll2_->SetShown(true);
  hScroll2_->SetShown(true);
  RaiseGrip();

  timerCreateAndShowPRev_ = new QTimer(this);
  timerCreateAndShowPRev_->setObjectName("TimerCreateAndShowPRev");
  timerCreateAndShowPRev_->setInterval(500);
  // Single-shot at 500 ms; each count change restarts it, so regeneration runs only after half a
  // second without changes.
  timerCreateAndShowPRev_->setSingleShot(true);
  connect(timerCreateAndShowPRev_, &QTimer::timeout, this, [this] { TimerCreateAndShowPRev_Timer(); });

  cmnu_zoom_ = new QMenu(this);
  cmnu_zoom_->setObjectName("cmnu_zoom");
  pictBack_->AddZoomItems(cmnu_zoom_, [this](int item) {
    // The page-width item has its own handler; every other item passes its index to
    // cmnu_zoom_Click.
    if (item == PageViewer::kPageWidthItem) cmnu_zoomANCHO_Click();
    else cmnu_zoom_Click(item);
  });
  // The preview starts at page-width zoom.
  pictBack_->CheckZoomItem(PageViewer::kPageWidthItem);

  // The wheel scrolls the preview while the user works in the panel.
  for (QWidget* w : std::initializer_list<QWidget*>{this, picCtrl_, picCtrl2_, pictureTool_, vScroll2_->Bar(),
                                                    vScroll3_, comboPos_, comboTipo_})
    w->installEventFilter(this);
}

void EditPanel::SetTexts(const std::function<std::string(const std::string&)>& text) {
  text_ = text;
  auto q = [&](const std::string& key) { return QString::fromStdString(text(key)); };
  lblTIT_->setText(" " + q("TIT_ediPro"));
  labelAsig_->setText(q("Subject"));
  labelTema_->setText(q("Topic"));
  labelTipo_->setText(q("Type"));
  labelPos_->setText(q("PositionProb"));
  labelNCues_->setText(q("NumberExercicesEach"));
  cmdInsert_->setText(q("Insert"));
  cmdReplace_->setText(q("Replace"));
  labelProb_->setText(q("Problem"));
  // The ampersand is dropped from the answer text, so "&Answer" shows as "Answer".
  labelSol_->setText(QString::fromStdString(txt::ReplaceAll(text("Answer"), "&", "")));
  picToolB2_[0]->setToolTip(q("But_ReCreateTTT2"));
  picToolB2_[1]->setToolTip(q("But_ZoomTTT2"));
  pictBack_->PageWidthAction()->setText(q("Setup_Zoom2Page"));
}

void EditPanel::SetWheelTarget(int target) {
  // WheelTargetChanged may be unset; the panel sends 2 for the preview and 1 when it closes.
  if (WheelTargetChanged) WheelTargetChanged(target);
}

bool EditPanel::PageWidthChecked() const { return pictBack_->CheckedZoomItem() == PageViewer::kPageWidthItem; }

double EditPanel::PreviewZoom() const { return pictBack_->Zoom(); }
QWidget* EditPanel::PreviewShadow() const { return pictBack_->Shadow(); }

void EditPanel::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PicEdiPro_Resize();
}

void EditPanel::PaintTabs() {
  // Exactly one tab is active and bold at any time, chosen by previewShowsStatement_.
  PaintTab(labelProb_, previewShowsStatement_ ? kActiveTab : kIdleTab, previewShowsStatement_);
  PaintTab(labelSol_, previewShowsStatement_ ? kIdleTab : kActiveTab, !previewShowsStatement_);
}

// ---- layout

void EditPanel::PicEdiPro_Resize() {
  // The base frame is laid out first; then picCtrl2_ is pinned 4 pixels from the right edge and
  // picCtrl_ fills the space up to 4 pixels before it.
  LayOutFrame();
  const int W = width(), H = height();
  pictureTool_->resize(std::max(0, W - 8), pictureTool_->height());
  picCtrl2_->move(W - 4 - picCtrl2_->width(), picCtrl2_->y());
  picCtrl_->resize(std::max(0, picCtrl2_->x() - 4), picCtrl_->height());
  for (QWidget* w : std::initializer_list<QWidget*>{comboAsig_, comboTema_, comboTipo_, labelDesc_})
    w->resize(std::max(0, picCtrl_->width() - w->x() - 10), w->height());
  // Both tabs are 128 wide and 2 apart; with a width of 800 they start at 514 and 644, and the
  // second one ends 28 pixels from the right.
  labelProb_->setGeometry(W - 2 * 128 - 30, 9, 128, 21);
  labelSol_->setGeometry(labelProb_->x() + labelProb_->width() + 2, 9, 128, 21);
  const QWidget* grip = Grip();
  QScrollBar* v = vScroll2_->Bar();
  QScrollBar* h = hScroll2_->Bar();
  const int vTop = pictureTool_->y() + pictureTool_->height() + 1;
  // The vertical bar runs from just below the toolbar to just above the grip, and the horizontal
  // bar runs along the bottom, leaving room for the grip.
  v->setGeometry(W - kScrollThickness - 4, vTop, kScrollThickness, std::max(0, grip->y() - vTop - 1));
  h->setGeometry(4, H - kScrollThickness - 4, std::max(0, W - 9 - grip->width()), kScrollThickness);
  pictBack_->setGeometry(4, v->y(), h->width() + 1, v->height() + 1);
  const int pageW = picture4_->width(), pageH = picture4_->height();
  // The page is centred across the viewer but kept at least 4 pixels from the left: a 600-wide
  // viewer with a 500-wide page puts it at x 50.
  pictBack_->MoveTo(std::max(4, RoundEven((pictBack_->width() - pageW) / 2.0)), 4);
  PreviewShadow()->resize(pageW, pageH);

  // Scroll values are 16-bit: a range that would not fit is left alone.
  auto place = [](ReversedScrollBar& bar, int room) {
    bar.Bar()->setEnabled(false);
    if (room < 0 && room - 4 >= -32768) {
      // A page larger than the viewer leaves negative room: a 600-high area with a 900-high page
      // gives room -300, a range from 4 down to -304 and a start at 4. A page that fits leaves the
      // bar disabled.
      bar.SetRange(4, room - 4);
      bar.SetValue(4);
      bar.Bar()->setEnabled(true);
    }
  };
  place(*hScroll2_, pictBack_->width() - pageW);
  place(*vScroll2_, pictBack_->height() - pageH);
  // When a bar is enabled, the page moves to that bar's value on its own axis.
  if (hScroll2_->Bar()->isEnabled()) pictBack_->MoveTo(hScroll2_->Value(), picture4_->y());
  if (vScroll2_->Bar()->isEnabled()) pictBack_->MoveTo(picture4_->x(), vScroll2_->Value());
}

// ---- view switches and toolbar

void EditPanel::LabelProb_Click() {
  SetWheelTarget(2);
  previewShowsStatement_ = true;
  PaintTabs();
  // Callers set ignoreControlEvents_ to switch the tab without drawing the preview again, because
  // they show a new one themselves.
  if (ignoreControlEvents_) return;
  // The preview is drawn only when a type is chosen; false shows the statement and true the
  // answer.
  if (comboTipo_->currentIndex() >= 0) PreviewShowProbONPrevie(false);
}

void EditPanel::LabelSol_Click() {
  SetWheelTarget(2);
  previewShowsStatement_ = false;
  PaintTabs();
  if (ignoreControlEvents_) return;
  if (comboTipo_->currentIndex() >= 0) PreviewShowProbONPrevie(true);
}

void EditPanel::PicToolB2_Click(int index) {
  SetWheelTarget(2);
  if (index == 1) {
    cmnu_zoom_->popup(QCursor::pos());
    return;
  }
  if (comboTipo_->currentIndex() < 0) return;
  // The flag lets LabelProb_Click switch to the statement tab without redrawing the old problem
  // before the new one is made.
  ignoreControlEvents_ = true;
  LabelProb_Click();
  ignoreControlEvents_ = false;
  PreviewCreateProb();
  PreviewShowProbONPrevie(false);
}

void EditPanel::VScroll3_Change(int value) {
  // Code that sets the bar while the flag is up changes the count without starting a regeneration.
  if (ignoreControlEvents_) return;
  txCan_->setText(QString::number(value));
  // The new count is stored on the candidate before the timer fires, so the regeneration uses it.
  previewCandidate_.ItemCount = value;
  ignoreControlEvents_ = true;
  LabelProb_Click();
  ignoreControlEvents_ = false;
  // Stopping and then starting again restarts the full 500 ms wait.
  timerCreateAndShowPRev_->stop();
  timerCreateAndShowPRev_->start();
}

void EditPanel::TimerCreateAndShowPRev_Timer() {
  timerCreateAndShowPRev_->stop();
  PreviewCreateProb();
  PreviewShowProbONPrevie(false);
}

void EditPanel::ImageClose_Click() {
  hide();
  // Closing the panel hands the wheel back to target 1.
  SetWheelTarget(1);
}

void EditPanel::Wheel(int rotation) {
  ReversedScrollBar& v = *vScroll2_;
  if (!isVisible() || !v.Bar()->isEnabled() || rotation == 0) return;
  // Each wheel event moves the preview by 60 pixels, with the direction taken from the sign of the
  // rotation; nothing happens while the panel is hidden or the vertical bar is disabled.
  v.SetValue(v.Value() + (rotation > 0 ? 60 : -60));
}

void EditPanel::ResizeEnded() {
  // Page-width zoom is applied again once the resize is over, so the page fits the new width.
  if (PageWidthChecked()) cmnu_zoomANCHO_Click();
}

bool EditPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // Focus entering any watched widget sends the wheel to the preview; returning false lets the
    // focus change go ahead.
    SetWheelTarget(2);
    return false;
  }
  return FloatingPanel::eventFilter(watched, event);
}
