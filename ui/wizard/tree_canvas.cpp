/*
 * Draws and drives the wizard's selection tree. The tree vector and the event guard are held by
 * reference, so the owner's data is edited in place; rows_ index i matches tree_[i - 1], and index
 * 0 is unused. Layout decides which rows show and where, using the row and pixel offsets that the
 * scroll bars hold negated. Painting and hit tests take their positions from rows_, so Layout must
 * run after the tree or an offset changes. Clicks and keys move the current row, expand topics and
 * tick types, and emit detailsChanged.
 */
#include "ui/wizard/tree_canvas.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui/common/wizard_pictures.h"
#include "ui/common/skin_widgets.h"

namespace {

constexpr int kPitch = 17;
constexpr int kBar = 20;

// Walks the elements with the collapse threshold: calls shown(i) for every
// element whose row is shown.
template <typename F>
void WalkShown(std::vector<ArbolItem>& tree, F shown) {
  // 9999 means nothing is collapsed. A collapsed topic at level L hides the deeper elements after
  // it until an element at level L resets the threshold and is shown: root, collapsed topic A, two
  // types, topic B shows root, A and B.
  int threshold = 9999;
  for (int i = 1; i <= static_cast<int>(tree.size()); ++i) {
    const ArbolItem& e = tree[static_cast<size_t>(i - 1)];
    if (e.Level == threshold) threshold = 9999;
    if (e.Level >= threshold) continue;
    shown(i);
    if (e.IsTopic && !e.Expanded) threshold = e.Level;
  }
}

}  // namespace

TreeCanvas::TreeCanvas(QWidget* parent, std::vector<ArbolItem>& tree, bool& ignoreControlEvents)
    : QWidget(parent), tree_(tree), ignore_(ignoreControlEvents) {
  setFocusPolicy(Qt::StrongFocus);
  setFont(ScreenFont(9.75));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Base));
  setPalette(pal);
  vbar_ = new QScrollBar(Qt::Vertical, this);
  vbar_->setSingleStep(1);
  vbar_->setPageStep(10);
  vbar_->setRange(0, 10);
  hbar_ = new QScrollBar(Qt::Horizontal, this);
  hbar_->setSingleStep(1);
  hbar_->setPageStep(80);
  corner_ = new QLabel(this);
  corner_->setAutoFillBackground(true);
  QPalette cp = corner_->palette();
  cp.setColor(QPalette::Window, QColor(235, 236, 237));
  corner_->setPalette(cp);
  vbar_->hide();
  hbar_->hide();
  corner_->hide();
  // Moving a bar lays the tree out again unless the guard is set.
  connect(vbar_, &QScrollBar::valueChanged, this, [this] { OnVScroll(); });
  connect(hbar_, &QScrollBar::valueChanged, this, [this] { OnHScroll(); });

  plus_ = WizardPicture("ImgPLUS");
  minus_ = WizardPicture("ImgMENOS");
  dots_ = WizardPicture("ImgDOTS");
  closedFolder_ = WizardPicture("ClosedFolder");
  openFolder_ = WizardPicture("OpenFolder");
  con_ = WizardPicture("ImgCON");
  coff_ = WizardPicture("ImgCOFF");
  conDw_ = WizardPicture("ImgCONDw");
  coffDw_ = WizardPicture("ImgCOFFDw");
  for (int k = 1; k <= 4; ++k) kind_[static_cast<size_t>(k)] = WizardPicture("ImgTIP" + std::to_string(k));
}

void TreeCanvas::Resize() {
  // The bars sit along the right and bottom edges, leaving a kBar square in the corner that is
  // filled when either bar shows.
  vbar_->setGeometry(width() - kBar, 0, kBar, height() - kBar);
  hbar_->setGeometry(0, height() - kBar, width() - kBar, kBar);
  corner_->setGeometry(width() - kBar, height() - kBar, kBar, kBar);
  corner_->setVisible(!vbar_->isHidden() || !hbar_->isHidden());
}

// Takes a row offset of zero or less and stores its negation; the change fires OnVScroll.
void TreeCanvas::SetVScrollValue(int v) { vbar_->setValue(-v); }

int TreeCanvas::RowsShown() const {
  int n = 0;
  for (size_t i = 1; i < rows_.size(); ++i) n += rows_[i].Shown ? 1 : 0;
  return n;
}

