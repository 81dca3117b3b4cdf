// The settings dialog's layout: the window, the category list, the bottom
// band with the two skinned buttons, the seventeen page panels with their
// title bars, and the controls of pages 01-06 at their pixel places. The
// captions here are the design captions, kept when the window texts cannot
// be read.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "ui/common/colour_strip.h"
#include "ui/common/header_controls.h"
#include "ui/common/layout_helpers.h"
#include "ui/common/qt_text.h"
#include "ui/common/skin_frame.h"
#include "ui/common/skin_widgets.h"
#include "ui/common/wizard_pictures.h"
#include "ui/settings/frm_setup.h"

namespace {

// Ink of the text boxes on pages 01-05.
const QColor kInk(64, 64, 128);
const QColor kCaptionInk(0, 0, 64);
// Grey of the titles and education-system panels and the backing of their check boxes.
const QColor kGreyBox(232, 232, 232);
const QColor kPanelBorder(160, 160, 160);

// The page boxes of pages 07-17, around which their title bars are drawn
// (page 08's box has a black border).
struct PageBox {
  // Shape is the key the box's panel takes in shape1_; Rect is in the page's own coordinates.
  int Code;
  int Shape;
  QRect Rect;
};
// Pages 12 and 17 share one box; those of pages 07-17 are placed in BuildWindow, before any of
// their controls exist.
constexpr PageBox kOptionPageBoxes[] = {
    {7, 3, {97, 89, 359, 100}},   {8, 5, {69, 62, 435, 227}},   {9, 6, {113, 64, 342, 205}},
    {10, 7, {73, 74, 419, 214}},  {11, 8, {89, 79, 385, 173}},  {12, 9, {37, 38, 505, 277}},
    {13, 10, {107, 64, 352, 118}}, {14, 11, {30, 113, 511, 73}}, {15, 12, {79, 112, 414, 73}},
    {16, 13, {79, 53, 418, 245}}, {17, 14, {37, 38, 505, 277}},
};

}  // namespace

// Order matters: the seventeen frames must exist before the Build*Page calls, which reach them
// through Frame1, and every page's box must be in pageBoxes_ before DrawTitleBars, which uses
// at().
void FrmSetup::BuildWindow() {
  SetClientSize(864, 446);
  setWindowTitle("Settings");
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(p);
  // Painted surface covering the whole 864 by 446 client area behind every other child.
  surface_ = new PaintedSurface(this);
  surface_->setGeometry(0, 0, 864, 446);

  list1_ = new QListWidget(this);
  list1_->setObjectName("List1");
  list1_->setGeometry(3, 10, 272, 334);
  list1_->setFont(ScreenFont(9));
  list1_->setTextElideMode(Qt::ElideNone);
  list1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Light-blue band below the list, at y 345.
  shape3_ = new ShapeWidget(this, QRect(54, 345, 631, 67), QColor(226, 234, 255), QColor(64, 64, 144));

  // Element 0 is Cancel and element 1 OK, as CancelButton and OkButton read them; their caption
  // labels get object names so they can be found by name.
  buttons_[0] = new SkinButton(this, ButtonFace());
  buttons_[1] = new SkinButton(this, ButtonFace());
  buttons_[0]->SetCaption("Cancel");
  buttons_[1]->SetCaption("OK");
  buttons_[0]->CaptionLabel()->setObjectName("Label3_0");
  buttons_[1]->CaptionLabel()->setObjectName("Label3_1");
  buttons_[0]->Command = [this] { CmdCancelClick(); };
  buttons_[1]->Command = [this] { CmdNextClick(); };

  // Pages 1-17 use elements 1-17, and element 0 is never filled; all panels share one place at x
  // 284 and start hidden.
  for (int code = 1; code <= 17; ++code) {
    auto* f = new PaintedSurface(this);
    f->setObjectName(QString("Frame1_%1").arg(code));
    f->setGeometry(284, 6, 576, 340);
    f->hide();
    frame1_[static_cast<size_t>(code)] = f;
  }
  BuildTitlesPage();
  BuildSortingPage();
  BuildSolutionsPage();
  BuildProblemNumberingPage();
  BuildPageNumberingPage();
  BuildEducationSystemPage();
  // Page 08's box alone has a black border; the white panel is made before BuildOptionPages so
  // that the page's controls, created later as siblings, lie above it.
  for (const PageBox& b : kOptionPageBoxes) {
    shape1_[b.Shape] = MakePanel(Frame1(b.Code), b.Rect, Qt::white, b.Code == 8 ? QColor(Qt::black) : kPanelBorder);
    pageBoxes_[b.Code] = b.Rect;
  }
  BuildOptionPages();
}

