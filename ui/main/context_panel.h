// The context panel: a small floating panel beside the selected problem with
// its actions (copy, paste, delete, insert of the same type, edit), a title
// bar to drag it by and a close button.
#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <functional>

class ClickLabel;
class PictureButton;

class ContextPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ContextPanel(QWidget* parent);

  // Sizes and places the title bar, the close button and the actions.
  void LayOut(double fontScale);
  void SetCaption(int index, const QString& text);
  ClickLabel* Action(int index) const { return lblCtx_[static_cast<size_t>(index)]; }
  QLabel* TitleBar() const { return label11_; }
  PictureButton* CloseButton() const { return imgCloseCtx_; }

  std::function<void(int)> ActionClicked;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* label11_;  // the title bar
  PictureButton* imgCloseCtx_;
  std::array<ClickLabel*, 5> lblCtx_{};
  bool panelDragActive_ = false;
  QPoint dragRef_;
};
