// Pieces shared by the dialogs: the skinned command buttons (a picture with a
// caption over it that moves while pressed), a surface that keeps what is
// painted on it, the dialogs' pictures and the main window's texts.
#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <functional>
#include <string>

#include "core/text/window_texts.h"

class ClickLabel;
class QListWidget;

// A command button drawn as a 141 x 34 picture with a centred caption label
// over it. Pressing any mouse button on the caption moves picture and caption
// one pixel right and down; releasing puts them back; a click on the caption
// runs Command unless the button is disabled.
class SkinButton : public QObject {
  Q_OBJECT

 public:
  SkinButton(QWidget* parent, const QPixmap& face);

  // The resting place of the picture; the caption sits 6 pixels lower.
  void SetHome(int left, int top);
  QPoint Home() const { return home_; }
  void SetCaption(const std::string& text);
  std::string Caption() const;
  // A disabled button shows `face` (when given) and ignores clicks.
  void SetEnabled(bool enabled, const QPixmap& face = QPixmap());
  bool Enabled() const { return enabled_; }
  void SetFace(const QPixmap& face);

  QLabel* Picture() const { return picture_; }
  ClickLabel* CaptionLabel() const { return caption_; }
  std::function<void()> Command;

 private:
  void Press();
  void Release();

  QLabel* picture_;
  ClickLabel* caption_;
  QPoint home_;
  bool enabled_ = true;
};

// A widget that shows a picture painted once (the striped dialog background
// with its caption frames) and repaints from it.
class PaintedSurface : public QWidget {
 public:
  explicit PaintedSurface(QWidget* parent) : QWidget(parent) {}
  QImage& Image() { return image_; }
  // A white surface of the given size with a light grey line on every even row.
  void PaintStripes(int width, int height);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QImage image_;
};

// A picture of the dialogs (program folder's "dialogs" folder, PNG); a null
// pixmap when it is missing.
QPixmap DialogPicture(const std::string& name);
// The skinned button faces, shared with the wizard: normal and greyed.
QPixmap ButtonFace();
QPixmap GreyButtonFace();

// The main window's texts that the dialogs show (module "MAI"), read afresh
// by each dialog as it opens.
class MainWindowTexts {
 public:
  std::string Get(const std::string& key, bool removeAmpersand = false) { return store_.GetL_win(key, removeAmpersand); }

 private:
  WindowTextStore store_{"MAI"};
};

// A modal dialog's common frame: fixed size, no minimise or maximise box, key
// presses seen before the controls (Esc runs Cancel, Enter runs nothing).
class SkinDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SkinDialog(QWidget* parent);
  // Sizes the client area and keeps it fixed.
  void SetClientSize(int width, int height);

 protected:
  // Esc: the dialog's cancel; other keys are the dialog's own.
  virtual void CancelCommand() { reject(); }
  virtual bool KeyPreview(QKeyEvent* event) { return false; }
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

// A warning box (exclamation icon, OK, the application title); the dialog
// stays open after it.
void DialogWarning(const std::string& text);

// Ticks every entry of a check list (0), none (1) or turns each over (2); the
// list is hidden while its entries change so that it repaints once.
void SetListTicks(QListWidget* list, int how);
