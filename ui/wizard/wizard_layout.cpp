// The wizard window's controls at their fixed places, step by step.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "ui/common/colour_strip.h"
#include "ui/wizard/frm_wizard.h"
#include "ui/common/layout_helpers.h"
#include "ui/wizard/tree_canvas.h"
#include "ui/common/wizard_pictures.h"
#include "ui/common/header_controls.h"
#include "ui/common/skin_widgets.h"

namespace {

// The caption colour used by the picture-button labels, the subject-step captions and the text of
// several entry boxes.
const QColor kCaptionBlue(64, 64, 128);
const QColor kPanelBorder(160, 160, 160);
const QColor kGreyBorder(128, 128, 128);

// Makes a button that is never shown and never takes focus. Its enabled state and text are what
// Next/Back test and change, and Timer1Tick copies both onto the picture buttons drawn on the
// bottom strip.
QPushButton* HiddenCommand(QWidget* parent, QRect r) {
  auto* b = new QPushButton(parent);
  b->setGeometry(r);
  // Neither auto-default nor default, so QDialog's Enter handling never presses it; Enter is dealt
  // with by the wizard's own key filter.
  b->setAutoDefault(false);
  b->setDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  b->hide();
  return b;
}

// A spinner: a small vertical bar whose upper arrow raises the number. The bar
// holds the negated number, so that its top end is the largest.
QScrollBar* Spinner(QWidget* parent, QRect r, int bottom, int top) {
  // The range runs from -top to -bottom and the value starts at -bottom. Spinner(…, 1, 99) gives
  // -99..-1 starting at -1, so the upper arrow, which lowers the value, walks the number up toward
  // 99.
  auto* s = new QScrollBar(Qt::Vertical, parent);
  s->setGeometry(r);
  s->setRange(-top, -bottom);
  s->setValue(-bottom);
  // Both steps are 1, so every arrow click or page click moves the number by exactly one.
  s->setSingleStep(1);
  s->setPageStep(1);
  return s;
}

}  // namespace

void FrmWizard::BuildWindow() {
  // The window has a fixed size, and every child below is placed at absolute pixel positions
  // inside it.
  setFixedSize(768, 558);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(64, 64, 144));
  setPalette(pal);

  // One panel for each step, filled at indices 1..7 so that an index equals the step number; all
  // of them start hidden and ShowStep shows one at a time.
  for (int k = 1; k <= 7; ++k) {
    frame1_[static_cast<size_t>(k)] = new StepPanel(this);
    frame1_[static_cast<size_t>(k)]->setGeometry(1, 1, 766, 481);
    frame1_[static_cast<size_t>(k)]->hide();
  }
  imageRaya_ = MakeImage(this, QRect(1, 484, 766, 73), "ImageRaya", true);
  // image1_[1] pairs with Back and image1_[2] with Next, as Timer1Tick uses them. image1_[0] also
  // supplies the enabled picture that Timer1Tick copies onto them.
  image1_[1] = MakeImage(this, QRect(294, 510, 141, 34), "Image1_0");
  image1_[2] = MakeImage(this, QRect(451, 510, 141, 34), "Image1_0");
  image1_[0] = MakeImage(this, QRect(608, 510, 141, 34), "Image1_0");
  // Never shown: Timer1Tick copies this picture onto a picture button whose hidden command is
  // disabled.
  image1_[3] = MakeImage(this, QRect(168, 506, 141, 34), "Image1_3");
  image1_[3]->hide();
  // Caption i lies over image1_[i]: caption 0 at x 608, caption 1 at 294, caption 2 at 451.
  const QRect captions[3] = {QRect(608, 516, 141, 18), QRect(294, 516, 141, 26), QRect(451, 516, 141, 26)};
  for (int i = 0; i < 3; ++i) {
    auto* l = new ClickLabel(this);
    l->setGeometry(captions[i]);
    l->setFont(ScreenFont(11.25, true));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette lp = l->palette();
    lp.setColor(QPalette::WindowText, kCaptionBlue);
    l->setPalette(lp);
    label3_[static_cast<size_t>(i)] = l;
  }
  cmdBack_ = HiddenCommand(this, QRect(492, 577, 124, 30));
  cmdNext_ = HiddenCommand(this, QRect(635, 578, 124, 30));
  cmdCancel_ = HiddenCommand(this, QRect(358, 577, 124, 30));

  // check2_ turns the advanced steps 3, 5 and 6 on or off, and check3_ turns the welcome step 1 on
  // or off. Their states are saved as ShowAdvanced and ShowWelcome.
  check2_ = MakeCheck(this, QRect(50, 501, 13, 15), 9);
  labelOA_ = new ClickLabel(this);
  labelOA_->setGeometry(67, 502, 198, 18);
  labelOA_->setFont(ScreenFont(9));
  check3_ = MakeCheck(this, QRect(50, 524, 13, 13), 9);
  // The welcome step starts enabled.
  check3_->setChecked(true);
  labelVI_ = new ClickLabel(this);
  labelVI_->setGeometry(67, 523, 193, 18);
  labelVI_->setFont(ScreenFont(9));

  // A 50 ms tick for Timer1Tick, which keeps the picture buttons in line with the hidden commands;
  // done stops it.
  timer1_ = new QTimer(this);
  timer1_->setInterval(50);
}

