// The solutions and order step: where the solutions go, with a small drawing
// of the page, and whether the problems keep the tree's order.
#include "ui/common/header_controls.h"
#include "ui/wizard/frm_wizard.h"

void FrmWizard::SolutionClick(int possol) {
  header_.POSSOL = possol;
  PlaceSolutionPreview(image2_, lblProb_, lblSol_, possol, img1h_, img2h_);
}
