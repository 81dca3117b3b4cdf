// The main window.
#pragma once

#include <QMainWindow>

#include "core/text/window_texts.h"

class FormMain : public QMainWindow {
  Q_OBJECT

 public:
  explicit FormMain(QWidget* parent = nullptr);

  std::string GetL_win(const std::string& key, bool removeAmpersand = false) {
    return texts_.GetL_win(key, removeAmpersand);
  }
  void SetLanguage();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  WindowTextStore texts_{"MAI"};
};