void FrmWizard::BuildWelcomeStep() {
  QWidget* f = frame1_[1];
  // The welcome step: a picture strip on the left, then a white panel holding two text lines and a
  // picture.
  image3_ = MakeImage(f, QRect(0, 0, 201, 482), "Image3");
  MakePanel(f, QRect(229, 88, 431, 247), Qt::white, kPanelBorder);
  label1_[3] = MakeLabel(f, QRect(246, 103, 418, 43), 12, false, QColor(80, 80, 80));
  label1_[4] = MakeLabel(f, QRect(246, 160, 414, 53), 12, false, QColor(80, 80, 80));
  image7_ = MakeImage(f, QRect(522, 192, 122, 130), "Image7");
}

void FrmWizard::BuildSubjectStep() {
  QWidget* f = frame1_[2];
  picContAsig_ = new QFrame(f);
  picContAsig_->setGeometry(64, 42, 633, 357);
  picContAsig_->setFrameShape(QFrame::Box);
  picContAsig_->setAutoFillBackground(true);
  QPalette cp = picContAsig_->palette();
  cp.setColor(QPalette::Window, QColor(224, 224, 224));
  cp.setColor(QPalette::WindowText, QColor(160, 160, 160));
  picContAsig_->setPalette(cp);
  // The canvas is 768 pixels tall inside a 357-pixel container. vscroll3_ is the bar that the
  // wheel and the Home/End keys move on this step, and it starts with a range of 0..6.
  picAsig_ = MakeCanvas(picContAsig_, QRect(0, 0, 611, 768), Qt::white);
  vscroll3_ = new QScrollBar(Qt::Vertical, picContAsig_);
  vscroll3_->setGeometry(612, 0, 20, 355);
  vscroll3_->setRange(0, 6);
  vscroll3_->setSingleStep(1);
  vscroll3_->setPageStep(1);
  // Only an empty slot 0 is present at first.
  imageAsig_.assign(1, nullptr);
  subjectTemplate_ = WizardPicture("ImageASIG");
  // An orange shape on the subject canvas, hidden at first.
  shaSelec_ = new ShapeWidget(picAsig_, QRect(0, 0, 194, 66), std::nullopt, QColor(255, 128, 0), 10);
  shaSelec_->hide();
  label1_[18] = MakeLabel(f, QRect(49, 419, 369, 41), 11.25, true, kCaptionBlue);
  label1_[1] = MakeLabel(f, QRect(437, 419, 276, 23), 11.25, true, kCaptionBlue);
  cmbSysEdu_ = new QComboBox(f);
  cmbSysEdu_->setFont(ScreenFont(9.75));
  // The width is fixed and the height follows the combo's own size hint; the same is done for
  // combo1_ and combo2_ below.
  cmbSysEdu_->setGeometry(437, 440, 276, cmbSysEdu_->sizeHint().height());
}

