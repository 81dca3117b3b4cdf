// The pictures of the wizard's design (button pictures, tree icons, kind and
// difficulty pictures, page sketches), read from the program folder's
// "wizard" folder by name: "ImgPLUS" is wizard/ImgPLUS.png.
#pragma once

#include <QPixmap>
#include <string>

// A null pixmap when the file is missing or unreadable.
QPixmap WizardPicture(const std::string& name);
// A picture file of any format (the subject pictures); null when unreadable.
QPixmap PictureFile(const std::string& path);