QFont TreeCanvas::RowFont(bool bold) const {
  QFont f = font();
  f.setBold(bold);
  return f;
}

int TreeCanvas::LevelX(const ArbolItem& e) const { return pixelOffset_ + 20 * e.Level; }

bool TreeCanvas::Layout() {
  // A height of 300 gives (300 - 4 - 22) / 17 = 16.1, so 16 rows; room for the horizontal bar is
  // always kept.
  const int rowsThatFit = static_cast<int>(std::floor((height() - 4 - (kBar + 2)) / double(kPitch)));
  const int usableWidth = width() - 20 - (kBar + 2);
  rows_.assign(tree_.size() + 1, Row{});
  int counter = rowOffset_, visible = 0, maxOverflow = 0;
  bool needsH = false;
  WalkShown(tree_, [&](int i) {
    const ArbolItem& e = Item(i);
    Row& r = rows_[static_cast<size_t>(i)];
    r.Shown = true;
    // Counting from the row offset places rows that were scrolled past above the top: at offset -3
    // the first shown row sits at -51.
    r.Top = kPitch * counter;
    r.X = LevelX(e);
    const QFontMetrics fm(RowFont(e.IsTopic));
    r.LabelWidth = fm.horizontalAdvance(QString::fromStdString(e.Title + " ")) + 4;
    // Indent, then the icons (37 pixels for a topic and 44 for a type), then the label, the same
    // sizes that PartRect uses.
    const int right = 20 * e.Level + (e.IsTopic ? 37 : 44) + r.LabelWidth;
    if (right > usableWidth) {
      needsH = true;
      maxOverflow = std::max(maxOverflow, right - usableWidth);
    }
    ++counter;
    ++visible;
  });

  bool again = false;
  // The guard keeps the setValue calls below from re-entering OnVScroll and OnHScroll; because it
  // is the owner's flag, the owner's handlers also see it set.
  ignore_ = true;
  if (visible > rowsThatFit) {
    // With 16 rows fitting and 20 shown, end is -4 and the bar runs from 0 to 4. An offset past
    // that, such as -6 after a collapse, is pulled back to -4 and another pass is asked for.
    const int end = rowsThatFit - visible;
    vbar_->setRange(0, -end);
    vbar_->show();
    if (rowOffset_ < end) {
      rowOffset_ = end;
      vbar_->setValue(-end);
      again = true;
    }
  } else {
    vbar_->hide();
    if (rowOffset_ != 0) {
      rowOffset_ = 0;
      vbar_->setValue(0);
      again = true;
    }
  }
  if (needsH) {
    // A 16-pixel margin is added, so an overflow of 50 gives end -66 and a bar running from 0 to
    // 66.
    const int end = -static_cast<int>(std::nearbyint(maxOverflow + 16.0));
    hbar_->setRange(0, -end);
    hbar_->show();
    if (pixelOffset_ < end) {
      pixelOffset_ = end;
      hbar_->setValue(-end);
      again = true;
    }
  } else {
    hbar_->hide();
    if (pixelOffset_ != 0) {
      pixelOffset_ = 0;
      hbar_->setValue(0);
      again = true;
    }
  }
  ignore_ = false;
  corner_->setVisible(!vbar_->isHidden() || !hbar_->isHidden());
  // True means an offset moved, so the row places computed with the old offset are stale.
  return again;
}

void TreeCanvas::ActualizaTree() {
  // An offset past a new end moves to it; the second pass settles.
  for (int pass = 0; pass < 3 && Layout(); ++pass) {
  }
  update();
  if (isVisible()) setFocus();
}

void TreeCanvas::ActualizaSeleccion() {
  update();
  CompruebaScroll();
  if (isVisible()) setFocus();
}

void TreeCanvas::CompruebaScroll() {
  if (currentRow_ < 1 || currentRow_ >= static_cast<int>(rows_.size())) return;
  const Row& r = rows_[static_cast<size_t>(currentRow_)];
  const int h = hbar_->isHidden() ? 0 : kBar;
  const int top = r.Top + 3;
  // One row is scrolled per call, and the bar's valueChanged then lays the tree out through
  // OnVScroll; the bottom test leaves out the horizontal bar when it shows.
  if (top < 0 && VScrollValue() < 0) SetVScrollValue(VScrollValue() + 1);
  else if (top + 16 > height() - h && VScrollValue() > VScrollEnd()) SetVScrollValue(VScrollValue() - 1);
}

