// draw-dialog-pictures OUTDIR: draws the pictures of the dialogs (the start
// window's choice bars, the print dialog's collation pictures, the software
// box of the new-version notice, the splash window's wave strips and logo) as
// PNG files named as the dialogs load them.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Images made here are ARGB32 and transparent unless a fill colour is given.
QImage Blank(int w, int h, QColor fill = Qt::transparent) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(fill);
  return img;
}

// A glossy rounded bar of the start window in a base colour.
QImage Bar(QColor light, QColor dark) {
  // The gradient switches sharply from the light half to the dark half between 0.48 and 0.52,
  // which gives the glossy split.
  QImage img = Blank(271, 44);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, 44);
  g.setColorAt(0, light);
  g.setColorAt(0.48, light.darker(115));
  g.setColorAt(0.52, dark);
  g.setColorAt(1, dark.lighter(120));
  p.setBrush(g);
  p.setPen(QPen(dark.darker(130), 1));
  // The half-pixel offset puts the one-pixel outline on pixel centres so it is drawn crisp.
  p.drawRoundedRect(QRectF(0.5, 0.5, 270, 43), 10, 10);
  // A translucent white highlight covers only the upper half of the bar.
  QLinearGradient shine(0, 0, 0, 22);
  shine.setColorAt(0, QColor(255, 255, 255, 150));
  shine.setColorAt(1, QColor(255, 255, 255, 20));
  p.setBrush(shine);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(4, 2, 263, 19), 8, 8);
  return img;
}

void OpenFolderSymbol(QPainter& p) {
  p.setPen(QPen(QColor(120, 80, 10), 1.2));
  p.setBrush(QColor(240, 200, 90));
  p.drawRect(QRectF(18, 12, 34, 22));
  p.drawRect(QRectF(18, 9, 13, 4));
  p.setBrush(QColor(255, 225, 120));
  QPainterPath flap;
  flap.moveTo(22, 18);
  flap.lineTo(58, 18);
  flap.lineTo(52, 34);
  flap.lineTo(18, 34);
  flap.closeSubpath();
  p.drawPath(flap);
}

void WandSymbol(QPainter& p) {
  p.setPen(QPen(QColor(30, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(22, 36), QPointF(44, 14));
  p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(41, 17), QPointF(44, 14));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 240, 120));
  // Each star is ten points alternating between radius 5.5 and 2.2, 36 degrees apart; starting at
  // minus 90 degrees puts the first outer point straight up, because y grows downward.
  for (const QPointF c : {QPointF(50, 10), QPointF(54, 24), QPointF(38, 6)}) {
    QPainterPath star;
    for (int k = 0; k < 10; ++k) {
      const double r = k % 2 ? 2.2 : 5.5, a = k * M_PI / 5 - M_PI / 2;
      const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
      k ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.drawPath(star);
  }
}

QImage ChoiceBar(bool wand) {
  // The wand bar is green and the folder bar blue; the symbol is then painted over the left end of
  // the bar.
  QImage img = wand ? Bar(QColor(120, 210, 110), QColor(40, 140, 50)) : Bar(QColor(120, 170, 240), QColor(30, 80, 180));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  wand ? WandSymbol(p) : OpenFolderSymbol(p);
  return img;
}

// A sheet with its page number in its top left corner, drawn at (x, y), so
// that the number still shows when the next sheet lies over the rest.
void Sheet(QPainter& p, double x, double y, int number) {
  p.setPen(QPen(QColor(90, 90, 110), 1));
  p.setBrush(Qt::white);
  // The outline sits on half pixels like the bar's, giving a sheet 17 by 22 pixels.
  p.drawRect(QRectF(x + 0.5, y + 0.5, 16, 21));
  QFont f("DejaVu Sans");
  f.setPixelSize(9);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(40, 48, 120));
  // The number fills a 7 by 11 box at the sheet's top left corner.
  p.drawText(QRectF(x + 1, y + 1, 7, 11), Qt::AlignCenter, QString::number(number));
  p.setPen(QColor(170, 175, 200));
  for (int line = 0; line < 3; ++line) p.drawLine(QPointF(x + 4, y + 14 + 2.5 * line), QPointF(x + 13, y + 14 + 2.5 * line));
}

// Copies not collated: three stacks of two sheets, 1 1, 2 2, 3 3.
QImage Uncollated() {
  QImage img = Blank(111, 34, Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int s = 0; s < 3; ++s)
    for (int k = 0; k < 2; ++k) Sheet(p, 4 + s * 37 + k * 8, 10 - k * 8, s + 1);
  return img;
}

// Collated copies: two stacks of three sheets, 1 2 3 each.
QImage Collated() {
  QImage img = Blank(93, 43, Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < 3; ++k) Sheet(p, 4 + s * 46 + k * 8, 18 - k * 8, k + 1);
  return img;
}

