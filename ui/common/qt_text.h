// Texts between the program (UTF-8 std::string) and Qt's widgets.
#pragma once

#include <QString>
#include <string>

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// A name shown as a menu item as it is written: an "&" in it is no access key.
inline QString LiteralMenuText(const std::string& s) { return Q(s).replace('&', "&&"); }
// The name such an item shows.
inline std::string LiteralMenuName(const QString& menuText) {
  return QString(menuText).replace("&&", "&").toStdString();
}
