/*
 * Sets the window colour of a widget's palette; FillBackground also turns on automatic filling so
 * that the colour shows.
 */
#include "ui/common/widget_colours.h"

#include <QWidget>

void SetBackground(QWidget* w, const QColor& colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, colour);
  w->setPalette(pal);
}

void FillBackground(QWidget* w, const QColor& colour) {
  SetBackground(w, colour);
  w->setAutoFillBackground(true);
}
