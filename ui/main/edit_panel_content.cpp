// The edit panel's content: its placement and lists, the candidate problem,
// the preview page, inserting and replacing, and the preview zoom.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>
#include <limits>

#include "document/collection_layout.h"
#include "core/generation/generate_problem.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "document/collection.h"
#include "document/document_host.h"
#include "document/edit_commands.h"
#include "document/layout_items.h"
#include "platform/canvas.h"
#include "platform/qt_canvas.h"
#include "platform/random.h"
#include "render/page_frame.h"
#include "render/render_markup.h"
#include "ui/main/catalogue_lists.h"
#include "ui/main/edit_panel.h"
#include "ui/common/page_canvas.h"
#include "ui/common/page_viewer.h"
#include "ui/common/picture_button.h"
#include "ui/common/reversed_scroll_bar.h"
#include "ui/common/skin_widgets.h"

namespace {

// The cap passed to each catalogue list (subjects, topics, types).
constexpr int kListLimit = 100;
// The highest question count the spinner offers, whatever the type allows.
constexpr int kMaxQuestions = 26;
// The value the hidden spinner is reset to and the top of its range.
constexpr int kSpinnerTop = 28;

// Non-negative numbers get a leading space and negative ones keep their minus sign: 5 gives " 5"
// and -3 gives "-3".
std::string Signed(long long v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

// The number box of the preview, coloured as the collection's.
std::string NumberBox(const CollectionHeader& h, const std::string& number) {
  // The collection's colour is a packed number: bits 0-7 are red, 8-15 green, and the rest blue,
  // which is left unmasked. For example, 660510 gives red 30, green 20 and blue 10.
  const double colour = h.COLRESPRO;
  const long long red = static_cast<long long>(std::floor(colour)) & 0xFF;
  const long long green = static_cast<long long>(std::floor(colour / 256)) & 0xFF;
  const long long blue = static_cast<long long>(std::floor(colour / 65536));
  return "&BC=" + Signed(red) + ";" + Signed(green) + ";" + Signed(blue) + ":&FF=REC,20,5.5:&+B" + h.PROPRE + number +
         h.PROSUF + " &-B&BC=Blanco:&FF=REC,20,5.5:";
}

// When no item is current this gives "" rather than the box's edit text.
std::string Current(const QComboBox* c) { return c->currentIndex() < 0 ? "" : c->currentText().toStdString(); }

// The filled box has no current item, so the user or the caller must pick one.
void Fill(QComboBox* c, const std::vector<std::string>& items) {
  c->clear();
  for (const std::string& s : items) c->addItem(QString::fromStdString(s));
  c->setCurrentIndex(-1);
}

// Only an exact match is selected. A text that is not found clears the selection (index -1) and
// returns false.
bool Select(QComboBox* c, const std::string& text) {
  const int i = c->findText(QString::fromStdString(text), Qt::MatchExactly);
  c->setCurrentIndex(i);
  return i >= 0;
}

// Drops the leading difficulty code, if any, so only the description text is shown.
std::string WithoutDifficulty(const std::string& description) {
  for (const char* code : {"&DP", "&D1", "&D2", "&D3"})
    if (txt::StartsWith(description, code)) return txt::Mid(description, 4);
  return description;
}

}  // namespace

// ---- placement and opening

void EditPanel::PosicionarPicEdiPro() {
  lblTIT_->setFont(ScreenFont(12, false));
  for (QWidget* w : std::initializer_list<QWidget*>{labelAsig_, labelTema_, labelTipo_, labelPos_, labelTipoDoc_,
                                                    labelNCues_, comboAsig_, comboTema_, comboTipo_, comboPos_})
    w->setFont(ScreenFont(11, false));
  for (QWidget* w : std::initializer_list<QWidget*>{labelDesc_, cmdInsert_, cmdReplace_, labelProb_, labelSol_})
    w->setFont(ScreenFont(10, false));
  txCan_->setFont(ScreenFont(12, true));

  // Centres the panel across the client area. An inner width of 1000 gives left = 121.
  const int left = static_cast<int>(txt::RoundToLong((InnerWidth() - kMinWidth) / 2.0));
  setGeometry(left, 80, kMinWidth, kMinHeight);
  pictureTool_->show();
  for (int i = 0; i < 7; ++i) Handle(i)->setEnabled(true);
  PaintTabs();
  labelDesc_->clear();

  PlaceFrame();
  pictBack_->SetZoom(1.0);
  // Both control blocks start 3 px below the title.
  const int top = lblTIT_->y() + lblTIT_->height() + 3;
  picCtrl_->setGeometry(4, top, picCtrl_->width(), 122);
  picCtrl2_->setGeometry(picCtrl2_->x(), top, 350, 122);

  labelAsig_->setGeometry(6, 2, 100, 24);
  comboAsig_->setGeometry(110, 2, comboAsig_->width(), 24);
  labelTema_->setGeometry(6, 31, 100, 24);
  comboTema_->setGeometry(110, 31, comboTema_->width(), 24);
  labelTipo_->setGeometry(6, 60, 100, 24);
  comboTipo_->setGeometry(110, 60, comboTipo_->width(), 24);
  labelDesc_->setGeometry(6, 89, labelDesc_->width(), 30);

  comboPos_->setGeometry(14, 25, 75, 24);
  labelPos_->setGeometry(14, 5, 80, 18);
  labelTipoDoc_->setGeometry(14, 60, 160, 20);
  cmdReplace_->setGeometry(14, 85, 110, 28);
  // Insert sits 44 px right of Replace, at x = 14 + 110 + 44 = 168.
  cmdInsert_->setGeometry(14 + cmdReplace_->width() + 44, 85, 110, 28);
  labelNCues_->setGeometry(100, 5, 236, 18);
  txCan_->setGeometry(270, 25, 44, 26);
  // The spinner is glued to the right of the count box, at x = 270 + 44 + 1 = 315, with the same
  // height.
  vScroll3_->setGeometry(txCan_->x() + txCan_->width() + 1, txCan_->y(), 17, txCan_->height());
  line2_->setGeometry(1, 1, 1, picCtrl2_->height());

  // The toolbar buttons are laid side by side at their picture's size, 2 px in, and the strip is 4
  // px taller than one button.
  const QSize button = picToolB2_[0]->PictureOf(PictureButton::Normal).size();
  pictureTool_->setGeometry(4, picCtrl_->y() + 122, pictureTool_->width(), button.height() + 4);
  for (size_t i = 0; i < picToolB2_.size(); ++i)
    picToolB2_[i]->setGeometry(button.width() * static_cast<int>(i) + 2, 1, button.width(), button.height());

  // The first resize lays the viewer out so the page-width fit measures its real width. The second
  // lays out again around the resized page.
  PicEdiPro_Resize();
  cmnu_zoomANCHO_Click();
  PicEdiPro_Resize();
}

void EditPanel::PreviewLoadDialog() {
  previewAutoCreate_ = true;
  SetWheelTarget(2);
  PosicionarPicEdiPro();
  show();
  raise();
  labelDesc_->clear();
  for (QComboBox* c : {comboAsig_, comboTema_, comboTipo_, comboPos_}) c->clear();

  PrepareCatalogue();

  const DocumentState& d = Doc();
  // While this flag is set the combo handlers return at once, so filling the lists starts no
  // cascade of clears and previews.
  ignoreControlEvents_ = true;
  FillPositions(-1);
  Fill(comboAsig_, CatalogueSubjects(kListLimit));
  ignoreControlEvents_ = false;
  ClearPreview();

  // The preview opens empty unless there is a laid-out page with problems and no long operation
  // running.
  if (d.LayoutItemCount == 0 || ProblemCount() == 0 || d.AppBusy) return;
  const std::vector<int> marked = Host().SelectedProblems();
  // A position and type are chosen only when exactly one problem is selected.
  if (marked.size() != 1) return;
  // Selected indices may be negative; only their magnitude is used as the 1-based problem index.
  const int index = std::abs(marked.front());
  if (index < 1 || index > ProblemCount()) return;
  const ProblemRecord& problem = Problem(index);

  ignoreControlEvents_ = true;
  // The position list counts from PROINI, so index 3 with PROINI 10 selects "12".
  Select(comboPos_, std::to_string(index + d.Header.PROINI - 1));
  ignoreControlEvents_ = false;

  const CatalogueEntry entry = FindCatalogueModuleType(problem.ModuleName, problem.TypeNumber);
  if (!entry.Found) return;
  previewCandidate_ = problem;
  // Grouping is dropped so the candidate previews as a problem standing alone.
  previewCandidate_.GroupSize = 1;
  previewCandidate_.GroupIndex = 1;

  ignoreControlEvents_ = true;
  // Each level is selected with the handlers muted, then its handler runs unmuted so the next list
  // gets filled.
  Select(comboAsig_, entry.Subject);
  ignoreControlEvents_ = false;
  ComboAsig_Click();
  ignoreControlEvents_ = true;
  Select(comboTema_, entry.TopicTitle);
  ignoreControlEvents_ = false;
  ComboTema_Click();
  ignoreControlEvents_ = true;
  Select(comboTipo_, entry.ShortTitle);
  ignoreControlEvents_ = false;
  // Auto-create is off so ComboTipo_Click does not generate a problem that the item count below
  // would make stale.
  previewAutoCreate_ = false;
  ComboTipo_Click();
  previewAutoCreate_ = true;

  // The problem's own question count replaces the spinner default that ComboTipo_Click chose.
  if (problem.ItemCount > 1) {
    ignoreControlEvents_ = true;
    vScroll3_->setValue(problem.ItemCount);
    txCan_->setText(QString::number(problem.ItemCount));
    previewCandidate_.ItemCount = problem.ItemCount;
    ignoreControlEvents_ = false;
  }
  PreviewCreateProb();
  PreviewShowProbONPrevie(false);
}

void EditPanel::FillPositions(int chosenNumber) {
  const int first = Doc().Header.PROINI;
  std::vector<std::string> numbers;
  // The list has one more number than there are problems, so the last entry inserts after the end.
  // PROINI 1 with 4 problems gives "1" to "5".
  for (int n = first; n <= first + ProblemCount(); ++n) numbers.push_back(std::to_string(n));
  Fill(comboPos_, numbers);
  // -1 leaves no position selected.
  if (chosenNumber >= 0) Select(comboPos_, std::to_string(chosenNumber));
}

void EditPanel::ClearPreview() { picture4_->Clear(); }

// ---- subject, topic, type and position

void EditPanel::ResetTypeControls() {
  labelDesc_->clear();
  labelTipoDoc_->clear();
  labelNCues_->hide();
  txCan_->hide();
  vScroll3_->hide();
  vScroll3_->setRange(2, kSpinnerTop);
  vScroll3_->setValue(kSpinnerTop);
  ClearPreview();
}

void EditPanel::ComboAsig_Click() {
  // Clearing and refilling the lower boxes could fire their handlers again; the flag stops that
  // re-entry.
  if (ignoreControlEvents_) return;
  ignoreControlEvents_ = true;
  ResetTypeControls();
  comboTema_->clear();
  comboTipo_->clear();
  Fill(comboTema_, CatalogueTopics(Current(comboAsig_), kListLimit));
  ignoreControlEvents_ = false;
}

void EditPanel::ComboTema_Click() {
  if (ignoreControlEvents_) return;
  ignoreControlEvents_ = true;
  ResetTypeControls();
  comboTipo_->clear();
  // Types are listed only once a topic is chosen.
  if (comboTema_->currentIndex() >= 0)
    Fill(comboTipo_, CatalogueTypes(Current(comboAsig_), Current(comboTema_), kListLimit));
  ignoreControlEvents_ = false;
}

void EditPanel::ComboTipo_Click() {
  // The wheel target is set even for a muted call.
  SetWheelTarget(2);
  if (ignoreControlEvents_) return;
  labelTipoDoc_->clear();
  labelDesc_->clear();
  labelNCues_->hide();
  txCan_->hide();
  vScroll3_->hide();
  ClearPreview();
  // Until a type is found the candidate has no module, which makes PreviewCreateProb do nothing.
  previewCandidate_.ModuleName.clear();
  previewCandidate_.TypeNumber = 0;
  if (comboTipo_->currentIndex() < 0) return;
  const CatalogueEntry entry = FindCatalogueType(Current(comboAsig_), Current(comboTema_), Current(comboTipo_));
  if (!entry.Found) return;

  ProblemRecord& c = previewCandidate_;
  c.ModuleName = entry.ModuleName;
  c.TypeNumber = entry.TypeNumber;
  c.GroupSize = 1;
  c.GroupIndex = 1;
  c.VariantNumber = static_cast<int>(platform::Rnd() * 9000);
  c.SerialNumber = static_cast<int>(platform::Rnd() * 900);
  labelDesc_->setText(QString::fromStdString(WithoutDifficulty(entry.Description)));

  ignoreControlEvents_ = true;
  // Only kinds '1' and '2' take a question count. The top is min(MaxItems, 26) and at least 2, and
  // the default is 6 unless the top is below 6. MaxItems 4 gives 2..4 with value 2; MaxItems 40
  // gives 2..26 with value 6.
  if (entry.Kind == '1' || entry.Kind == '2') {
    labelNCues_->show();
    txCan_->show();
    vScroll3_->show();
    const int most = std::min(entry.MaxItems, kMaxQuestions);
    vScroll3_->setRange(2, std::max(2, most));
    vScroll3_->setValue(most < 6 ? 2 : 6);
    txCan_->setText(QString::number(vScroll3_->value()));
  }
  // Other kinds leave the document-kind label empty, as does a missing text source.
  const char* kindKey = entry.Kind == '1' ? "Question" : entry.Kind == '2' ? "Exercise" : entry.Kind == '3' ? "Problem" : "";
  labelTipoDoc_->setText(*kindKey && text_ ? QString::fromStdString(text_(kindKey)) : QString());
  c.ItemCount = vScroll3_->value();
  // Switches to the statement side with handlers muted.
  LabelProb_Click();
  // Defaults to the first position when none is chosen.
  if (comboPos_->currentIndex() < 0 && comboPos_->count() > 0) comboPos_->setCurrentIndex(0);
  ignoreControlEvents_ = false;

  if (previewAutoCreate_) {
    PreviewCreateProb();
    PreviewShowProbONPrevie(false);
  }
}

void EditPanel::ComboPos_Click() {
  SetWheelTarget(2);
  if (ignoreControlEvents_ || comboPos_->currentIndex() < 0) return;
  // Redraws whichever side is showing.
  PreviewShowProbONPrevie(!previewShowsStatement_);
}

// ---- the candidate and its preview

void EditPanel::PreviewCreateProb() {
  ProblemRecord& c = previewCandidate_;
  // Without a chosen type there is nothing to generate.
  if (c.ModuleName.empty()) return;
  c.VariantNumber = static_cast<int>(platform::Rnd() * 9999);
  c.GroupSize = 1;
  c.GroupIndex = 1;
  // Each call counts as a regeneration, including those made by insert, replace and opening.
  ++regenerations_;
  // A candidate that cannot be generated shows the error markup that says why.
  GeneratedProblem made = GenerateProblem(c);
  c.Statement = std::move(made.Statement);
  c.Solution = std::move(made.Solution);
}

// Drawn into the preview's own frame: the page's marks and selection are
// not touched.
void EditPanel::PreviewShowProbONPrevie(bool solution) {
  ClearPreview();
  // With no type chosen the page is left blank.
  if (comboTipo_->currentIndex() < 0) return;
  const std::string box = NumberBox(Doc().Header, Current(comboPos_));
  // The solution side puts a bold answer heading and a line feed before the number box.
  const std::string body = solution ? "&+B" + SharedText("Answer") + "&-B:&LF" + box + previewCandidate_.Solution
                                    : box + previewCandidate_.Statement;
  const std::string text = MarkLine(1) + body;
  const double zoom = PreviewZoom();
  // Text is 12 points scaled by the zoom: 1.5 gives 18.
  double size = zoom * 12;
  RenderMarkup(text, size, RenderTarget::Screen(picture4_->Picture(), zoom), previewFrame_);
  picture4_->update();
}

// ---- insert and replace

void EditPanel::PreviewInsertarProb2Main(bool replace) {
  if (comboTipo_->currentIndex() < 0) return;
  // Turns the shown number back into a 1-based index: "12" with PROINI 10 gives 3.
  const int p = static_cast<int>(txt::RoundToLong(txt::Val(Current(comboPos_)))) - Doc().Header.PROINI + 1;
  InsertProblemCommand(previewCandidate_, p, replace);
}

void EditPanel::CmdInsert_Click() {
  SetWheelTarget(2);
  if (comboTipo_->currentIndex() < 0) return;
  // The number is kept because FillPositions rebuilds the list, which has one more entry after an
  // insert.
  const std::string chosen = Current(comboPos_);
  PreviewInsertarProb2Main(false);
  ignoreControlEvents_ = true;
  LabelProb_Click();
  ignoreControlEvents_ = false;
  PreviewCreateProb();
  // Reselects the same number in the rebuilt list, or none if nothing was chosen.
  FillPositions(chosen.empty() ? -1 : std::stoi(chosen));
  PreviewShowProbONPrevie(false);
}

void EditPanel::CmdReplace_Click() {
  SetWheelTarget(2);
  if (comboTipo_->currentIndex() < 0) return;
  PreviewInsertarProb2Main(true);
  ignoreControlEvents_ = true;
  LabelProb_Click();
  ignoreControlEvents_ = false;
  PreviewCreateProb();
  PreviewShowProbONPrevie(false);
}

// ---- preview zoom

void EditPanel::SizePreviewPage(double zoom) { pictBack_->SetZoom(zoom); }

void EditPanel::cmnu_zoom_Click(int item) {
  // Items outside 0..7 are ignored.
  if (item < 0 || item > 7) return;
  pictBack_->CheckZoomItem(item);
  SizePreviewPage(PageViewer::kFixedZooms[static_cast<size_t>(item)]);
  PicEdiPro_Resize();
  PreviewShowProbONPrevie(false);
}

void EditPanel::cmnu_zoomANCHO_Click() {
  pictBack_->CheckZoomItem(PageViewer::kPageWidthItem);
  // The page is fitted to the viewer's width less 4 px, at least 1, with no upper zoom limit.
  pictBack_->FitWidth(std::max(1, pictBack_->width() - 4), 0, std::numeric_limits<double>::max());
  PicEdiPro_Resize();
  PreviewShowProbONPrevie(!previewShowsStatement_);
}
