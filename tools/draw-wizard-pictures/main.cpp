// draw-wizard-pictures OUTDIR: draws the pictures of the collection wizard
// (button pictures, welcome pictures, tree icons, kind and difficulty
// pictures, page sketches) as PNG files named as the wizard loads them.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QColor kNavy(40, 48, 120);
// Outline colour shared by the welcome picture's sheets and by every page drawn with Page, so the
// page sketches and the two-page picture match the welcome sheets.
const QColor kPageBorder(30, 50, 130);

// Every picture starts here: a 32-bit ARGB image filled with the given colour, transparent by
// default, so unpainted pixels stay see-through in the saved PNG. The fill is needed because a new
// QImage holds undefined pixels.
QImage Blank(int w, int h, QColor fill = Qt::transparent) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(fill);
  return img;
}

void Antialias(QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }

// The band under the steps that carries the buttons.
QImage Band() {
  QImage img = Blank(766, 73);
  QPainter p(&img);
  // The gradient runs from top to bottom, light at y 0 and darker at y 73. The line drawn next
  // marks the band's top edge.
  QLinearGradient g(0, 0, 0, 73);
  g.setColorAt(0, QColor(236, 239, 250));
  g.setColorAt(1, QColor(200, 207, 232));
  p.fillRect(img.rect(), g);
  p.setPen(QColor(150, 160, 200));
  p.drawLine(0, 0, 766, 0);
  return img;
}

// Enabled gives a three-stop white-to-blue face with a blue border. Disabled gives a two-stop grey
// face with a grey border. Both are 141 by 34, so either picture can stand in for the other.
QImage Button(bool enabled) {
  QImage img = Blank(141, 34);
  QPainter p(&img);
  Antialias(p);
  QLinearGradient g(0, 0, 0, 34);
  if (enabled) {
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.5, QColor(226, 232, 252));
    g.setColorAt(1, QColor(190, 202, 245));
  } else {
    g.setColorAt(0, QColor(246, 246, 246));
    g.setColorAt(1, QColor(214, 214, 214));
  }
  p.setBrush(g);
  p.setPen(QPen(enabled ? QColor(96, 112, 190) : QColor(170, 170, 170), 1));
  // Half-pixel offsets put the 1-pixel outline on pixel centres so it stays crisp. 0.5 + 140 and
  // 0.5 + 33 end on the image's last pixel centres.
  p.drawRoundedRect(QRectF(0.5, 0.5, 140, 33), 8, 8);
  if (!enabled) {
    // The caption over a disabled picture reads faded: a veil of white.
    p.fillRect(QRect(4, 4, 133, 26), QColor(255, 255, 255, 90));
  }
  return img;
}

QImage WelcomeBand() {
  QImage img = Blank(201, 482);
  QPainter p(&img);
  Antialias(p);
  QLinearGradient g(0, 0, 0, 482);
  g.setColorAt(0, QColor(60, 80, 170));
  g.setColorAt(1, QColor(25, 30, 90));
  p.fillRect(img.rect(), g);
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  // A faint white grid (alpha 40) every 24 pixels in both directions.
  for (int y = 0; y < 482; y += 24) p.drawLine(0, y, 201, y);
  for (int x = 0; x < 201; x += 24) p.drawLine(x, 0, x, 482);
  p.setPen(QPen(QColor(255, 214, 120), 2));
  QPainterPath curve;
  for (int x = 0; x <= 201; ++x) {
    // A damped sine around y 300: amplitude 60 shrinking by exp(-x/260). At x 0, y is 300. Near x
    // 44, where sin(x/28) peaks, y ≈ 300 − 60·0.84 ≈ 249.
    const double y = 300 - 60 * std::sin(x / 28.0) * std::exp(-x / 260.0);
    if (x == 0) curve.moveTo(x, y);
    else curve.lineTo(x, y);
  }
  p.drawPath(curve);
  p.setPen(Qt::white);
  p.setFont(QFont("DejaVu Serif", 30, QFont::Bold));
  p.drawText(QRect(0, 60, 201, 60), Qt::AlignCenter, QString::fromUtf8("∑ √ π"));
  p.setFont(QFont("DejaVu Serif", 22, QFont::Bold, true));
  p.drawText(QRect(0, 130, 201, 50), Qt::AlignCenter, QString::fromUtf8("F = m·a"));
  p.setFont(QFont("DejaVu Sans", 14, QFont::Bold));
  p.drawText(QRect(0, 400, 201, 40), Qt::AlignCenter, "Ombrix");
  return img;
}