void FrmWizard::BuildKindStep() {
  QWidget* f = frame1_[3];
  MakePanel(f, QRect(234, 100, 227, 135), Qt::white, kPanelBorder);
  // The four kind boxes sit on one white canvas. tops[] is indexed by kind 1..4 and tops[0] is not
  // used; from top to bottom the boxes are kind 3 (y 7), 2 (40), 1 (74) and 4 (91).
  QWidget* view = MakeCanvas(f, QRect(251, 107, 188, 123), Qt::white);
  const int tops[5] = {0, 74, 40, 7, 91};
  for (int k = 1; k <= 4; ++k) {
    chkTip_[static_cast<size_t>(k)] = MakeCheck(view, QRect(k == 4 ? 7 : 10, tops[k], 128, 18), 11.25, Qt::white);
    // Kinds 1..3 start ticked; kind 4 starts clear and is hidden next.
    chkTip_[static_cast<size_t>(k)]->setChecked(k != 4);
  }
  chkTip_[4]->hide();
  // Hidden here; EnterStep shows it when step 3 is entered by Back.
  label1_[30] = MakeLabel(f, QRect(140, 269, 463, 62), 12, true, QColor(128, 0, 0));
  label1_[30]->hide();
}

void FrmWizard::BuildTopicStep() {
  QWidget* f = frame1_[4];
  MakePanel(f, QRect(19, 36, 501, 334), QColor(244, 244, 236), kGreyBorder);
  // The canvas keeps references to tree_ and ignoreControlEvents_, so both members must live as
  // long as the canvas does.
  treeCanvas_ = new TreeCanvas(f, tree_, ignoreControlEvents_);
  treeCanvas_->setGeometry(20, 37, 499, 360);
  new ShapeWidget(f, QRect(519, 36, 225, 362), std::nullopt, kGreyBorder);
  label1_[16] = MakeLabel(f, QRect(535, 77, 68, 17), 11.25);
  amountShapes_[0] = MakePanel(f, QRect(638, 67, 53, 35), Qt::white, kGreyBorder);
  // The first amount box with its spinner for 1..99. The second pair, for 2..26, is built next and
  // hidden.
  txCan_[0] = MakeBox(f, QRect(640, 72, 48, 26), 11.25, true, Qt::black, 32767);
  vscroll2_[0] = Spinner(f, QRect(692, 67, 19, 36), 1, 99);
  label1_[21] = MakeLabel(f, QRect(535, 117, 98, 55), 11.25);
  amountShapes_[1] = MakePanel(f, QRect(638, 123, 53, 35), Qt::white, kGreyBorder);
  txCan_[1] = MakeBox(f, QRect(640, 127, 48, 24), 11.25, true, Qt::black, 32767);
  vscroll2_[1] = Spinner(f, QRect(692, 122, 19, 36), 2, 26);
  // The whole second amount row (caption, frame, box and spinner) starts hidden.
  for (QWidget* w : {static_cast<QWidget*>(label1_[21]), static_cast<QWidget*>(amountShapes_[1]),
                     static_cast<QWidget*>(txCan_[1]), static_cast<QWidget*>(vscroll2_[1])})
    w->hide();
  MakePanel(f, QRect(530, 172, 198, 1), kGreyBorder, kGreyBorder);
  label1_[27] = MakeLabel(f, QRect(547, 186, 56, 17), 11.25);
  label1_[27]->setText("TOTAL");
  MakePanel(f, QRect(638, 178, 53, 35), Qt::white, kGreyBorder);
  // Read-only and never focused: only RECUENTA writes it, and Next on step 4 is enabled only while
  // its number is not 0.
  txTot_ = MakeBox(f, QRect(640, 183, 47, 24), 11.25, true, Qt::black, 32767);
  txTot_->setReadOnly(true);
  txTot_->setFocusPolicy(Qt::NoFocus);

  MakePanel(f, QRect(553, 270, 145, 71), Qt::white, kPanelBorder);
  // The legend lists the kinds in the same top-to-bottom order as the kind boxes on step 3: 3, 2,
  // 1, then the hidden 4.
  const int kinds[4] = {3, 2, 1, 4};
  const QRect legend[4] = {QRect(585, 276, 91, 15), QRect(585, 296, 98, 15), QRect(585, 316, 98, 15),
                           QRect(585, 336, 117, 15)};
  for (int j = 0; j < 4; ++j) {
    // The picture name is built from the kind number, so the entry for kind 3 loads "ImgTIP3".
    QLabel* img = MakeImage(f, QRect(569, 275 + 20 * j, 12, 16), ("ImgTIP" + std::to_string(kinds[j])).c_str());
    // Clicks on the small picture go through to whatever lies beneath it.
    img->setAttribute(Qt::WA_TransparentForMouseEvents);
    label1_[31 + j] = MakeLabel(f, legend[j], 11.25, false, kGreyBorder);
    if (j == 3) {
      img->hide();
      label1_[34]->hide();
    }
  }
  MakePanel(f, QRect(19, 397, 501, 65), QColor(244, 248, 255), kGreyBorder);
  label1_[6] = MakeLabel(f, QRect(27, 401, 487, 56), 11.25);
  MakePanel(f, QRect(519, 397, 225, 65), QColor(244, 248, 255), kGreyBorder);
  // The progress picture and the three difficulty pictures share one spot and all start hidden.
  imageProgre_ = MakeImage(f, QRect(528, 404, 50, 24), "ImageProgre");
  imageProgre_->hide();
  for (int d = 1; d <= 3; ++d) {
    imgDif_[static_cast<size_t>(d)] = MakeImage(f, QRect(528, 404, 49, 24), ("ImgDIF" + std::to_string(d)).c_str());
    imgDif_[static_cast<size_t>(d)]->hide();
  }
  label1_[10] = MakeLabel(f, QRect(583, 407, 158, 24), 11.25);
  label1_[10]->hide();
}

