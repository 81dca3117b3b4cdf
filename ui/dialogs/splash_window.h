// The splash and About window: the product's title lines, version and
// reference on three coloured bands joined by two wave strips. As the splash
// it closes itself after 1500 ms or at the first click or key; as the About
// window it stays until a click or a key and offers the maker's web and mail
// links.
#pragma once

#include <array>
#include <string>

#include "ui/dialogs/dialog_parts.h"

class QTimer;
class ClickLabel;

// The colour scheme a scheme code picks: 0 "NAR", 1 "ROS", 2 "VER", 3 any other.
int ColourSchemeIndex(const std::string& code);
// The version and reference prefixes and the web label's page for a language code.
struct SplashLanguage {
  std::string VersionPrefix;
  std::string ReferencePrefix;
  std::string WebTooltip;
};
SplashLanguage SplashLanguageTexts(const std::string& languageCode, const std::string& site);

class FormSplash : public SkinDialog {
  Q_OBJECT

 public:
  static constexpr int kSplashMilliseconds = 1500;

  // aboutForm: the About window; otherwise the splash.
  FormSplash(QWidget* parent, bool aboutForm);

  void LblWEB_Click();
  void LlblMAIL_Click();

  bool AboutForm() const { return aboutForm_; }
  QLabel* TitleLine(int i) const { return titles_[static_cast<size_t>(i)]; }
  QLabel* VersionLabel() const { return lblVersion_; }
  QLabel* ReferenceLabel() const { return lblRef_; }
  ClickLabel* WebLabel() const { return lblWeb_; }
  ClickLabel* MailLabel() const { return lblMail_; }
  QWidget* Band(int i) const { return bands_[static_cast<size_t>(i)]; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void CancelCommand() override { reject(); }

 private:
  void Form_Load();

  bool aboutForm_;
  MainWindowTexts mainTexts_;
  QTimer* timer1_ = nullptr;  // closes the splash
  std::array<QLabel*, 4> titles_{};
  QLabel* lblRef_ = nullptr;
  QLabel* lblVersion_ = nullptr;
  ClickLabel* lblWeb_ = nullptr;
  ClickLabel* lblMail_ = nullptr;
  QLabel* lblCopyright_ = nullptr;
  QLabel* imgLogo_ = nullptr;
  QLabel* imageUp_ = nullptr;
  QLabel* imageDw_ = nullptr;
  std::array<QWidget*, 3> bands_{};
  QWidget* frame_ = nullptr;
};
