// The edit panel's frame: its make-up, the layout of its parts for any size,
// moving and resizing it, the view switches, the preview toolbar, the
// question-count spinner with its delayed regeneration, and scrolling the
// preview page.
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
#include "ui/main/page_canvas.h"
#include "ui/main/picture_button.h"
#include "ui/main/reversed_scroll_bar.h"

namespace {

const QColor kActiveTab(3, 155, 237);
const QColor kIdleTab(192, 192, 200);
const QColor kPressedTab(160, 160, 160);
constexpr int kScrollThickness = 20;
constexpr int kSpinnerTop = 28;  // the count a subject or topic change leaves on the spinner

void Fill(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

void PaintTab(QLabel* label, const QColor& background, bool bold) {
  label->setStyleSheet(QString("QLabel { background-color: rgb(%1,%2,%3); color: white; font-weight: %4; }")
                           .arg(background.red())
                           .arg(background.green())
                           .arg(background.blue())
                           .arg(bold ? "bold" : "normal"));
}

// Halves go to the even neighbour.
int RoundEven(double v) { return static_cast<int>(txt::RoundToLong(v)); }

QImage PictureOr(const std::string& name, QSize size, const QColor& colour) {
  QImage img = LoadUiPicture(name);
  if (img.isNull()) {
    img = QImage(size, QImage::Format_RGB32);
    img.fill(colour);
  }
  return img;
}

}  // namespace

void TabLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && Pressed) Pressed();
}

void TabLabel::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (Released) Released();
  if (rect().contains(e->position().toPoint()) && Clicked) Clicked();
}

EditPanel::EditPanel(QWidget* parent) : QWidget(parent) {
  Fill(this, QColor(240, 240, 240));
  BuildControls();
  resize(kMinWidth, kMinHeight);
  hide();
}

EditPanel::~EditPanel() = default;

