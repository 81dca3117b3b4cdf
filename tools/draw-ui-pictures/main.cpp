// draw-ui-pictures OUTDIR: draws the main window's pictures as PNG files into
// OUTDIR (the program folder's "ui" folder): the toolbar buttons in their
// normal, pressed, hover and disabled looks, the page-turn buttons, the
// toolbar background, the close buttons of the floating panels and the two
// skins of the dialogs' caption frames.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Each toolbar button image is 68 × 53 pixels.
constexpr int kW = 68;
constexpr int kH = 53;
const QColor kTop(226, 237, 255);
const QColor kBottom(177, 206, 254);
const QColor kInk(38, 64, 120);

// main sets this output folder before the first Save call.
QString g_out;

void Save(const QImage& img, const QString& name) {
  const QString path = g_out + "/" + name + ".png";
  // A failed write is reported on stderr and the run carries on.
  if (!img.save(path, "PNG")) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

void Background(QPainter& p, int w, int h) {
  // The gradient always spans rows 0..55, whatever h is, so the 53-px buttons and the 55-px
  // ToolbarBack strip show the same colour at the same row.
  QLinearGradient g(0, 0, 0, 55);
  g.setColorAt(0, kTop);
  g.setColorAt(1, kBottom);
  p.fillRect(0, 0, w, h, g);
}

// ---------------------------------------------------------------- icons
// Each icon is drawn in a 32 x 32 box whose top-left corner is the origin.

QPen Pen(const QColor& c, double w = 1.6) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

struct Palette {
  // ink draws outlines and paper fills pages. accent and accent2 are the two highlight colours,
  // and warm fills the folder and the clipboard.
  QColor ink, paper, accent, accent2, warm;
};

// A page with its top-right corner cut 7 px. The two edges of the fold are drawn after the
// outline.
void Sheet(QPainter& p, const Palette& c, double x, double y, double w, double h) {
  QPainterPath s;
  s.moveTo(x, y);
  s.lineTo(x + w - 7, y);
  s.lineTo(x + w, y + 7);
  s.lineTo(x + w, y + h);
  s.lineTo(x, y + h);
  s.closeSubpath();
  p.setPen(Pen(c.ink, 1.3));
  p.setBrush(c.paper);
  p.drawPath(s);
  p.drawLine(QPointF(x + w - 7, y), QPointF(x + w - 7, y + 7));
  p.drawLine(QPointF(x + w - 7, y + 7), QPointF(x + w, y + 7));
}

void TextLines(QPainter& p, const Palette& c, double x, double y, double w, int n) {
  p.setPen(Pen(c.accent, 1.4));
  // The lines are 4 px apart, and every odd line is 4 px shorter.
  for (int i = 0; i < n; ++i) p.drawLine(QPointF(x, y + 4 * i), QPointF(x + w - (i % 2) * 4, y + 4 * i));
}

void Open(QPainter& p, const Palette& c) {
  QPainterPath back;
  back.moveTo(3, 8);
  back.lineTo(12, 8);
  back.lineTo(15, 11);
  back.lineTo(27, 11);
  back.lineTo(27, 27);
  back.lineTo(3, 27);
  back.closeSubpath();
  p.setPen(Pen(c.ink, 1.3));
  p.setBrush(c.warm.darker(115));
  p.drawPath(back);
  // The folder's back, drawn darker, goes first, then the sheet, and the front flap is drawn last
  // so it covers the sheet's lower part.
  Sheet(p, c, 8, 4, 16, 16);
  QPainterPath front;
  front.moveTo(3, 27);
  front.lineTo(8, 15);
  front.lineTo(31, 15);
  front.lineTo(27, 27);
  front.closeSubpath();
  p.setBrush(c.warm);
  p.drawPath(front);
}

void New(QPainter& p, const Palette& c) {
  Sheet(p, c, 6, 3, 20, 26);
  TextLines(p, c, 10, 13, 11, 4);
  p.setPen(Pen(c.accent2, 2.2));
  // A plus sign in accent2 over the sheet's top-right corner.
  p.drawLine(QPointF(25, 2), QPointF(25, 10));
  p.drawLine(QPointF(21, 6), QPointF(29, 6));
}

void SaveIcon(QPainter& p, const Palette& c) {
  QPainterPath body;
  body.addRoundedRect(QRectF(4, 4, 24, 24), 2.5, 2.5);
  p.setPen(Pen(c.ink, 1.3));
  p.setBrush(c.accent);
  p.drawPath(body);
  p.setBrush(c.paper);
  p.drawRect(QRectF(8, 4, 16, 9));
  p.setBrush(c.ink);
  p.drawRect(QRectF(18, 6, 3, 5));
  p.setBrush(c.paper);
  p.drawRect(QRectF(8, 17, 16, 11));
  p.setPen(Pen(c.accent, 1.2));
  p.drawLine(QPointF(11, 21), QPointF(21, 21));
  p.drawLine(QPointF(11, 24), QPointF(21, 24));
}

// Angles are in degrees, counter-clockwise, as Qt's arc functions take them; a negative span runs
// clockwise.
void ArcArrow(QPainter& p, const QColor& colour, QPointF centre, double r, double fromDeg, double spanDeg) {
  QPainterPath arc;
  const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
  arc.arcMoveTo(box, fromDeg);
  arc.arcTo(box, fromDeg, spanDeg);
  p.setPen(Pen(colour, 2.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  const double end = (fromDeg + spanDeg) * M_PI / 180;
  // The tip is the arc's end point, with the sine subtracted because screen y grows downward.
  const QPointF tip(centre.x() + r * std::cos(end), centre.y() - r * std::sin(end));
  // Tangent direction of travel.
  const double s = spanDeg > 0 ? 1 : -1;
  // The point's derivative with respect to the angle is (−sin, −cos), the direction of travel for
  // a growing angle. s flips it for a negative span so the head points the way the arc is drawn.
  const QPointF dir(-std::sin(end) * s, -std::cos(end) * s);
  const QPointF normal(-dir.y(), dir.x());
  QPolygonF head;
  // The head's point is 5.5 px ahead of the tip, and its base spreads 4.5 px to either side.
  head << tip + dir * 5.5 << tip - normal * 4.5 << tip + normal * 4.5;
  p.setPen(Pen(colour, 1));
  p.setBrush(colour);
  p.drawPolygon(head);
}

void Regenerate(QPainter& p, const Palette& c) {
  ArcArrow(p, c.accent2, QPointF(16, 16), 10, 200, -150);
  // Two 150° clockwise arcs on the same circle, starting 180° apart, each in its own colour.
  ArcArrow(p, c.accent, QPointF(16, 16), 10, 20, -150);
}

void Undo(QPainter& p, const Palette& c) {
  QPainterPath path;
  path.moveTo(9, 12);
  path.lineTo(20, 12);
  // The shaft runs right from (9, 12) to 20, loops down to y = 27 and comes back to x = 12. The
  // head is drawn separately, pointing left at x = 2.
  path.cubicTo(30, 12, 30, 27, 20, 27);
  path.lineTo(12, 27);
  p.setPen(Pen(c.accent, 3));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  QPolygonF head;
  head << QPointF(2, 12) << QPointF(11, 5) << QPointF(11, 19);
  p.setPen(Pen(c.accent, 1));
  p.setBrush(c.accent);
  p.drawPolygon(head);
}

void Redo(QPainter& p, const Palette& c) {
  p.save();
  // Translating by 32 and then scaling x by −1 mirrors the icon about x = 16, so Redo is Undo
  // flipped. save and restore keep the transform from reaching the caller.
  p.translate(32, 0);
  p.scale(-1, 1);
  Undo(p, c);
  p.restore();
}

void Cut(QPainter& p, const Palette& c) {
  p.setPen(Pen(c.ink, 2));
  p.drawLine(QPointF(10, 3), QPointF(21, 20));
  // The blades cross near (16, 11.5), just above the pivot dot at 12.5.
  p.drawLine(QPointF(22, 3), QPointF(11, 20));
  p.setPen(Pen(c.accent2, 2.4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(9, 24), 4.5, 4.5);
  p.drawEllipse(QPointF(23, 24), 4.5, 4.5);
  p.setBrush(c.ink);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(16, 12.5), 1.4, 1.4);
}

void Copy(QPainter& p, const Palette& c) {
  Sheet(p, c, 4, 3, 16, 20);
  TextLines(p, c, 7, 11, 9, 3);
  // The second sheet is offset 8 px right and 6 px down and drawn after the first, so it covers
  // it.
  Sheet(p, c, 12, 9, 16, 20);
  TextLines(p, c, 15, 17, 9, 3);
}

void Paste(QPainter& p, const Palette& c) {
  QPainterPath board;
  board.addRoundedRect(QRectF(5, 5, 20, 24), 2.5, 2.5);
  p.setPen(Pen(c.ink, 1.3));
  p.setBrush(c.warm.darker(120));
  p.drawPath(board);
  p.setBrush(c.paper.darker(108));
  // The clip on the board's top edge.
  p.drawRoundedRect(QRectF(10, 2, 10, 6), 1.5, 1.5);
  Sheet(p, c, 13, 11, 16, 19);
  TextLines(p, c, 16, 18, 9, 3);
}

void Print(QPainter& p, const Palette& c) {
  // The sheet in the feed is drawn first, so the printer body covers its lower part. The output
  // sheet is drawn after the body.
  Sheet(p, c, 9, 2, 14, 11);
  p.setPen(Pen(c.ink, 1.3));
  p.setBrush(c.accent);
  p.drawRoundedRect(QRectF(3, 11, 26, 12), 2.5, 2.5);
  p.setBrush(c.paper);
  p.drawRect(QRectF(8, 19, 16, 11));
  TextLines(p, c, 11, 23, 10, 2);
  p.setPen(Qt::NoPen);
  p.setBrush(c.accent2);
  p.drawEllipse(QPointF(25, 15), 1.5, 1.5);
}

void Zoom(QPainter& p, const Palette& c) {
  p.setPen(Pen(c.ink, 4));
  // The handle is drawn first so the lens covers its inner end.
  p.drawLine(QPointF(20, 20), QPointF(28, 28));
  p.setPen(Pen(c.ink, 1.6));
  // The gradient's centre is up and to the left of the lens centre, which gives the glass a
  // highlight.
  QRadialGradient glass(QPointF(11, 10), 12);
  glass.setColorAt(0, Qt::white);
  glass.setColorAt(1, c.paper.darker(112));
  p.setBrush(glass);
  p.drawEllipse(QPointF(13, 13), 9.5, 9.5);
  p.setPen(Pen(c.accent, 2.2));
  p.drawLine(QPointF(8.5, 13), QPointF(17.5, 13));
  p.drawLine(QPointF(13, 8.5), QPointF(13, 17.5));
}

void Help(QPainter& p, const Palette& c) {
  QRadialGradient ball(QPointF(12, 10), 16);
  ball.setColorAt(0, c.accent.lighter(140));
  ball.setColorAt(1, c.accent);
  p.setPen(Pen(c.ink, 1.3));
  p.setBrush(ball);
  p.drawEllipse(QPointF(16, 16), 13, 13);
  QFont f("DejaVu Sans", 16, QFont::Bold);
  // The 19-pixel size replaces the 16-point size given to the constructor.
  f.setPixelSize(19);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, "?");
}

using Icon = std::function<void(QPainter&, const Palette&)>;

Palette Colours(bool disabled) {
  if (!disabled) return {kInk, QColor(255, 255, 255), QColor(52, 120, 214), QColor(214, 72, 52), QColor(246, 196, 84)};
  // The disabled palette maps all five roles to greys, so the same icon function draws the
  // disabled look.
  const QColor g1(140, 146, 158), g2(236, 238, 242), g3(170, 176, 188), g4(186, 190, 198), g5(208, 210, 216);
  return {g1, g2, g3, g4, g5};
}

enum Look { Normal, Pressed, Hover, Disabled };

QImage Button(const Icon& icon, Look look) {
  // The image has no alpha channel, so the translucent hover colours blend over the painted
  // background.
  QImage img(kW, kH, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Background(p, kW, kH);
  // Normal and Disabled get only the background behind the icon.
  if (look == Hover || look == Pressed) {
    const QRectF r(2.5, 1.5, kW - 5, kH - 3);
    QLinearGradient g(0, 0, 0, kH);
    if (look == Hover) {
      g.setColorAt(0, QColor(255, 255, 255, 235));
      g.setColorAt(1, QColor(219, 234, 255, 235));
    } else {
      g.setColorAt(0, QColor(160, 192, 240));
      g.setColorAt(1, QColor(196, 218, 252));
    }
    p.setPen(QPen(look == Hover ? QColor(122, 160, 226) : QColor(84, 124, 196), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 5, 5);
  }
  // (68 − 32)/2 = 18 centres the 32-px icon box across, and its top is at 4. Pressed shifts it 1
  // px right and 1 px down.
  p.translate(18 + (look == Pressed ? 1 : 0), 4 + (look == Pressed ? 1 : 0));
  icon(p, Colours(look == Disabled));
  return img;
}

QImage PageTurn(bool previous, Look look) {
  constexpr int s = 30;
  QImage img(s, s, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  Background(p, s, s);
  // The button sits vertically centred in the 55-pixel strip: match its band.
  QLinearGradient g(0, -12, 0, s + 12);
  // Centred in the 55-px strip, the button's top is at (55 − 30)/2 = 12.5, so a gradient from −12
  // to 42 covers about the same band as the strip's 0..55.
  g.setColorAt(0, kTop);
  g.setColorAt(1, kBottom);
  p.fillRect(0, 0, s, s, g);
  // The face is lighter on hover and darker when pressed.
  QColor face = look == Hover ? QColor(76, 150, 240) : look == Pressed ? QColor(22, 88, 170) : QColor(44, 116, 210);
  QRadialGradient ball(QPointF(s * 0.4, s * 0.35), s * 0.6);
  ball.setColorAt(0, face.lighter(135));
  ball.setColorAt(1, face);
  p.setPen(QPen(face.darker(140), 1));
  p.setBrush(ball);
  p.drawEllipse(QRectF(2, 2, s - 4, s - 4));
  QPolygonF arrow;
  // The previous arrow's point is at x = 9, facing left; the next arrow mirrors it, with its point
  // at 21.
  if (previous) arrow << QPointF(9, 15) << QPointF(18, 8.5) << QPointF(18, 21.5);
  else arrow << QPointF(21, 15) << QPointF(12, 8.5) << QPointF(12, 21.5);
  p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPolygon(arrow);
  return img;
}

QImage Close(bool pressed) {
  QImage img(23, 22, QImage::Format_RGB32);
  // The grey shows around the rounded corners.
  img.fill(QColor(224, 224, 224));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor face = pressed ? QColor(170, 40, 36) : QColor(214, 64, 56);
  p.setPen(QPen(face.darker(130), 1));
  p.setBrush(face);
  // The 0.5 inset puts the 1-px pen on pixel centres.
  p.drawRoundedRect(QRectF(0.5, 0.5, 22, 21), 3, 3);
  p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7, 6.5), QPointF(16, 15.5));
  p.drawLine(QPointF(16, 6.5), QPointF(7, 15.5));
  return img;
}

QImage ToolbarBack() {
  QImage img(16, 55, QImage::Format_RGB32);
  QPainter p(&img);
  Background(p, 16, 55);
  return img;
}

// A caption-frame skin of 66 x 55 pixels: striped background, a tab in
// columns 3-27 of rows 0-16 (blue or grey), its shadow and the panel outline.
QImage Skin(bool active) {
  QImage img(66, 55, QImage::Format_RGB32);
  for (int y = 0; y < 55; ++y)
    for (int x = 0; x < 66; ++x) img.setPixel(x, y, y % 2 == 0 ? qRgb(229, 229, 229) : qRgb(255, 255, 255));
  auto blend = [&](int x, int y, QColor c, double a) {
    // Pixels outside the 66 × 55 image are ignored, so the shadow loops need no bounds checks. The
    // colour is mixed into the pixel with weight a.
    if (x < 0 || y < 0 || x >= 66 || y >= 55) return;
    const QColor b = img.pixelColor(x, y);
    img.setPixelColor(x, y, QColor(int(b.red() * (1 - a) + c.red() * a), int(b.green() * (1 - a) + c.green() * a),
                                   int(b.blue() * (1 - a) + c.blue() * a)));
  };
  const QColor shadow(120, 120, 120);
  // Soft shadow outside the right and bottom rims, and a faint one on the left.
  for (int d = 1; d <= 5; ++d) {
    // The weight fades from 0.22 at d = 1 to 0.044 at d = 5.
    const double a = 0.22 * (6 - d) / 5;
    for (int y = 17 + d; y <= 48 + d; ++y) blend(60 + d, y, shadow, a);
    for (int x = 4 + d; x <= 60 + d; ++x) blend(x, 48 + d, shadow, a);
  }
  // Columns 0–2 get weights 0.05, 0.10 and 0.15, the darkest next to the panel's left rim.
  for (int x = 0; x <= 2; ++x)
    for (int y = 17; y <= 48; ++y) blend(x, y, shadow, 0.05 * (x + 1));
  // Panel rims.
  const QColor rim(196, 196, 196), bottomRim(165, 165, 165);
  // The top rim runs only to the right of the tab, from 28 to 59.
  for (int x = 28; x <= 59; ++x) img.setPixelColor(x, 16, rim);
  for (int y = 17; y <= 47; ++y) {
    img.setPixelColor(3, y, rim);
    img.setPixelColor(60, y, rim);
  }
  for (int x = 5; x <= 58; ++x) img.setPixelColor(x, 48, bottomRim);
  // These two pixels round the bottom rim's corners.
  img.setPixelColor(4, 47, bottomRim);
  img.setPixelColor(59, 47, bottomRim);
  img.setPixelColor(59, 17, rim);
  // Tab shadow and the curve into the top rim.
  for (int y = 3; y <= 16; ++y) {
    // The tab's shadow fades across columns 28–30.
    blend(28, y, shadow, 0.30);
    blend(29, y, shadow, 0.16);
    blend(30, y, shadow, 0.07);
  }
  // The shadow along row 15 fades from weight 0.08 at x = 28 to 0.01 at x = 35.
  for (int x = 28; x <= 35; ++x) blend(x, 15, shadow, 0.08 * (36 - x) / 8);
  // The tab.
  const QColor border = active ? QColor(137, 165, 243) : QColor(172, 172, 172);
  for (int y = 0; y <= 16; ++y) {
    QColor fill;
    if (active) {
      // The active fill runs from (188, 205, 255) at row 0 to (168, 191, 253) at row 9, then
      // climbs to (221, 230, 255) at row 16. The integer division makes row 9 exactly 168, 191,
      // 253.
      if (y <= 9) fill = QColor(188 - (188 - 168) * y / 9, 205 - (205 - 191) * y / 9, 255 - (255 - 253) * y / 9);
      else fill = QColor(168 + (221 - 168) * (y - 9) / 7, 191 + (230 - 191) * (y - 9) / 7, 253 + (255 - 253) * (y - 9) / 7);
    } else {
      // The inactive grey falls from 230 to 217 at row 9, climbs 29 over six rows to 246 at row
      // 15, and stays at 246 through row 16.
      if (y <= 9) fill = QColor(230 - 13 * y / 9, 230 - 13 * y / 9, 230 - 13 * y / 9);
      else if (y >= 15) fill = QColor(246, 246, 246);
      else fill = QColor(217 + 29 * (y - 9) / 6, 217 + 29 * (y - 9) / 6, 217 + 29 * (y - 9) / 6);
    }
    for (int x = 3; x <= 27; ++x) img.setPixelColor(x, y, fill);
    img.setPixelColor(3, y, border);
    img.setPixelColor(27, y, border);
  }
  // The top border stops two pixels short of each side, leaving room for the rounded corners.
  for (int x = 5; x <= 25; ++x) img.setPixelColor(x, 0, border);
  // Rounded top corners.
  for (int x : {3, 27}) img.setPixelColor(x, 0, img.pixel(x, 1) == border.rgb() ? qRgb(255, 255, 255) : qRgb(229, 229, 229));
  // The outer corner pixels take the stripe grey of row 0. Their neighbours get a lighter border
  // in row 0 and the border in row 1, rounding each corner by one pixel.
  img.setPixelColor(3, 0, qRgb(229, 229, 229));
  img.setPixelColor(27, 0, qRgb(229, 229, 229));
  img.setPixelColor(4, 0, border.lighter(110));
  img.setPixelColor(26, 0, border.lighter(110));
  img.setPixelColor(4, 1, border);
  img.setPixelColor(26, 1, border);
  return img;
}

// A button of the edit panel's preview strip: 68 x 38 on the strip's
// light grey, the icon centred.
QImage PanelButton(const Icon& icon, bool pressed) {
  QImage img(68, 38, QImage::Format_RGB32);
  img.fill(QColor(250, 250, 250));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  if (pressed) {
    p.setPen(QPen(QColor(84, 124, 196), 1));
    p.setBrush(QColor(196, 218, 252));
    p.drawRoundedRect(QRectF(2.5, 1.5, 63, 35), 5, 5);
  }
  // The icon box is centred across at 18 and starts 3 px down the 38-px height; pressed shifts it
  // by 1 px.
  p.translate(18 + (pressed ? 1 : 0), 3 + (pressed ? 1 : 0));
  icon(p, Colours(false));
  return img;
}

// The panel's resize grip: three diagonal rows of dots.
QImage SizeGrip() {
  QImage img(20, 20, QImage::Format_RGB32);
  img.fill(QColor(240, 240, 240));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  for (int row = 0; row < 3; ++row)
    for (int k = 0; k <= row; ++k) {
      // Row r has r + 1 dots on one diagonal, 5 px apart, filling a triangle in the bottom-right
      // corner that starts at (16, 16).
      const QPointF c(16 - 5 * k, 16 - 5 * (row - k));
      p.setBrush(QColor(255, 255, 255));
      p.drawRect(QRectF(c.x() - 0.5, c.y() - 0.5, 2.5, 2.5));
      p.setBrush(QColor(65, 115, 190));
      // The white square drawn first sits 1 px below and to the right of the blue one, and shows
      // as its highlight.
      p.drawRect(QRectF(c.x() - 1.5, c.y() - 1.5, 2.5, 2.5));
    }
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  // Created before the argument check; the Help icon's text drawing needs the application object.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw-ui-pictures OUTDIR\n");
    return 2;
  }
  g_out = QString::fromLocal8Bit(argv[1]);
  // Each icon's index becomes the number in its file names, from Open = 0 to Help = 11.
  const Icon icons[12] = {Open, New, SaveIcon, Regenerate, Undo, Redo, Cut, Copy, Paste, Print, Zoom, Help};
  for (int i = 0; i < 12; ++i) {
    const QString n = QString::number(i);
    Save(Button(icons[i], Normal), "ImgNOR" + n);
    Save(Button(icons[i], Pressed), "ImgDOWN" + n);
    Save(Button(icons[i], Hover), "ImgOVER" + n);
    // Only indices 2..9, SaveIcon through Print, get a disabled image.
    if (i >= 2 && i <= 9) Save(Button(icons[i], Disabled), "ImgDISAB" + n);
  }
  for (bool previous : {true, false}) {
    // The suffixes N, O and D mark the normal, hover and pressed images.
    const QString base = previous ? "ImgLPage" : "ImgRPage";
    Save(PageTurn(previous, Normal), base + "N");
    Save(PageTurn(previous, Hover), base + "O");
    Save(PageTurn(previous, Pressed), base + "D");
  }
  Save(ToolbarBack(), "ImgBack");
  Save(Close(false), "ImageCloseUP");
  Save(Close(true), "ImageCloseDW");
  Save(Skin(true), "Picanvas");
  // The active (blue) skin is saved as Picanvas and the inactive (grey) one as Picanvasg.
  Save(Skin(false), "Picanvasg");
  // The panel buttons are numbered 0 for Regenerate and 1 for Zoom.
  const Icon panelIcons[2] = {Regenerate, Zoom};
  for (int i = 0; i < 2; ++i) {
    Save(PanelButton(panelIcons[i], false), "ImgNOR2_" + QString::number(i));
    Save(PanelButton(panelIcons[i], true), "ImgDOWN2_" + QString::number(i));
  }
  Save(SizeGrip(), "ImageSize");
  return 0;
}