void FrmWizard::BuildNumberingStep() {
  QWidget* f = frame1_[5];
  MakePanel(f, QRect(151, 60, 480, 109), Qt::white, kPanelBorder);
  label1_[5] = MakeLabel(f, QRect(163, 65, 57, 18), 9.75);
  label1_[0] = MakeLabel(f, QRect(276, 65, 108, 18), 9.75);
  label1_[9] = MakeLabel(f, QRect(399, 65, 51, 18), 9.75);
  MakeFieldBox(f, QRect(162, 83, 95, 25));
  MakeFieldBox(f, QRect(276, 83, 74, 25));
  MakeFieldBox(f, QRect(399, 83, 94, 25));
  // The maximum lengths are 16 for the prefix box and 4 each for the start-number and suffix
  // boxes. The start number begins as "1" and the suffix as ")", the same as the stored fallback.
  txProPre_ = MakeBox(f, QRect(166, 86, 86, 20), 12, true, kCaptionBlue, 16);
  txNumProbIni_ = MakeBox(f, QRect(279, 86, 67, 20), 12, true, kCaptionBlue, 4);
  txNumProbIni_->setText("1");
  txProSuf_ = MakeBox(f, QRect(405, 86, 83, 20), 12, true, kCaptionBlue, 4);
  txProSuf_->setText(")");
  label1_[14] = MakeLabel(f, QRect(163, 111, 456, 18), 9.75);
  MakeFieldBox(f, QRect(163, 129, 457, 28));
  picture2_ = new ColourStrip(f);
  picture2_->setGeometry(166, 132, 449, 24);
  // A small dark shape near the top-left corner of the colour strip.
  shape2_ = new ShapeWidget(picture2_, QRect(2, 2, 17, 17), std::nullopt, QColor(64, 64, 64), 3);
  // Beneath the panel: the row under the boxes holds the colour caption.
  MakeShownInPartLine(f, QRect(163, 172, 456, 17), {txProPre_, txProSuf_});

  MakePanel(f, QRect(151, 227, 480, 193), Qt::white, kPanelBorder);
  // check1_ sits above frame2_6_, which holds the first-page box, two combos and two sketch
  // places; the second sketch place starts hidden.
  check1_ = MakeCheck(f, QRect(169, 234, 230, 25), 9.75, Qt::white);
  frame2_6_ = MakeCanvas(f, QRect(271, 259, 335, 157), Qt::white);
  label1_[13] = MakeLabel(frame2_6_, QRect(9, 1, 131, 18), 9.75);
  MakeFieldBox(frame2_6_, QRect(7, 19, 62, 25));
  txIniPag_ = MakeBox(frame2_6_, QRect(10, 20, 56, 20), 12, true, kCaptionBlue, 4);
  label1_[11] = MakeLabel(frame2_6_, QRect(6, 54, 146, 18), 9.75);
  combo1_ = new QComboBox(frame2_6_);
  combo1_->setFont(ScreenFont(9.75));
  combo1_->setGeometry(6, 73, 146, combo1_->sizeHint().height());
  label1_[12] = MakeLabel(frame2_6_, QRect(6, 106, 146, 18), 9.75);
  combo2_ = new QComboBox(frame2_6_);
  combo2_->setFont(ScreenFont(9.75));
  combo2_->setGeometry(6, 125, 146, combo2_->sizeHint().height());
  image4_[0] = new QLabel(frame2_6_);
  image4_[0]->setGeometry(176, 54, 73, 96);
  image4_[1] = new QLabel(frame2_6_);
  image4_[1]->setGeometry(249, 54, 73, 96);
  image4_[1]->hide();
  // sketches_ is filled only at slots 5..10, each from the picture whose name ends in the slot
  // number.
  for (int s = 5; s <= 10; ++s) sketches_[static_cast<size_t>(s)] = WizardPicture("Image5_" + std::to_string(s));
}

