// Texts between the program (UTF-8 std::string) and Qt's widgets.
#pragma once

#include <QString>
#include <string>

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