void EditPanel::BuildControls() {
  // The border handles lie under everything else: where they meet the title
  // or the grip near a corner, those take the press.
  for (size_t i = 0; i < lblBorde_.size(); ++i) {
    lblBorde_[i] = new QWidget(this);
    Fill(lblBorde_[i], QColor(65, 115, 190));
    lblBorde_[i]->installEventFilter(this);
  }
  const Qt::CursorShape shapes[7] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
                                     Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor};
  for (size_t i = 0; i < lblBorde_.size(); ++i) lblBorde_[i]->setCursor(shapes[i]);

  lblTIT_ = new QLabel(this);
  Fill(lblTIT_, QColor(3, 155, 237));
  lblTIT_->setStyleSheet("QLabel { color: white; }");
  lblTIT_->setCursor(Qt::SizeAllCursor);
  lblTIT_->installEventFilter(this);
  imageClose_ = new PictureButton(this);
  const QImage up = LoadUiPicture("ImageCloseUP"), down = LoadUiPicture("ImageCloseDW");
  imageClose_->SetPictures(up, down, up);
  imageClose_->resize(up.isNull() ? QSize(23, 22) : up.size());
  connect(imageClose_, &PictureButton::clicked, this, [this] { ImageClose_Click(); });

  picCtrl_ = new QWidget(this);
  labelAsig_ = new QLabel(picCtrl_);
  labelTema_ = new QLabel(picCtrl_);
  labelTipo_ = new QLabel(picCtrl_);
  labelDesc_ = new QLabel(picCtrl_);
  labelDesc_->setWordWrap(false);
  comboAsig_ = new QComboBox(picCtrl_);
  comboTema_ = new QComboBox(picCtrl_);
  comboTipo_ = new QComboBox(picCtrl_);
  connect(comboAsig_, &QComboBox::activated, this, [this] { ComboAsig_Click(); });
  connect(comboTema_, &QComboBox::activated, this, [this] { ComboTema_Click(); });
  connect(comboTipo_, &QComboBox::activated, this, [this] { ComboTipo_Click(); });

  picCtrl2_ = new QWidget(picCtrl_->parentWidget());
  line2_ = new QWidget(picCtrl2_);
  Fill(line2_, QColor(160, 160, 160));
  labelPos_ = new QLabel(picCtrl2_);
  comboPos_ = new QComboBox(picCtrl2_);
  connect(comboPos_, &QComboBox::activated, this, [this] { ComboPos_Click(); });
  labelTipoDoc_ = new QLabel(picCtrl2_);
  labelNCues_ = new QLabel(picCtrl2_);
  txCan_ = new QLineEdit(picCtrl2_);
  txCan_->setReadOnly(true);
  txCan_->setAlignment(Qt::AlignCenter);
  vScroll3_ = new QScrollBar(Qt::Vertical, picCtrl2_);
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
        vScroll3_->setSliderPosition(2 * vScroll3_->value() - vScroll3_->sliderPosition());
        break;
      default:
        break;
    }
  });
  vScroll3_->setRange(2, kSpinnerTop);
  vScroll3_->setValue(kSpinnerTop);
  connect(vScroll3_, &QScrollBar::valueChanged, this, [this](int v) { VScroll3_Change(v); });
  cmdReplace_ = new QPushButton(picCtrl2_);
  cmdInsert_ = new QPushButton(picCtrl2_);
  connect(cmdReplace_, &QPushButton::clicked, this, [this] { CmdReplace_Click(); });
  connect(cmdInsert_, &QPushButton::clicked, this, [this] { CmdInsert_Click(); });
  for (QWidget* w : {static_cast<QWidget*>(labelNCues_), static_cast<QWidget*>(txCan_),
                     static_cast<QWidget*>(vScroll3_)})
    w->hide();

  pictureTool_ = new QWidget(this);
  Fill(pictureTool_, QColor(250, 250, 250));
  for (size_t i = 0; i < picToolB2_.size(); ++i) {
    auto* b = new PictureButton(pictureTool_);
    const QImage normal = PictureOr("ImgNOR2_" + std::to_string(i), QSize(68, 38), QColor(230, 230, 230));
    b->SetPictures(normal, PictureOr("ImgDOWN2_" + std::to_string(i), QSize(68, 38), QColor(200, 200, 200)), normal);
    b->Tag = i == 0 ? "Regenerar" : "Zoom";
    connect(b, &PictureButton::clicked, this, [this, i] { PicToolB2_Click(static_cast<int>(i)); });
    picToolB2_[i] = b;
  }
  labelProb_ = new TabLabel(pictureTool_);
  labelSol_ = new TabLabel(pictureTool_);
  for (TabLabel* t : {labelProb_, labelSol_}) {
    t->setAlignment(Qt::AlignCenter);
    t->setCursor(Qt::PointingHandCursor);
  }
  labelProb_->Clicked = [this] { LabelProb_Click(); };
  labelSol_->Clicked = [this] { LabelSol_Click(); };
  // Only the view not shown takes the pressed look.
  labelProb_->Pressed = [this] { if (!previewShowsStatement_) PaintTab(labelProb_, kPressedTab, false); };
  labelProb_->Released = [this] { if (!previewShowsStatement_) PaintTab(labelProb_, kIdleTab, false); };
  labelSol_->Pressed = [this] { if (previewShowsStatement_) PaintTab(labelSol_, kPressedTab, false); };
  labelSol_->Released = [this] { if (previewShowsStatement_) PaintTab(labelSol_, kIdleTab, false); };

  pictBack_ = new QWidget(this);
  Fill(pictBack_, QColor(128, 128, 128));
  shapeShadow2_ = new QWidget(pictBack_);
  Fill(shapeShadow2_, QColor(64, 64, 64));
  picture4_ = new PageCanvas(pictBack_);
  picture4_->GotFocus = [this] { SetWheelTarget(2); };
  vScroll2_ = std::make_unique<ReversedScrollBar>(Qt::Vertical, this, 60, 180);
  hScroll2_ = std::make_unique<ReversedScrollBar>(Qt::Horizontal, this, 40, 120);
  vScroll2_->SetShown(true);
  hScroll2_->SetShown(true);
  vScroll2_->Changed = [this](int v) {
    picture4_->move(picture4_->x(), v);
    shapeShadow2_->move(shapeShadow2_->x(), v + 2);
  };
  hScroll2_->Changed = [this](int v) {
    picture4_->move(v, picture4_->y());
    shapeShadow2_->move(v + 2, shapeShadow2_->y());
  };

  imageSize_ = new QLabel(this);
  imageSize_->setPixmap(QPixmap::fromImage(PictureOr("ImageSize", QSize(20, 20), QColor(200, 200, 200))));
  imageSize_->resize(20, 20);
  imageSize_->setCursor(Qt::SizeFDiagCursor);
  imageSize_->installEventFilter(this);

  timerCreateAndShowPRev_ = new QTimer(this);
  timerCreateAndShowPRev_->setInterval(500);
  timerCreateAndShowPRev_->setSingleShot(true);
  connect(timerCreateAndShowPRev_, &QTimer::timeout, this, [this] { TimerCreateAndShowPRev_Timer(); });

  cmnu_zoom_ = new QMenu(this);
  cmnu_zoomANCHO_ = cmnu_zoom_->addAction(QString());
  cmnu_zoomANCHO_->setCheckable(true);
  connect(cmnu_zoomANCHO_, &QAction::triggered, this, [this] { cmnu_zoomANCHO_Click(); });
  cmnu_zoom_->addSeparator();
  static const char* const kCaptions[] = {"&50 %", "&75 %", "&100 %", "&125 %", "&150 %", "&175 %", "&200 %", "&250 %"};
  for (size_t k = 0; k < cmnu_zoomFixed_.size(); ++k) {
    QAction* a = cmnu_zoom_->addAction(kCaptions[k]);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, k] { cmnu_zoom_Click(static_cast<int>(k)); });
    cmnu_zoomFixed_[k] = a;
  }
  cmnu_zoomANCHO_->setChecked(true);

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
  labelSol_->setText(QString::fromStdString(txt::ReplaceAll(text("Answer"), "&", "")));
  picToolB2_[0]->setToolTip(q("But_ReCreateTTT2"));
  picToolB2_[1]->setToolTip(q("But_ZoomTTT2"));
  cmnu_zoomANCHO_->setText(q("Setup_Zoom2Page"));
}