QImage WelcomePicture() {
  QImage img = Blank(122, 130);
  QPainter p(&img);
  Antialias(p);
  // A stack of sheets with a ticked check mark.
  for (int k = 2; k >= 0; --k) {
    const QRectF sheet(18 + 8 * k, 10 + 8 * k, 70, 92);
    p.setPen(QPen(kPageBorder, 1.2));
    p.setBrush(k == 0 ? QColor(255, 255, 255) : QColor(236, 240, 252));
    p.drawRect(sheet);
  }
  p.setPen(QPen(QColor(150, 150, 150), 2));
  for (int l = 0; l < 6; ++l) p.drawLine(QPointF(26, 24 + 12 * l), QPointF(80 - (l % 3) * 8, 24 + 12 * l));
  p.setPen(QPen(QColor(30, 150, 60), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPainterPath tick;
  tick.moveTo(60, 96);
  tick.lineTo(76, 112);
  tick.lineTo(108, 72);
  p.drawPath(tick);
  return img;
}

QImage SubjectTemplate() {
  QImage img = Blank(179, 51);
  QPainter p(&img);
  Antialias(p);
  QLinearGradient g(0, 0, 0, 51);
  g.setColorAt(0, QColor(170, 170, 170));
  g.setColorAt(1, QColor(110, 110, 110));
  p.setBrush(g);
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, 178, 50), 6, 6);
  p.setPen(Qt::white);
  p.setFont(QFont("DejaVu Sans", 20, QFont::Bold));
  p.drawText(img.rect(), Qt::AlignCenter, "?");
  return img;
}

// A 9 by 9 white box with a grey border and a black minus. Plus adds the vertical stroke. There is
// no antialiasing, so the 1-pixel strokes land on whole pixels.
QImage Box(bool plus) {
  QImage img = Blank(9, 9, Qt::white);
  QPainter p(&img);
  p.setPen(QColor(128, 128, 128));
  p.drawRect(0, 0, 8, 8);
  p.setPen(Qt::black);
  p.drawLine(2, 4, 6, 4);
  if (plus) p.drawLine(4, 2, 4, 6);
  return img;
}

QImage Dots() {
  QImage img = Blank(9, 9);
  QPainter p(&img);
  p.setPen(QColor(128, 128, 128));
  // Five grey dots on the middle row at x 0, 2, 4, 6 and 8.
  for (int x = 0; x <= 8; x += 2) p.drawPoint(x, 4);
  return img;
}

// Tab and body are always drawn. Open adds a lighter slanted flap over the body's lower part that
// reaches 3 pixels past the body's right edge (20.5 against 17.5).
QImage Folder(bool open) {
  QImage img = Blank(22, 16);
  QPainter p(&img);
  Antialias(p);
  p.setPen(QPen(QColor(160, 120, 20), 1));
  p.setBrush(QColor(240, 200, 90));
  p.drawRect(QRectF(2.5, 3.5, 7, 3));
  p.drawRect(QRectF(2.5, 5.5, 15, 9));
  if (open) {
    QPainterPath flap;
    flap.moveTo(5.5, 8.5);
    flap.lineTo(20.5, 8.5);
    flap.lineTo(17.5, 14.5);
    flap.lineTo(2.5, 14.5);
    flap.closeSubpath();
    p.setBrush(QColor(252, 226, 140));
    p.drawPath(flap);
  }
  return img;
}