void FrmSetup::BuildTitlesPage() {
  QWidget* f = Frame1(1);
  const QRect box(35, 38, 499, 271);
  shape1_[0] = MakePanel(f, box, kGreyBox, kPanelBorder);
  pageBoxes_[1] = box;
  label1_[7] = MakeLabel(f, QRect(47, 42, 422, 23), 11.25, false, kCaptionInk);
  label1_[7]->setText("Educational centre:");
  // Each "keep" box at the right end of the row beneath its text box, which
  // leaves the row's start to the line shown while that text is shown in part.
  txtPretit_ = MakeBox(f, QRect(47, 64, 472, 25), 12, false, kInk, 200);
  // The check box starts at x 339, and the line beside it runs from 47 for 288 pixels, ending at
  // 335, just left of it.
  chkPretit_ = MakeCheck(f, QRect(339, 93, 180, 17), 9.75, kGreyBox);
  MakeShownInPartLine(f, QRect(47, 93, 288, 16), {txtPretit_});
  label1_[2] = MakeLabel(f, QRect(47, 109, 422, 23), 11.25, false, kCaptionInk);
  label1_[2]->setText("Title of the collection:");
  txTitulo_ = MakeBox(f, QRect(47, 133, 472, 25), 12, true, kInk, 150);
  // The title has no check box, so its line spans the box's full 472 pixels.
  MakeShownInPartLine(f, QRect(47, 158, 472, 13), {txTitulo_});
  label1_[15] = MakeLabel(f, QRect(47, 171, 422, 23), 11.25, false, kCaptionInk);
  label1_[15]->setText("Additional text:");
  txtPosti1_ = MakeBox(f, QRect(47, 194, 472, 25), 12, false, kInk, 500);
  chkPosti1_ = MakeCheck(f, QRect(339, 225, 180, 17), 9.75, kGreyBox);
  MakeShownInPartLine(f, QRect(47, 225, 288, 17), {txtPosti1_});
  txtPosti2_ = MakeBox(f, QRect(47, 252, 472, 25), 12, false, kInk, 500);
  chkPosti2_ = MakeCheck(f, QRect(339, 283, 180, 17), 9.75, kGreyBox);
  MakeShownInPartLine(f, QRect(47, 283, 288, 17), {txtPosti2_});
  // Three of the boxes start with "-"; the title box starts empty.
  for (QLineEdit* b : {txtPretit_, txtPosti1_, txtPosti2_}) b->setText("-");
  for (QCheckBox* c : {chkPretit_, chkPosti1_, chkPosti2_}) c->setText("Set as default");
}

void FrmSetup::BuildSortingPage() {
  QWidget* f = Frame1(2);
  const QRect box(151, 112, 294, 73);
  shape1_[4] = MakePanel(f, box, Qt::white, kPanelBorder);
  pageBoxes_[2] = box;
  QWidget* group = MakeCanvas(f, QRect(156, 116, 285, 63), Qt::white);
  // Both options share the group canvas, so they exclude each other.
  option11_ = MakeOption(group, QRect(16, 9, 207, 19), 11.25);
  option11_->setText("Sort by topics");
  option12_ = MakeOption(group, QRect(16, 35, 205, 19), 11.25);
  option12_->setText("Do not sort (random)");
}

void FrmSetup::BuildSolutionsPage() {
  QWidget* f = Frame1(3);
  const QRect box(63, 82, 451, 147);
  shape1_[30] = MakePanel(f, box, Qt::white, kPanelBorder);
  pageBoxes_[3] = box;
  // Four placement options on the left and the preview picture at x 235 on the right share one
  // canvas, so the options form one exclusive group.
  QWidget* group = MakeCanvas(f, QRect(79, 94, 420, 122), Qt::white);
  option1_ = MakeOption(group, QRect(16, 7, 160, 19), 11.25);
  option1_->setText("No solutions");
  option13_ = MakeOption(group, QRect(16, 34, 214, 19), 11.25);
  option13_->setText("After each problem");
  option19_ = MakeOption(group, QRect(16, 61, 213, 19), 11.25);
  option19_->setText("All together at the end");
  option5_ = MakeOption(group, QRect(16, 88, 206, 19), 11.25);
  option5_->setText("On a separate page");
  image2_ = new QLabel(group);
  image2_->setGeometry(235, 1, 168, 112);
  image2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Two wizard pictures are loaded here for image2_ to show.
  img1h_ = WizardPicture("Img1h");
  img2h_ = WizardPicture("Img2h");
  MakeSolutionPreviewLabels(group, lblProb_, lblSol_);
  for (size_t i = 0; i < 5; ++i) {
    lblProb_[i]->setText("Problem");
    lblSol_[i]->setText("Solution");
  }
}