void EditPanel::SetWheelTarget(int target) {
  if (WheelTargetChanged) WheelTargetChanged(target);
}

int EditPanel::InnerWidth() const { return parentWidget() ? parentWidget()->width() : width(); }
int EditPanel::InnerHeight() const { return parentWidget() ? parentWidget()->height() : height(); }

bool EditPanel::PageWidthChecked() const { return cmnu_zoomANCHO_->isChecked(); }

void EditPanel::paintEvent(QPaintEvent*) {
  // The frame around the whole panel.
  QPainter p(this);
  QPen pen(QColor(0, 99, 189), 3);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
  p.drawRect(QRectF(1.5, 1.5, width() - 3, height() - 3));
}

void EditPanel::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  PicEdiPro_Resize();
}

void EditPanel::PaintTabs() {
  PaintTab(labelProb_, previewShowsStatement_ ? kActiveTab : kIdleTab, previewShowsStatement_);
  PaintTab(labelSol_, previewShowsStatement_ ? kIdleTab : kActiveTab, !previewShowsStatement_);
}

// ---- layout

void EditPanel::PicEdiPro_Resize() {
  const int W = width(), H = height();
  lblTIT_->resize(std::max(0, W - 9 - imageClose_->width()), lblTIT_->height());
  imageClose_->move(lblTIT_->x() + lblTIT_->width() + 1, 4);
  lblBorde_[1]->resize(W, lblBorde_[1]->height());
  lblBorde_[2]->move(W - 20, lblBorde_[2]->y());
  lblBorde_[3]->resize(lblBorde_[3]->width(), H);
  lblBorde_[4]->setGeometry(W - 4, lblBorde_[4]->y(), lblBorde_[4]->width(), lblBorde_[3]->height());
  lblBorde_[5]->move(lblBorde_[5]->x(), H - 20);
  lblBorde_[6]->setGeometry(lblBorde_[6]->x(), H - 4, lblBorde_[1]->width(), lblBorde_[6]->height());
  pictureTool_->resize(std::max(0, W - 8), pictureTool_->height());
  picCtrl2_->move(W - 4 - picCtrl2_->width(), picCtrl2_->y());
  picCtrl_->resize(std::max(0, picCtrl2_->x() - 4), picCtrl_->height());
  for (QWidget* w : std::initializer_list<QWidget*>{comboAsig_, comboTema_, comboTipo_, labelDesc_})
    w->resize(std::max(0, picCtrl_->width() - w->x() - 10), w->height());
  labelProb_->setGeometry(W - 2 * 128 - 30, 9, 128, 21);
  labelSol_->setGeometry(labelProb_->x() + labelProb_->width() + 2, 9, 128, 21);
  imageSize_->move(W - imageSize_->width() - 4, H - imageSize_->height() - 4);
  QScrollBar* v = vScroll2_->Bar();
  QScrollBar* h = hScroll2_->Bar();
  const int vTop = pictureTool_->y() + pictureTool_->height() + 1;
  v->setGeometry(W - kScrollThickness - 4, vTop, kScrollThickness, std::max(0, imageSize_->y() - vTop - 1));
  h->setGeometry(4, H - kScrollThickness - 4, std::max(0, W - 9 - imageSize_->width()), kScrollThickness);
  pictBack_->setGeometry(4, v->y(), h->width() + 1, v->height() + 1);
  const int pageW = picture4_->width(), pageH = picture4_->height();
  picture4_->move(std::max(4, RoundEven((pictBack_->width() - pageW) / 2.0)), 4);
  shapeShadow2_->resize(pageW, pageH);

  // Scroll values are 16-bit: a range that would not fit is left alone.
  auto place = [](ReversedScrollBar& bar, int room) {
    bar.Bar()->setEnabled(false);
    if (room < 0 && room - 4 >= -32768) {
      bar.SetRange(4, room - 4);
      bar.SetValue(4);
      bar.Bar()->setEnabled(true);
    }
  };
  place(*hScroll2_, pictBack_->width() - pageW);
  place(*vScroll2_, pictBack_->height() - pageH);
  if (hScroll2_->Bar()->isEnabled()) picture4_->move(hScroll2_->Value(), picture4_->y());
  if (vScroll2_->Bar()->isEnabled()) picture4_->move(picture4_->x(), vScroll2_->Value());
  shapeShadow2_->move(picture4_->x() + 2, picture4_->y() + 2);
}

