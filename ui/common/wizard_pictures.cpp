/*
 * Reads pictures into pixmaps, letting the file's content rather than its extension choose the
 * format. WizardPicture adds the wizard folder and the .png ending to a name.
 */
#include "ui/common/wizard_pictures.h"

#include <QImage>
#include <QImageReader>

#include "platform/program_env.h"

QPixmap PictureFile(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap WizardPicture(const std::string& name) {
  return PictureFile((platform::ProgramFolder() / "wizard" / (name + ".png")).string());
}