void FrmSetup::BuildProblemNumberingPage() {
  QWidget* f = Frame1(4);
  const QRect box(52, 96, 469, 149);
  shape1_[25] = MakePanel(f, box, Qt::white, kPanelBorder);
  pageBoxes_[4] = box;
  label1_[5] = MakeLabel(f, QRect(64, 105, 57, 18), 9.75);
  label1_[5]->setText("Prefix:");
  label1_[0] = MakeLabel(f, QRect(178, 105, 108, 18), 9.75);
  label1_[0]->setText("Start at:");
  label1_[9] = MakeLabel(f, QRect(301, 105, 51, 18), 9.75);
  label1_[9]->setText("Suffix:");
  // Each field box is made before its text box, so the text box lies on top of it.
  shape1_[16] = MakeFieldBox(f, QRect(63, 124, 82, 25));
  txProPre_ = MakeBox(f, QRect(68, 126, 74, 20), 12, true, kInk, 16);
  shape1_[15] = MakeFieldBox(f, QRect(175, 124, 57, 25));
  txNumProbIni_ = MakeBox(f, QRect(180, 126, 50, 20), 12, true, kInk, 4);
  shape1_[17] = MakeFieldBox(f, QRect(300, 124, 80, 25));
  txProSuf_ = MakeBox(f, QRect(305, 126, 71, 20), 12, true, kInk, 4);
  // Suffix starts as ")".
  txProSuf_->setText(")");
  MakeShownInPartLine(f, QRect(63, 154, 450, 17), {txProPre_, txProSuf_});
  label1_[14] = MakeLabel(f, QRect(63, 185, 431, 18), 9.75);
  label1_[14]->setText("Problem number highlight colour:");
  shape1_[18] = MakeFieldBox(f, QRect(63, 205, 450, 28));
  // Colour strip holding a 17-pixel square outlined in dark grey at (2, 2).
  picture2_ = new ColourStrip(f);
  picture2_->setObjectName("Picture2");
  picture2_->setGeometry(66, 208, 443, 24);
  shape2_ = new ShapeWidget(picture2_, QRect(2, 2, 17, 17), std::nullopt, QColor(64, 64, 64), 3);
}

void FrmSetup::BuildPageNumberingPage() {
  QWidget* f = Frame1(5);
  const QRect box(55, 100, 461, 159);
  shape1_[26] = MakePanel(f, box, Qt::white, kPanelBorder);
  pageBoxes_[5] = box;
  // The check box sits above frame2_6_, which groups the start, position and alignment controls on
  // one canvas.
  check1_ = MakeCheck(f, QRect(67, 104, 271, 21), 9.75, Qt::white);
  check1_->setText("Number pages");
  frame2_6_ = MakeCanvas(f, QRect(84, 139, 425, 110), Qt::white);
  label1_[13] = MakeLabel(frame2_6_, QRect(4, 1, 115, 19), 9.75);
  label1_[13]->setText("Start at");
  shape1_[19] = MakeFieldBox(frame2_6_, QRect(4, 20, 62, 24));
  txIniPag_ = MakeBox(frame2_6_, QRect(6, 22, 56, 20), 12, true, kInk, 32767);
  label1_[11] = MakeLabel(frame2_6_, QRect(124, 0, 146, 18), 9.75);
  label1_[11]->setText("Position");
  combo1_ = new QComboBox(frame2_6_);
  combo1_->setFont(ScreenFont(9.75));
  combo1_->setGeometry(124, 19, 146, combo1_->sizeHint().height());
  label1_[12] = MakeLabel(frame2_6_, QRect(124, 60, 146, 18), 9.75);
  label1_[12]->setText("Alignment");
  combo2_ = new QComboBox(frame2_6_);
  combo2_->setFont(ScreenFont(9.75));
  combo2_->setGeometry(124, 80, 146, combo2_->sizeHint().height());
  // Two preview places sit side by side at x 275 and 347; the second starts hidden.
  image4_[0] = new QLabel(frame2_6_);
  image4_[0]->setGeometry(275, 6, 73, 96);
  image4_[1] = new QLabel(frame2_6_);
  image4_[1]->setGeometry(347, 6, 73, 96);
  image4_[1]->hide();
  // Sketches fill elements 5 to 10 of the eleven-element array; elements 0-4 stay empty pixmaps.
  for (int s = 5; s <= 10; ++s) sketches_[static_cast<size_t>(s)] = WizardPicture("Image5_" + std::to_string(s));
}

void FrmSetup::BuildEducationSystemPage() {
  QWidget* f = Frame1(6);
  const QRect box(39, 85, 494, 92);
  shape1_[2] = MakePanel(f, box, kGreyBox, kPanelBorder);
  pageBoxes_[6] = box;
  cmbSysEdu_ = new QComboBox(f);
  cmbSysEdu_->setObjectName("CmbSYSEDU");
  cmbSysEdu_->setFont(ScreenFont(9.75));
  // Its height is the combo box's own size hint; the page's other combo boxes are sized the same
  // way.
  cmbSysEdu_->setGeometry(62, 119, 441, cmbSysEdu_->sizeHint().height());
}

// Each page is repainted whole: stripes over its 576 by 340 surface, then a skinned bar with the
// page title around its box.
void FrmSetup::DrawTitleBars() {
  for (int code = 1; code <= 17; ++code) {
    PaintedSurface* f = frame1_[static_cast<size_t>(code)];
    f->PaintStripes(576, 340);
    const QRect box = pageBoxes_.at(code);
    // Bar placement: 20 left and 30 above the box, 42 wider, and 52 taller (48 on page 1); page
    // 2's box (151, 112, 294, 73) gives a bar at (131, 82), 336 by 125.
    DrawSkinButton(f->Image(), box.left() - 20, box.top() - 30, box.width() + 42,
                   box.height() + (code == 1 ? 48 : 52), PageTitle(code), true);
    f->update();
  }
}