// ---- view switches and toolbar

void EditPanel::LabelProb_Click() {
  SetWheelTarget(2);
  previewShowsStatement_ = true;
  PaintTabs();
  if (ignoreControlEvents_) return;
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
  ignoreControlEvents_ = true;
  LabelProb_Click();
  ignoreControlEvents_ = false;
  PreviewCreateProb();
  PreviewShowProbONPrevie(false);
}

void EditPanel::VScroll3_Change(int value) {
  if (ignoreControlEvents_) return;
  txCan_->setText(QString::number(value));
  previewCandidate_.ItemCount = value;
  ignoreControlEvents_ = true;
  LabelProb_Click();
  ignoreControlEvents_ = false;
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
  SetWheelTarget(1);
}

void EditPanel::Wheel(int rotation) {
  ReversedScrollBar& v = *vScroll2_;
  if (!isVisible() || !v.Bar()->isEnabled() || rotation == 0) return;
  v.SetValue(v.Value() + (rotation > 0 ? 60 : -60));
}

// ---- gestures

void EditPanel::TitleDown(QPoint screen) {
  SetWheelTarget(2);
  panelDragActive_ = true;
  dragHandle_ = -1;
  dragRef_ = screen - pos();
}

void EditPanel::TitleMove(QPoint screen) {
  if (!panelDragActive_) return;
  int left = screen.x() - dragRef_.x(), top = screen.y() - dragRef_.y();
  if (left < 0) left = 0;
  if (width() + left > InnerWidth()) left = InnerWidth() - width();
  if (top < 0) top = 0;
  if (height() + top > InnerHeight()) top = InnerHeight() - height();
  move(left, top);
}

