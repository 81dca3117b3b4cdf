// The caption frames of the dialogs: a rounded, shadowed outline with a
// caption tab at its top left, drawn from the two skin pictures (active:
// blue tab, inactive: grey tab) onto a dialog's striped background.
#pragma once

#include <QImage>
#include <string>

// White with a light grey line on every even row, as every dialog's surface.
void PaintDialogBackground(QImage& surface);

// Draws a frame whose outer rectangle (tab and shadow included) is left, top,
// width, height in pixels of `target`; the top and the height are taken down
// to even numbers so that the skin's stripes stay in step with the
// background. Only the outline, the tab and the caption are drawn.
void DrawSkinButton(QImage& target, double left, double top, double width, double height, const std::string& caption,
                    bool active);

// The skin pictures (66 x 55 pixels each).
const QImage& ActiveSkin();
const QImage& InactiveSkin();
