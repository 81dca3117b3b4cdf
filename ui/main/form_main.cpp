#include "ui/main/form_main.h"

#include <QCloseEvent>

#include "core/text/shared_texts.h"
#include "platform/program_env.h"

FormMain::FormMain(QWidget* parent) : QMainWindow(parent) {
  texts_.LoadIdioma("MAI");
  SetLanguage();
  resize(1000, 760);
}

void FormMain::SetLanguage() {
  ApplyMainWindowTexts(texts_);
  setWindowTitle(QString::fromStdString(platform::AppTitle()));
}

void FormMain::closeEvent(QCloseEvent* event) {
  platform::EmptyQlTemp();
  event->accept();
}