void EditPanel::TitleUp() { panelDragActive_ = false; }

void EditPanel::GripDown(QPoint screen) {
  panelDragActive_ = true;
  dragHandle_ = -1;
  dragRef_ = QPoint(screen.x() - width(), screen.y() - height());
}

void EditPanel::GripMove(QPoint screen) {
  if (!panelDragActive_) return;
  int w = std::max(kMinWidth, screen.x() - dragRef_.x());
  int h = std::max(kMinHeight, screen.y() - dragRef_.y());
  // The window's edge wins over the minimum.
  if (x() + w > InnerWidth()) w = InnerWidth() - x();
  if (y() + h > InnerHeight()) h = InnerHeight() - y();
  resize(std::max(0, w), std::max(0, h));
}

void EditPanel::BorderDown(int handle, QPoint screen) {
  SetWheelTarget(2);
  panelDragActive_ = true;
  dragHandle_ = handle;
  dragRef_ = screen;
  dragStart_ = geometry();
}

void EditPanel::BorderMove(QPoint screen) {
  if (!panelDragActive_ || dragHandle_ < 0) return;
  const int dx = screen.x() - dragRef_.x(), dy = screen.y() - dragRef_.y();
  const int W0 = dragStart_.width(), H0 = dragStart_.height(), L0 = dragStart_.x(), T0 = dragStart_.y();
  int W = width(), H = height(), L = x(), T = y();
  auto top = [&] {
    T = T0 + dy;
    H = H0 - dy;
    if (T < 0) {
      H = H0 + T0;
      T = 0;
    }
    if (H < kMinHeight) {
      H = kMinHeight;
      T = T0 + H0 - kMinHeight;
    }
  };
  auto left = [&] {
    W = W0 - dx;
    L = L0 + dx;
    if (L < 0) {
      W = W0 + L0;
      L = 0;
    }
    if (W < kMinWidth) {
      W = kMinWidth;
      L = L0 + W0 - kMinWidth;
    }
  };
  auto right = [&] {
    W = W0 + dx;
    if (L + W > InnerWidth()) W = InnerWidth() - L;
    if (W < kMinWidth) W = kMinWidth;
  };
  auto bottom = [&] {
    H = H0 + dy;
    if (T + H > InnerHeight()) H = InnerHeight() - T;
    if (H < kMinHeight) H = kMinHeight;
  };
  switch (dragHandle_) {
    case 0: top(); left(); break;
    case 1: top(); break;
    case 2: right(); top(); break;
    case 3: left(); break;
    case 4: right(); break;
    case 5: left(); bottom(); break;
    case 6: bottom(); break;
    default: return;
  }
  setGeometry(L, T, W, H);
}

void EditPanel::ResizeUp() {
  if (PageWidthChecked() && panelDragActive_) cmnu_zoomANCHO_Click();
  panelDragActive_ = false;
  dragHandle_ = -1;
}

bool EditPanel::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::FocusIn) {
    SetWheelTarget(2);
    return false;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return false;
  auto* me = static_cast<QMouseEvent*>(event);
  const QPoint screen = me->globalPosition().toPoint();
  if (type != QEvent::MouseMove && me->button() != Qt::LeftButton) return false;
  if (watched == lblTIT_) {
    if (type == QEvent::MouseButtonPress) TitleDown(screen);
    else if (type == QEvent::MouseMove) TitleMove(screen);
    else TitleUp();
    return true;
  }
  if (watched == imageSize_) {
    if (type == QEvent::MouseButtonPress) GripDown(screen);
    else if (type == QEvent::MouseMove) GripMove(screen);
    else ResizeUp();
    return true;
  }
  for (size_t i = 0; i < lblBorde_.size(); ++i) {
    if (watched != lblBorde_[i]) continue;
    if (type == QEvent::MouseButtonPress) BorderDown(static_cast<int>(i), screen);
    else if (type == QEvent::MouseMove) BorderMove(screen);
    else ResizeUp();
    return true;
  }
  return false;
}