void FrmWizard::BuildSolutionsStep() {
  QWidget* f = frame1_[6];
  MakePanel(f, QRect(154, 70, 436, 133), Qt::white, kPanelBorder);
  // Two separate canvases: the upper one (picture4_[1]) holds four options and the preview
  // picture, the lower one (picture4_[0]) holds two options.
  picture4_[1] = MakeCanvas(f, QRect(163, 76, 420, 123), Qt::white);
  option1_ = MakeOption(picture4_[1], QRect(16, 7, 160, 19), 11.25);
  option13_ = MakeOption(picture4_[1], QRect(16, 34, 214, 19), 11.25);
  option19_ = MakeOption(picture4_[1], QRect(16, 61, 213, 19), 11.25);
  option5_ = MakeOption(picture4_[1], QRect(16, 88, 206, 19), 11.25);
  image2_ = new QLabel(picture4_[1]);
  image2_->setGeometry(235, 5, 168, 112);
  image2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Two pictures held for image2_, which is the preview place on the upper canvas.
  img1h_ = WizardPicture("Img1h");
  img2h_ = WizardPicture("Img2h");
  MakeSolutionPreviewLabels(picture4_[1], lblProb_, lblSol_);
  MakePanel(f, QRect(154, 284, 436, 81), Qt::white, kPanelBorder);
  picture4_[0] = MakeCanvas(f, QRect(161, 287, 414, 73), Qt::white);
  option11_ = MakeOption(picture4_[0], QRect(25, 12, 211, 19), 11.25);
  option12_ = MakeOption(picture4_[0], QRect(25, 41, 213, 19), 11.25);
}

void FrmWizard::BuildTitlesStep() {
  QWidget* f = frame1_[7];
  // The titles step: a title line before, the main title, and two lines after. The maximum lengths
  // are 200, 150, 500 and 500. Each line except the main title has a keep box, and Finish reads
  // these into SaveTitleDefaults.
  const QColor captions(0, 0, 64), back(232, 232, 232);
  MakePanel(f, QRect(64, 80, 651, 277), back, kPanelBorder);
  label1_[7] = MakeLabel(f, QRect(75, 85, 422, 23), 11.25, false, captions);
  txtPretit_ = MakeBox(f, QRect(75, 107, 420, 25), 12, false, kCaptionBlue, 200);
  chkPretit_ = MakeCheck(f, QRect(504, 112, 207, 17), 9.75, back);
  MakeShownInPartLine(f, QRect(75, 134, 420, 17), {txtPretit_});
  label1_[2] = MakeLabel(f, QRect(75, 163, 422, 23), 11.25, false, captions);
  // CmdNextClick fills this box with the proposed title when it is still empty as step 4 is left.
  txTitulo_ = MakeBox(f, QRect(75, 187, 420, 25), 12, true, kCaptionBlue, 150);
  label1_[15] = MakeLabel(f, QRect(75, 225, 422, 23), 11.25, false, captions);
  txtPosti1_ = MakeBox(f, QRect(75, 248, 420, 25), 12, false, kCaptionBlue, 500);
  chkPosti1_ = MakeCheck(f, QRect(504, 254, 207, 17), 9.75, back);
  MakeShownInPartLine(f, QRect(75, 275, 420, 17), {txtPosti1_});
  txtPosti2_ = MakeBox(f, QRect(75, 309, 420, 25), 12, false, kCaptionBlue, 500);
  chkPosti2_ = MakeCheck(f, QRect(504, 314, 207, 17), 9.75, back);
  MakeShownInPartLine(f, QRect(75, 336, 420, 17), {txtPosti2_});
}
