// Plain coloured areas: a widget's background colour.
#pragma once

class QColor;
class QWidget;

// Sets the widget's background colour without painting it.
void SetBackground(QWidget* w, const QColor& colour);
// Sets the colour and has the widget paint its background with it.
void FillBackground(QWidget* w, const QColor& colour);