// The box of the program on the new-version notice, 116 x 160.
QImage SoftwareBox() {
  // RGB888 has no alpha, so the box sits on a plain light grey background.
  QImage img(116, 160, QImage::Format_RGB888);
  img.fill(QColor(240, 240, 240));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The right side face and then the top face are drawn first, followed by the front, which meets
  // both at its top right corner.
  QPainterPath side;
  side.moveTo(84, 22);
  side.lineTo(104, 10);
  side.lineTo(104, 140);
  side.lineTo(84, 152);
  side.closeSubpath();
  p.setPen(QPen(QColor(30, 50, 110), 1));
  p.setBrush(QColor(30, 70, 160));
  p.drawPath(side);
  QPainterPath top;
  top.moveTo(8, 22);
  top.lineTo(28, 10);
  top.lineTo(104, 10);
  top.lineTo(84, 22);
  top.closeSubpath();
  p.setBrush(QColor(120, 160, 230));
  p.drawPath(top);
  QLinearGradient g(8, 22, 84, 152);
  g.setColorAt(0, QColor(255, 130, 80));
  g.setColorAt(1, QColor(200, 60, 30));
  p.setBrush(g);
  p.drawRect(QRectF(8, 22, 76, 130));
  p.setPen(Qt::white);
  QFont f("DejaVu Sans");
  f.setBold(true);
  f.setPixelSize(14);
  p.setFont(f);
  p.drawText(QRectF(8, 34, 76, 20), Qt::AlignCenter, "Ombrix");
  f.setPixelSize(9);
  f.setBold(false);
  p.setFont(f);
  p.drawText(QRectF(8, 56, 76, 30), Qt::AlignCenter | Qt::TextWordWrap, "problems with solutions");
  // A page with a formula on the front.
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor(120, 40, 20), 1));
  p.drawRect(QRectF(22, 92, 48, 46));
  p.setPen(QColor(40, 48, 120));
  f.setPixelSize(11);
  p.setFont(f);
  p.drawText(QRectF(22, 96, 48, 18), Qt::AlignCenter, "x\u00B2+1");
  p.drawLine(28, 122, 64, 122);
  p.drawLine(28, 128, 58, 128);
  return img;
}

// The splash window's wave strips: a curved white line between two band colours.
QImage Strip(int height, QColor above, QColor below, bool upper) {
  // The image starts filled with the colour below the wave; the part above the curve is filled
  // over it.
  QImage img(519, height, QImage::Format_RGB32);
  img.fill(below);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath wave;
  // Gives the wave's height at a pixel column. For the upper strip of height 65, x = 0 gives 65 ×
  // 0.30 = 19.5 and x = 518 gives 65 × (0.62 + 0.18 × sin 2π) ≈ 40.3.
  auto y = [&](double x) {
    const double t = x / 518.0;
    return upper ? height * (0.30 + 0.32 * t + 0.18 * std::sin(t * 2 * M_PI))
                 : height * (0.70 - 0.30 * t - 0.16 * std::sin(t * 2 * M_PI + 0.8));
  };
  // The fill shape runs along the top edge and down the curve, enclosing only the band above the
  // line.
  wave.moveTo(0, 0);
  for (int x = 0; x <= 519; ++x) wave.lineTo(x, y(x));
  wave.lineTo(519, 0);
  wave.closeSubpath();
  p.fillPath(wave, above);
  QPainterPath line;
  line.moveTo(0, y(0));
  for (int x = 1; x <= 519; ++x) line.lineTo(x, y(x));
  p.setPen(QPen(Qt::white, 3));
  p.drawPath(line);
  return img;
}

// The maker's logo, 158 x 58, on the bottom band's grey.
QImage Logo() {
  QImage img(158, 58, QImage::Format_RGB32);
  img.fill(QColor(229, 229, 229));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 102, 51));
  p.drawEllipse(QRectF(6, 9, 40, 40));
  p.setBrush(QColor(229, 229, 229));
  // An inner circle in the background grey turns the filled disc into a ring.
  p.drawEllipse(QRectF(16, 19, 20, 20));
  p.setBrush(QColor(9, 63, 171));
  p.drawRect(QRectF(30, 26, 18, 6));
  QFont f("DejaVu Sans");
  f.setBold(true);
  f.setPixelSize(17);
  p.setFont(f);
  p.setPen(QColor(64, 64, 64));
  p.drawText(QRectF(54, 8, 104, 24), Qt::AlignLeft | Qt::AlignVCenter, "Querlin");
  f.setBold(false);
  f.setPixelSize(13);
  p.setFont(f);
  p.drawText(QRectF(54, 30, 104, 20), Qt::AlignLeft | Qt::AlignVCenter, "Software");
  return img;
}

// A failed save names the path on standard error and returns false.
bool Save(const QImage& img, const std::string& dir, const std::string& name) {
  const std::string path = dir + "/" + name + ".png";
  if (img.save(QString::fromStdString(path))) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw-dialog-pictures OUTDIR\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const std::string dir = argv[1];
  // The && chain stops at the first picture that cannot be saved, leaving later ones unwritten.
  bool ok = Save(ChoiceBar(false), dir, "ImageOP0") && Save(ChoiceBar(true), dir, "ImageOP4") &&
            Save(Uncollated(), dir, "ImgCOLLATE0") && Save(Collated(), dir, "ImgCOLLATE1") &&
            Save(SoftwareBox(), dir, "SoftwareBox") && Save(Logo(), dir, "ImgLOGO");
  const QColor tops[4] = {{255, 102, 51}, {204, 51, 102}, {0, 102, 51}, {9, 63, 171}};
  const QColor middles[4] = {{250, 216, 182}, {250, 197, 215}, {197, 250, 215}, {159, 221, 237}};
  // Each of the four colour sets makes an upper strip, top colour over middle colour, and a taller
  // lower strip, middle colour over the grey that the logo also uses; the loop stops after the
  // first failure.
  for (int i = 0; i < 4 && ok; ++i) {
    ok = Save(Strip(65, tops[i], middles[i], true), dir, "ImgUP" + std::to_string(i)) &&
         Save(Strip(75, middles[i], QColor(229, 229, 229), false), dir, "ImgDW" + std::to_string(i));
  }
  return ok ? 0 : 1;
}
