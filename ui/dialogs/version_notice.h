// The new-version notice: the installed and the available version and the
// download address, which OK or a click on it hands to the shell.
#pragma once

#include <array>
#include <string>

#include "core/text/window_texts.h"
#include "ui/dialogs/dialog_parts.h"

class QLineEdit;

// What the update check found.
struct UpdateResult {
  bool UpdateFound = false;
  std::string UpdateAddress;  // the download address
  std::string UpdateVersion;  // "major.minor.revision"
};

class VersionNoticeDialog : public SkinDialog {
  Q_OBJECT

 public:
  VersionNoticeDialog(QWidget* parent, const UpdateResult& update);

  // OK and a click on the link: opens the address (only an https:// one; a
  // failure is reported) and closes.
  void OpenAddress();
  void CancelCommand() override { reject(); }

  QLabel* TextLabel(int i) const { return label1_[static_cast<size_t>(i)]; }
  QLineEdit* Link() const { return text1_; }
  SkinButton* Button(int i) const { return buttons_[static_cast<size_t>(i)]; }

 protected:
  bool KeyPreview(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent*) override;

 private:
  void SetLanguage_VER();

  UpdateResult update_;
  WindowTextStore texts_{"A2R"};
  MainWindowTexts mainTexts_;
  QWidget* shape1_ = nullptr;  // the white upper panel
  QWidget* shape2_ = nullptr;  // the blue lower panel
  std::array<QLabel*, 6> label1_{};  // the notice's text lines
  QLineEdit* text1_ = nullptr;  // the download address
  QLabel* image2_ = nullptr;    // the product picture
  std::array<SkinButton*, 2> buttons_{};
};

// Shows the notice modally while update.UpdateFound is set.
void ShowVersionNotice(QWidget* parent, const UpdateResult& update);
