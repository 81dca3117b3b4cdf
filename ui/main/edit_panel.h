// The problem edit panel: a floating panel of the main window in which the
// user picks a problem type by subject, topic and type, sees a freshly
// generated candidate of it on a preview page (statement or solution side,
// zoomable), and inserts it into the collection or puts it in place of a
// problem. The floating frame moves and resizes it, never smaller than
// 758 x 450 pixels.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/generation/problem_record.h"
#include "render/page_frame.h"
#include "ui/common/floating_panel.h"

class QComboBox;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QScrollBar;
class QTimer;
class ClickLabel;
class PageCanvas;
class PageViewer;
class PictureButton;
class ReversedScrollBar;

class EditPanel : public FloatingPanel {
  Q_OBJECT

 public:
  static constexpr int kMinWidth = 758;
  static constexpr int kMinHeight = 450;

  // `parent` is the main window's client area: the panel moves and resizes
  // inside it.
  explicit EditPanel(QWidget* parent);
  ~EditPanel() override;

  // Window texts, set once by the main window.
  void SetTexts(const std::function<std::string(const std::string&)>& text);
  // The main window's wheel target: 2 while the panel has the user's attention.
  std::function<void(int)> WheelTargetChanged;

  // ---- content (edit_panel_content.cpp)
  // Places the panel anew, shows it and fills its lists; for the one selected
  // problem of the page it chooses that problem's position and type and
  // previews a new problem of the same type.
  void PreviewLoadDialog();
  void PosicionarPicEdiPro();
  void PreviewCreateProb();
  // Renders the candidate's statement, or its solution, on the preview page.
  void PreviewShowProbONPrevie(bool solution);
  void PreviewInsertarProb2Main(bool replace);
  void ComboAsig_Click();
  void ComboTema_Click();
  void ComboTipo_Click();
  void ComboPos_Click();
  void CmdInsert_Click();
  void CmdReplace_Click();
  // Fixed preview zoom items 0..7 (50 % .. 250 %), and page width.
  void cmnu_zoom_Click(int item);
  void cmnu_zoomANCHO_Click();

  // ---- layout, view switches, toolbar, spinner (edit_panel.cpp)
  // Lays the frame and the inside out for the panel's present size.
  void PicEdiPro_Resize();
  void LabelProb_Click();
  void LabelSol_Click();
  void PicToolB2_Click(int index);
  void VScroll3_Change(int value);
  void TimerCreateAndShowPRev_Timer();
  void ImageClose_Click();
  // One wheel turn while the wheel scrolls the preview.
  void Wheel(int rotation);

  // ---- state and parts, for the window and for tests
  const ProblemRecord& Candidate() const { return previewCandidate_; }
  double PreviewZoom() const;
  bool ShowsStatement() const { return previewShowsStatement_; }
  bool PageWidthChecked() const;
  int RegenerationCount() const { return regenerations_; }
  PictureButton* ToolButton(int i) const { return picToolB2_[static_cast<size_t>(i)]; }
  PageViewer* Back() const { return pictBack_; }
  PageCanvas* Preview() const { return picture4_; }
  QWidget* PreviewShadow() const;
  ReversedScrollBar* VScroll2() const { return vScroll2_; }
  ReversedScrollBar* HScroll2() const { return hScroll2_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FrameGrabbed() override { SetWheelTarget(2); }
  // A page-width preview is refitted when a resize ends.
  void ResizeEnded() override;
  void CloseClicked() override { ImageClose_Click(); }

 private:
  void BuildControls();
  void PaintTabs();
  void SetWheelTarget(int target);
  void SizePreviewPage(double zoom);
  void FillPositions(int chosenNumber);
  void ClearPreview();
  void ResetTypeControls();

  std::function<std::string(const std::string&)> text_;

  QLabel* lblTIT_ = nullptr;  // the frame's title
  QWidget* picCtrl_ = nullptr;  // subject, topic and type
  QLabel* labelAsig_ = nullptr;
  QLabel* labelTema_ = nullptr;
  QLabel* labelTipo_ = nullptr;
  QLabel* labelDesc_ = nullptr;
  QComboBox* comboAsig_ = nullptr;
  QComboBox* comboTema_ = nullptr;
  QComboBox* comboTipo_ = nullptr;
  QWidget* picCtrl2_ = nullptr;  // position, count, Replace and Insert
  QWidget* line2_ = nullptr;     // the line between the two
  QLabel* labelPos_ = nullptr;
  QComboBox* comboPos_ = nullptr;
  QLabel* labelTipoDoc_ = nullptr;
  QLabel* labelNCues_ = nullptr;
  QLineEdit* txCan_ = nullptr;      // questions in each problem
  QScrollBar* vScroll3_ = nullptr;  // their spinner
  QPushButton* cmdReplace_ = nullptr;
  QPushButton* cmdInsert_ = nullptr;
  QWidget* pictureTool_ = nullptr;
  std::array<PictureButton*, 2> picToolB2_{};  // regenerate, zoom
  ClickLabel* labelProb_ = nullptr;
  ClickLabel* labelSol_ = nullptr;
  // The preview: its page, and the page and bars under their names here.
  PageViewer* pictBack_ = nullptr;
  PageCanvas* picture4_ = nullptr;
  ReversedScrollBar* vScroll2_ = nullptr;
  ReversedScrollBar* hScroll2_ = nullptr;
  QTimer* timerCreateAndShowPRev_ = nullptr;
  QMenu* cmnu_zoom_ = nullptr;

  ProblemRecord previewCandidate_;
  PageFrame previewFrame_;  // what the preview's last render left
  bool previewShowsStatement_ = true;
  bool previewAutoCreate_ = true;
  bool ignoreControlEvents_ = false;
  int regenerations_ = 0;
};
