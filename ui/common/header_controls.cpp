/*
 * Shared handlers for a collection header's controls: each gets the widgets and the value it edits
 * by reference and keeps no state of its own. The swatch table feeds SwatchOf and PickSwatch, and
 * PageNumbersTicked reaches PageListsChanged only through the caller's callback.
 */
#include "ui/common/header_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <string>

#include "ui/common/box_number.h"
#include "ui/common/page_number_code.h"
#include "ui/common/skin_widgets.h"

// 0xFFE0C0 stands at both 15 and 19, so SwatchOf finds it at 15.
const std::array<int, 22>& SwatchColours() {
  static constexpr std::array<int, 22> kColours = {
      0xFFFFFF, 0xC0C0E0, 0xC0C0FF, 0xC0FFE0, 0xE0FFC0, 0xC0FFC0, 0xFFC0C0, 0xFFFFC0,
      0xFFC0FF, 0xE0E0FF, 0xC0FFFF, 0xC0E0FF, 0xC0C0C0, 0xE0FFFF, 0xFFE0FF, 0xFFE0C0,
      0xFFE0E0, 0xC0E0C0, 0xFFFFE0, 0xFFE0C0, 0xFFC0E0, 0xE0E0C0,
  };
  return kColours;
}

int SwatchOf(int colour) {
  for (int k = 0; k < 22; ++k)
    if (SwatchColours()[static_cast<size_t>(k)] == colour) return k;
  return -1;
}

void PickSwatch(int x, int& colour, QWidget* marker) {
  // Negative x is kept out, since integer division would put -19 to -1 in cell 0; x 45 gives cell
  // 2 and the marker at 42, and x 440 or more is ignored.
  const int cell = x >= 0 ? x / 20 : -1;
  if (cell < 0 || cell > 21) return;
  colour = SwatchColours()[static_cast<size_t>(cell)];
  marker->move(20 * cell + 2, marker->y());
}

void PageNumbersTicked(QCheckBox* tick, QWidget* panel, int& code, const std::function<void()>& listsChanged) {
  if (tick->isChecked()) {
    panel->show();
    listsChanged();
  } else {
    panel->hide();
    code = 0;
  }
}

void PageListsChanged(QComboBox* position, QComboBox* alignment, QCheckBox* tick, const std::array<QLabel*, 2>& preview,
                      const std::array<QPixmap, 11>& sketches, int& code, std::array<int, 2>& shown) {
  // The rows, not the texts: lists with equal or missing texts still give
  // the place the user sees chosen.
  const int row = alignment->currentIndex();
  preview[1]->setVisible(row == 3 || row == 4);
  // With no choice for the two rows, the code and pictures keep what they had.
  if (const auto choice = PageCodeOfLists(position->currentIndex(), row)) {
    const auto show = [&](size_t place, int sketch) {
      preview[place]->setPixmap(sketches[static_cast<size_t>(sketch)]);
      shown[place] = sketch;
    };
    show(0, choice->FirstSketch);
    // A second sketch of 0 leaves place 1 and shown[1] as they were.
    if (choice->SecondSketch != 0) show(1, choice->SecondSketch);
    code = choice->Code;
  }
  if (!tick->isChecked()) code = 0;
}

void NumberBoxChange(QLineEdit* box, int& field, bool emptyIsOne) {
  const std::string text = box->text().toStdString();
  if (emptyIsOne && text.empty()) {
    field = 1;
    return;
  }
  const std::optional<int> v = ReadBoxNumber16(text);
  // 12.5 rounds to 12 and is taken; 2000 or 0 puts the previous field back into the box.
  if (v && *v >= 1 && *v <= 1999) {
    field = *v;
    return;
  }
  box->setText(QString::number(field));
}

void PlaceSolutionPreview(QLabel* image, const std::array<QLabel*, 5>& problems, const std::array<QLabel*, 5>& solutions,
                          int possol, const QPixmap& onePage, const QPixmap& twoPages) {
  image->setPixmap(possol == 3 ? twoPages : onePage);
  const QPoint origin = image->pos();
  // Offsets from the picture's position, as the labels share its parent; raising keeps each shown
  // label above the picture.
  const auto place = [&](QLabel* l, bool shown, int left, int top) {
    l->move(origin + QPoint(left, top));
    l->setVisible(shown);
    if (shown) l->raise();
  };
  for (size_t i = 0; i < 5; ++i) {
    const int n = static_cast<int>(i);
    // Case 1 puts three solutions 15 below their problems (problem 2 at 68, solution at 83); case
    // 2 puts three problems first and their solutions from 54; the default sets all five solutions
    // beside their problems at x 88.
    switch (possol) {
      case 0:
        place(problems[i], true, 5, 6 + 18 * n);
        place(solutions[i], false, 5, 0);
        break;
      case 1:
        place(problems[i], n <= 2, 5, 6 + 31 * n);
        place(solutions[i], n <= 2, 5, 21 + 31 * n);
        break;
      case 2:
        place(problems[i], n <= 2, 5, 6 + 17 * n);
        place(solutions[i], n <= 2, 5, 54 + 15 * n);
        break;
      default:
        place(problems[i], true, 5, 6 + 18 * n);
        place(solutions[i], true, 88, 6 + 18 * n);
        break;
    }
  }
}

bool TitleRingKey(const std::array<QLineEdit*, 4>& ring, QLineEdit* box, QKeyEvent* e) {
  int at = -1;
  for (int i = 0; i < 4; ++i)
    if (ring[static_cast<size_t>(i)] == box) at = i;
  // A box outside the ring leaves the key to the caller.
  if (at < 0) return false;
  int to = -1;
  // Adding 3 modulo 4 steps back with wrap-around, from 0 to 3.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Down) to = (at + 1) % 4;
  else if (e->key() == Qt::Key_Up) to = (at + 3) % 4;
  if (to < 0) return false;
  QLineEdit* target = ring[static_cast<size_t>(to)];
  // A hidden target is skipped, yet the key still counts as handled.
  if (target->isVisibleTo(target->window())) target->setFocus(Qt::OtherFocusReason);
  return true;
}

void MakeSolutionPreviewLabels(QWidget* parent, std::array<QLabel*, 5>& problems, std::array<QLabel*, 5>& solutions) {
  for (size_t i = 0; i < 5; ++i) {
    auto* prob = new QLabel(parent);
    prob->setFont(ScreenFont(9));
    prob->setAlignment(Qt::AlignCenter);
    prob->setAutoFillBackground(true);
    QPalette pp = prob->palette();
    pp.setColor(QPalette::Window, QColor(239, 176, 239));
    pp.setColor(QPalette::WindowText, Qt::black);
    prob->setPalette(pp);
    prob->resize(69, 15);
    prob->hide();
    problems[i] = prob;
    auto* sol = new QLabel(parent);
    sol->setFont(ScreenFont(9));
    sol->setAlignment(Qt::AlignCenter);
    sol->resize(69, 15);
    sol->hide();
    solutions[i] = sol;
  }
}
