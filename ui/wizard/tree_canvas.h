// The selection tree of the topic step drawn on one canvas: the subject root,
// its topics and their problem types as indented rows with plus and minus
// boxes, folders, check marks, kind pictures and dotted connector lines. Mouse
// and keys expand and collapse topics, tick types and move the current row.
#pragma once

#include <QPixmap>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <vector>

#include "document/selection_tree.h"

class QLabel;

class TreeCanvas : public QWidget {
  Q_OBJECT

 public:
  TreeCanvas(QWidget* parent, std::vector<ArbolItem>& tree, bool& ignoreControlEvents);

  // Element index 1..count of the current row.
  int CurrentRow() const { return currentRow_; }
  void SetCurrentRow(int row) { currentRow_ = row; }
  int ArbolCount() const { return static_cast<int>(tree_.size()); }
  ArbolItem& Item(int i) { return tree_[static_cast<size_t>(i - 1)]; }

  void ActualizaTree();
  void ActualizaSeleccion();
  void CompruebaScroll();
  void Resize();

  // The bars in the tree's own terms: 0 at the top (left), negative further on.
  int VScrollValue() const { return -vbar_->value(); }
  int VScrollEnd() const { return -vbar_->maximum(); }
  void SetVScrollValue(int v);
  bool VScrollShown() const { return !vbar_->isHidden(); }
  bool HScrollShown() const { return !hbar_->isHidden(); }
  int HScrollEnd() const { return -hbar_->maximum(); }
  int RowsShown() const;

  // The pressed look of a check mark (element index), for tests and the mouse.
  enum class Part { None, PlusMinus, Folder, Check, Kind, Label };
  struct Hit {
    int Element = 0;
    Part What = Part::None;
  };
  Hit HitTest(QPoint p) const;
  // The rectangle of a part of a shown row, for tests that click it.
  QRect PartRect(int element, Part what) const;

 signals:
  // The current row, a tick or an amount-relevant state changed.
  void detailsChanged();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  struct Row {
    bool Shown = false;
    int Top = 0;      // pixels
    int X = 0;        // offset + 20 × level
    int LabelWidth = 0;
  };
  bool Layout();  // true when an offset moved and the tree must be laid out again
  int LevelX(const ArbolItem& e) const;
  QFont RowFont(bool bold) const;
  void ToggleExpanded(int element);
  void ToggleSelected(int element);
  void MoveCurrent(int step);
  void OnVScroll();
  void OnHScroll();

  std::vector<ArbolItem>& tree_;
  bool& ignore_;
  std::vector<Row> rows_;  // index = element index
  int currentRow_ = 1;
  int rowOffset_ = 0;    // TreeRowOffset
  int pixelOffset_ = 0;  // TreePixelOffset
  int pressedCheck_ = 0;
  QScrollBar* vbar_;
  QScrollBar* hbar_;
  QLabel* corner_;
  QPixmap plus_, minus_, dots_, closedFolder_, openFolder_, con_, coff_, conDw_, coffDw_;
  std::array<QPixmap, 5> kind_;
};
