// A rounded, shadowed frame with a caption tab at its top left, drawn around
// a group of controls on a dialog surface. Outer rectangle in pixels, tab and
// shadow included; the inside is left as the surface shows it.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

void DrawCaptionFrame(QPainter& p, QRectF outer, const QString& caption, bool active);