void TreeCanvas::OnVScroll() {
  if (ignore_) return;
  rowOffset_ = VScrollValue();
  ActualizaTree();
}

void TreeCanvas::OnHScroll() {
  if (ignore_) return;
  pixelOffset_ = -hbar_->value();
  ActualizaTree();
}

QRect TreeCanvas::PartRect(int i, Part what) const {
  // Hidden or out-of-range rows, and parts a row lacks (a folder on a type, a check or kind on a
  // topic), give an empty rectangle that contains no point.
  if (i < 1 || i >= static_cast<int>(rows_.size()) || !rows_[static_cast<size_t>(i)].Shown) return {};
  const Row& r = rows_[static_cast<size_t>(i)];
  const bool topic = tree_[static_cast<size_t>(i - 1)].IsTopic;
  switch (what) {
    // A type at level 2 with no horizontal scroll has X 40, so its check is at 55, its kind at 71
    // and its label at 84.
    case Part::PlusMinus: return QRect(r.X + 5, r.Top + (topic ? 5 : 1), 9, 9);
    case Part::Folder: return topic ? QRect(r.X + 15, r.Top + 1, 22, 16) : QRect();
    case Part::Check: return topic ? QRect() : QRect(r.X + 15, r.Top, 15, 16);
    case Part::Kind: return topic ? QRect() : QRect(r.X + 31, r.Top, 12, 16);
    case Part::Label: return QRect(r.X + (topic ? 37 : 44), r.Top + 3, r.LabelWidth, 16);
    case Part::None: break;
  }
  return {};
}

TreeCanvas::Hit TreeCanvas::HitTest(QPoint p) const {
  for (int i = 1; i < static_cast<int>(rows_.size()); ++i) {
    if (!rows_[static_cast<size_t>(i)].Shown) continue;
    // Rows are tried from top to bottom, and the label first in each row; when nothing is hit, the
    // empty Hit comes back and callers test it by Element 0.
    for (Part part : {Part::Label, Part::Check, Part::Kind, Part::Folder, Part::PlusMinus})
      if (PartRect(i, part).contains(p)) return {i, part};
  }
  return {};
}

void TreeCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Base));
  const QColor dot(128, 128, 128);
  const int n = static_cast<int>(rows_.size()) - 1;
  for (int i = 1; i <= n; ++i) {
    const Row& r = rows_[static_cast<size_t>(i)];
    if (!r.Shown) continue;
    const ArbolItem& e = Item(i);
    if (e.IsTopic) {
      p.drawPixmap(PartRect(i, Part::PlusMinus).topLeft(), e.Expanded ? minus_ : plus_);
      p.drawPixmap(PartRect(i, Part::Folder).topLeft(), e.Expanded ? openFolder_ : closedFolder_);
    } else {
      p.drawPixmap(PartRect(i, Part::PlusMinus).topLeft(), dots_);
      // The pressed pictures show while the mouse is held on this row's check; the toggle waits
      // for the release.
      const QPixmap& check = pressedCheck_ == i ? (e.Selected ? conDw_ : coffDw_) : (e.Selected ? con_ : coff_);
      p.drawPixmap(PartRect(i, Part::Check).topLeft(), check);
      if (e.Kind >= 1 && e.Kind <= 4) p.drawPixmap(PartRect(i, Part::Kind).topLeft(), kind_[static_cast<size_t>(e.Kind)]);
    }
    const QRect label = PartRect(i, Part::Label);
    const bool current = i == currentRow_;
    p.fillRect(label, current ? palette().color(QPalette::Highlight) : QColor(Qt::white));
    p.setPen(current ? palette().color(QPalette::HighlightedText) : (e.IsTopic ? QColor(0, 0, 96) : QColor(Qt::black)));
    p.setFont(RowFont(e.IsTopic));
    p.drawText(label.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(e.Title + " "));
  }

  // Connector dots.
  p.setPen(dot);
  for (int i = 1; i <= n; ++i) {
    const Row& r = rows_[static_cast<size_t>(i)];
    // Row 1, the root, has no element above it to join.
    if (!r.Shown || i == 1) continue;
    const ArbolItem& e = Item(i);
    const int x = r.X + 9, t = r.Top;
    if (e.IsTopic) {
      p.drawPoint(x, t + 1);
      p.drawPoint(x, t + 3);
      // A topic's dotted line runs up past the shown rows deeper than itself, reaching the element
      // above them at its own level or less.
      for (int k = i - 1; k >= 1; --k) {
        const Row& above = rows_[static_cast<size_t>(k)];
        if (!above.Shown || Item(k).Level <= e.Level) break;
        for (int d = -1; d <= 15; d += 2) p.drawPoint(x, above.Top + d);
      }
    } else if (Item(i - 1).Level == e.Level) {
      for (int d : {-5, -3, -1}) p.drawPoint(x, t + d);
    }
  }
}