QImage Check(bool ticked, bool pressed) {
  QImage img = Blank(15, 16);
  QPainter p(&img);
  // Pressed greys the box face; otherwise it is white. The border is drawn without antialiasing.
  p.fillRect(QRect(1, 2, 13, 13), pressed ? QColor(210, 214, 226) : QColor(Qt::white));
  p.setPen(QColor(28, 81, 128));
  p.drawRect(1, 2, 12, 12);
  if (ticked) {
    // Antialiasing is switched on only after the box is drawn, so the box border stays sharp while
    // the tick's diagonal strokes come out smooth.
    Antialias(p);
    p.setPen(QPen(QColor(33, 161, 33), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(3.8, 8.2);
    tick.lineTo(6.3, 11);
    tick.lineTo(11.2, 5);
    p.drawPath(tick);
  }
  return img;
}

// The kind pictures: 1 question, 2 exercise, 3 problem, 4 theory.
QImage Kind(int kind) {
  // Index 0 is a filler so that kind indexes the table directly. main passes only 1 to 4.
  const QColor colours[5] = {Qt::black, QColor(40, 140, 60), QColor(210, 130, 20), QColor(50, 90, 200),
                             QColor(140, 60, 160)};
  QImage img = Blank(12, 16);
  QPainter p(&img);
  Antialias(p);
  // The border is the kind's colour made darker, and the strip filled below in the plain colour
  // marks the top of the sheet.
  p.setPen(QPen(colours[kind].darker(140), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(0.5, 1.5, 10, 13));
  p.fillRect(QRectF(1, 2, 10, 3), colours[kind]);
  p.setPen(QPen(QColor(120, 120, 120), 1));
  // Text lines per kind: 1 gives one line, 2 gives two, and 3 or 4 give three.
  const int lines = kind == 1 ? 1 : kind == 2 ? 2 : 3;
  for (int l = 0; l < lines; ++l) p.drawLine(QPointF(2.5, 7.5 + 2.5 * l), QPointF(8.5, 7.5 + 2.5 * l));
  return img;
}

// Difficulty: 1 to 3 filled bars of five, or a rising wedge for growing difficulty.
QImage Difficulty(int level) {
  // The wedge picture is 50 pixels wide, the bar pictures 49.
  const int w = level == 0 ? 50 : 49;
  QImage img = Blank(w, 24);
  QPainter p(&img);
  Antialias(p);
  // Level 0 draws a triangle rising from (2, 20) to (47, 3), filled left to right from green
  // through yellow to red.
  if (level == 0) {
    QLinearGradient g(0, 0, 48, 0);
    g.setColorAt(0, QColor(80, 190, 80));
    g.setColorAt(0.5, QColor(240, 200, 40));
    g.setColorAt(1, QColor(220, 60, 40));
    QPainterPath wedge;
    wedge.moveTo(2, 20);
    wedge.lineTo(47, 20);
    wedge.lineTo(47, 3);
    wedge.closeSubpath();
    p.setBrush(g);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawPath(wedge);
    return img;
  }
  // Index 0 is a filler. Each level paints its filled bars in one colour: level 1 green, level 2
  // amber, level 3 red.
  const QColor on[4] = {Qt::black, QColor(80, 190, 80), QColor(240, 180, 30), QColor(220, 60, 40)};
  for (int b = 0; b < 3; ++b) {
    // Bars are 7, 12 and 17 pixels tall, all standing on y 21 and spaced 15 apart. Bar b is filled
    // when b < level. For example, level 2 fills the first two in amber and leaves the third light
    // grey.
    const double h = 7 + 5 * b;
    const QRectF bar(4 + 15 * b, 21 - h, 11, h);
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(b < level ? on[level] : QColor(230, 230, 230));
    p.drawRect(bar);
  }
  return img;
}

QImage Page(int w, int h) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  // The shadow, offset by 4, is painted first. The white page then covers all of it except a
  // 4-pixel strip at the right and bottom.
  p.fillRect(QRect(4, 4, w - 4, h - 4), QColor(150, 150, 170));
  p.fillRect(QRect(0, 0, w - 4, h - 4), Qt::white);
  p.setPen(kPageBorder);
  // With a 1-pixel pen, drawRect up to w − 5 covers w − 4 pixels, exactly the white page's width.
  p.drawRect(0, 0, w - 5, h - 5);
  return img;
}

// A page sketch with a red mark where the page number goes.
QImage Sketch(int index) {
  QImage img = Page(73, 96);
  QPainter p(&img);
  p.setPen(QPen(QColor(185, 185, 185), 1));
  // Nine grey text lines, one every 6 pixels from y 20 to y 72.
  for (int y = 20; y <= 72; y += 6) p.drawLine(10, y, 58, y);
  // Indices 5 to 7 put the mark on the top edge and 8 to 10 on the bottom edge, and (index − 5) %
  // 3 picks the column. For example, index 9 gives column 1, so the mark sits at x 29, y 80. main
  // passes only 5 to 10.
  const bool bottom = index >= 8;
  const int column = (index - 5) % 3;  // 0 left, 1 centre, 2 right
  const int x = column == 0 ? 8 : column == 1 ? 29 : 50;
  p.fillRect(QRect(x, bottom ? 80 : 6, 11, 6), QColor(220, 30, 30));
  return img;
}

QImage TwoPages() {
  QImage img = Blank(164, 103);
  QPainter p(&img);
  // Two 81-pixel pages with a 2-pixel gap: 81 + 2 + 81 = 164.
  p.drawImage(0, 0, Page(81, 103));
  p.drawImage(83, 0, Page(81, 103));
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  // QPainter text drawing needs a QGuiApplication, so it is built before any picture is drawn.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw-wizard-pictures OUTDIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  struct Item {
    QString name;
    std::function<QImage()> draw;
  };
  std::vector<Item> items = {
      {"ImageRaya", Band},
      {"Image1_0", [] { return Button(true); }},
      {"Image1_3", [] { return Button(false); }},
      {"Image3", WelcomeBand},
      {"Image7", WelcomePicture},
      {"ImageASIG", SubjectTemplate},
      {"ImgPLUS", [] { return Box(true); }},
      {"ImgMENOS", [] { return Box(false); }},
      {"ImgDOTS", Dots},
      {"ClosedFolder", [] { return Folder(false); }},
      {"OpenFolder", [] { return Folder(true); }},
      {"ImgCON", [] { return Check(true, false); }},
      {"ImgCOFF", [] { return Check(false, false); }},
      {"ImgCONDw", [] { return Check(true, true); }},
      {"ImgCOFFDw", [] { return Check(false, true); }},
      {"ImageProgre", [] { return Difficulty(0); }},
      {"Img1h", [] { return Page(81, 103); }},
      {"Img2h", TwoPages},
  };
  // The numbered names come from loops: ImgTIP1 to ImgTIP4, ImgDIF1 to ImgDIF3, and Image5_5 to
  // Image5_10.
  for (int k = 1; k <= 4; ++k) items.push_back({QString("ImgTIP%1").arg(k), [k] { return Kind(k); }});
  for (int d = 1; d <= 3; ++d) items.push_back({QString("ImgDIF%1").arg(d), [d] { return Difficulty(d); }});
  for (int s = 5; s <= 10; ++s) items.push_back({QString("Image5_%1").arg(s), [s] { return Sketch(s); }});
  bool ok = true;
  // ok sits on the right of &&, so every picture is still drawn and saved after an earlier save
  // fails. The exit code is 1 if any save failed.
  for (const Item& i : items) ok = i.draw().save(dir + "/" + i.name + ".png", "PNG") && ok;
  return ok ? 0 : 1;
}
