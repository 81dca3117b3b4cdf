// The solutions and order step: where the solutions go, with a small drawing
// of the page, and whether the problems keep the tree's order.
#include <QLabel>

#include "ui/wizard/frm_wizard.h"

void FrmWizard::SolutionClick(int possol) {
  Doc().Header.POSSOL = possol;
  image2_->setPixmap(possol == 3 ? img2h_ : img1h_);
  const QPoint origin = image2_->pos();
  const auto place = [&](QLabel* l, bool shown, int left, int top) {
    l->move(origin + QPoint(left, top));
    l->setVisible(shown);
    if (shown) l->raise();
  };
  for (int i = 0; i < 5; ++i) {
    QLabel* prob = lblProb_[static_cast<size_t>(i)];
    QLabel* sol = lblSol_[static_cast<size_t>(i)];
    switch (possol) {
      case 0:
        place(prob, true, 5, 6 + 18 * i);
        place(sol, false, 5, 0);
        break;
      case 1:
        place(prob, i <= 2, 5, 6 + 31 * i);
        place(sol, i <= 2, 5, 21 + 31 * i);
        break;
      case 2:
        place(prob, i <= 2, 5, 6 + 17 * i);
        place(sol, i <= 2, 5, 54 + 15 * i);
        break;
      default:
        place(prob, true, 5, 6 + 18 * i);
        place(sol, true, 88, 6 + 18 * i);
        break;
    }
  }
}