void TreeCanvas::ToggleExpanded(int i) {
  // Expanding changes which rows show, so the tree is laid out again, whereas ToggleSelected only
  // repaints.
  Item(i).Expanded = !Item(i).Expanded;
  ActualizaTree();
}

void TreeCanvas::ToggleSelected(int i) {
  Item(i).Selected = !Item(i).Selected;
  update();
}

void TreeCanvas::mousePressEvent(QMouseEvent* e) {
  const Hit hit = HitTest(e->position().toPoint());
  if (hit.Element == 0) return;
  switch (hit.What) {
    case Part::PlusMinus:
      if (Item(hit.Element).IsTopic) {
        // Any button makes the topic current, but only the left button expands or collapses it.
        if (e->button() == Qt::LeftButton) Item(hit.Element).Expanded = !Item(hit.Element).Expanded;
        currentRow_ = hit.Element;
        ActualizaTree();
        emit detailsChanged();
      }
      setFocus();
      break;
    case Part::Check:
      currentRow_ = hit.Element;
      // pressedCheck_ marks the row for the pressed picture and for mouseReleaseEvent, which does
      // the toggle.
      pressedCheck_ = hit.Element;
      ActualizaSeleccion();
      emit detailsChanged();
      break;
    case Part::Folder:
    case Part::Kind:
    case Part::Label:
      currentRow_ = hit.Element;
      ActualizaSeleccion();
      emit detailsChanged();
      break;
    case Part::None: break;
  }
}

void TreeCanvas::mouseReleaseEvent(QMouseEvent* e) {
  const int pressed = pressedCheck_;
  // The press is cleared first, so releasing away from the same check cancels it and brings the
  // plain picture back.
  pressedCheck_ = 0;
  update();
  if (pressed == 0) return;
  const Hit hit = HitTest(e->position().toPoint());
  if (hit.Element == pressed && hit.What == Part::Check) {
    ToggleSelected(pressed);
    emit detailsChanged();
  }
}

void TreeCanvas::mouseDoubleClickEvent(QMouseEvent* e) {
  const Hit hit = HitTest(e->position().toPoint());
  if (hit.Element == 0) return;
  switch (hit.What) {
    case Part::Folder:
      ToggleExpanded(hit.Element);
      emit detailsChanged();
      setFocus();
      break;
    case Part::Kind:
    case Part::Label:
      currentRow_ = hit.Element;
      // A double-click on a topic's label or kind expands or collapses it; on a type it toggles
      // the tick.
      if (Item(hit.Element).IsTopic) ToggleExpanded(hit.Element);
      else ToggleSelected(hit.Element);
      emit detailsChanged();
      break;
    default: break;  // a second press on a check mark or a box does nothing more
  }
}

void TreeCanvas::MoveCurrent(int step) {
  // Hidden rows are skipped, and nothing changes past the first or last element.
  for (int i = currentRow_ + step; i >= 1 && i <= ArbolCount(); i += step) {
    if (i >= static_cast<int>(rows_.size()) || !rows_[static_cast<size_t>(i)].Shown) continue;
    currentRow_ = i;
    ActualizaSeleccion();
    emit detailsChanged();
    return;
  }
}

void TreeCanvas::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (currentRow_ < 1 || currentRow_ > ArbolCount()) return;
      if (Item(currentRow_).IsTopic) {
        ToggleExpanded(currentRow_);
      } else {
        ToggleSelected(currentRow_);
        emit detailsChanged();
      }
      return;
    case Qt::Key_Left:
    // Left and Up both go to the previous shown row, and Right and Down to the next; other keys
    // pass to QWidget.
    case Qt::Key_Up: MoveCurrent(-1); return;
    case Qt::Key_Right:
    case Qt::Key_Down: MoveCurrent(1); return;
    default: QWidget::keyPressEvent(e);
  }
}
