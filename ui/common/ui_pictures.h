// The window pictures of the program folder (its "ui" folder): toolbar
// buttons, page-turn buttons, backgrounds, close buttons and skins.
#pragma once

#include <QImage>
#include <string>

// The picture `name` + ".png", or a null image when it is missing.
QImage LoadUiPicture(const std::string& name);
