/*
 * Loads a named PNG from the program folder's ui folder and converts any picture that loads to
 * 32-bit RGB.
 */
#include "ui/common/ui_pictures.h"

#include "platform/program_env.h"

QImage LoadUiPicture(const std::string& name) {
  const auto path = platform::ProgramFolder() / "ui" / (name + ".png");
  QImage img(QString::fromStdString(path.string()));
  return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}
