// The start window: a new collection with the wizard, a saved collection, or
// one of three example collections; and whether the window shows at later
// starts. It leaves its answer in StartCommand() for the main window.
#pragma once

#include <array>
#include <string>

#include "core/text/window_texts.h"
#include "ui/dialogs/dialog_parts.h"

class ClickLabel;
class QCheckBox;

class FormIniOpt : public SkinDialog {
  Q_OBJECT

 public:
  static constexpr int kChoices = 5;
  static constexpr int kNewCollection = 4;
  static constexpr int kSavedCollection = 3;

  explicit FormIniOpt(QWidget* parent);

  // "" (nothing), "WIZARD:", "OPEN?:" or "OPEN:" + an example's path.
  const std::string& StartCommand() const { return startCommand_; }
  // Set when the window has closed: the check box, also stored as INI_WIN/SHOW.
  bool ShowStartWindow() const { return showStartWindow_; }

  // A click on choice `index` (its picture or either caption line).
  void ImageOP_Click(int index);
  void ImageOP_MouseDown(int index);
  void ImageOP_MouseUp(int index);
  void CancelCommand() override;

  ClickLabel* ChoicePicture(int i) const { return imageOP_[static_cast<size_t>(i)]; }
  ClickLabel* ActionLine(int i) const { return label2_[static_cast<size_t>(i)]; }
  ClickLabel* ObjectLine(int i) const { return label1_[static_cast<size_t>(i)]; }
  QWidget* Shadow(int i) const { return shape1_[static_cast<size_t>(i)]; }
  QLabel* Heading() const { return label4_; }
  QCheckBox* ShowAgainBox() const { return check1_; }
  SkinButton* CancelButton() const { return cancel_; }

  void done(int result) override;

 private:
  void Form_Load();
  void SetLanguage();
  QPoint Home(int index) const { return {114, 80 + 60 * (kChoices - 1 - index)}; }

  WindowTextStore texts_{"INO"};
  MainWindowTexts mainTexts_;
  std::string startCommand_;
  bool showStartWindow_ = true;
  bool closed_ = false;

  QLabel* label4_ = nullptr;  // the heading
  std::array<ClickLabel*, kChoices> imageOP_{};
  std::array<QWidget*, kChoices> shape1_{};       // each choice's shadow
  std::array<ClickLabel*, kChoices> label1_{};  // each choice's caption
  std::array<ClickLabel*, kChoices> label2_{};  // and its second line
  QCheckBox* check1_ = nullptr;                 // show this window at start
  SkinButton* cancel_ = nullptr;
};
