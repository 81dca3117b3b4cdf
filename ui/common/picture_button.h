// A button drawn as one of its prepared pictures: normal, pressed, under the
// mouse, disabled. The toolbar and the page-turn buttons are such buttons.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class PictureButton;

// The floating panels' close button (pictures ImageCloseUP and ImageCloseDW).
PictureButton* MakeCloseButton(QWidget* parent);

class PictureButton : public QWidget {
  Q_OBJECT

 public:
  enum Look { Normal, Pressed, Hover, Disabled };

  explicit PictureButton(QWidget* parent);

  void SetPictures(QImage normal, QImage pressed, QImage hover, QImage disabled = QImage());
  // Pictures made when their look is first shown or asked for: `make`
  // answers the picture of a look (a null image for a look without one). The
  // looks a run never shows are never read from their files.
  void SetPictureSource(std::function<QImage(Look)> make);
  QImage& PictureOf(Look look);
  // Shows the picture of a look (a missing disabled picture shows the normal one).
  void ShowLook(Look look);
  Look CurrentLook() const { return look_; }
  // The text naming the button's command.
  QString Tag;
  // When set, the pressed look appears only while it answers true.
  std::function<bool()> PressAllowed;
  // When set, the hover look appears only while it answers true.
  std::function<bool()> HoverAllowed;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void changeEvent(QEvent* e) override;

 private:
  QImage pictures_[4];
  bool made_[4] = {};
  std::function<QImage(Look)> make_;
  Look look_ = Normal;
  bool pressed_ = false;
};
