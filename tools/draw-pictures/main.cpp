// draw-pictures OUTDIR: draws the subject pictures of the program folder
// (the wizard's subject buttons, 179 x 51 pixels) as JPEG files into OUTDIR.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kWidth = 179;
constexpr int kHeight = 51;

// Gives a vertical gradient from top to bottom colour with a translucent white grid every 12
// pixels.
QImage Canvas(QColor top, QColor bottom) {
  QImage img(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, kHeight);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(img.rect(), g);
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  for (int x = 0; x < kWidth; x += 12) p.drawLine(x, 0, x, kHeight);
  for (int y = 0; y < kHeight; y += 12) p.drawLine(0, y, kWidth, y);
  return img;
}

// The subject's name to the right of its emblem.
void Caption(QPainter& p, const QString& text) {
  QFont f("DejaVu Sans", 11, QFont::Bold);
  p.setFont(f);
  p.setPen(Qt::white);
  // The text starts at x = 58, leaving the left part of the picture to the emblem.
  p.drawText(QRect(58, 0, kWidth - 62, kHeight), Qt::AlignVCenter | Qt::AlignLeft, text);
}

QImage Mathematics() {
  QImage img = Canvas(QColor(40, 90, 170), QColor(20, 45, 100));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 220, 120), 2));
  QPainterPath curve;
  for (int x = 4; x <= 52; ++x) {
    // Over x = 4 to 52 the phase runs to 48 / 7.6 ≈ 6.32 radians, just over one full sine period,
    // centred on the axis at 25.5.
    const double y = 25.5 - 14 * std::sin((x - 4) / 7.6);
    if (x == 4) curve.moveTo(x, y);
    else curve.lineTo(x, y);
  }
  // The axes are drawn before the curve, so the curve lies on top.
  p.setPen(QPen(QColor(255, 255, 255, 170), 1));
  p.drawLine(4, 25, 52, 25);
  p.drawLine(10, 6, 10, 45);
  p.setPen(QPen(QColor(255, 220, 120), 2));
  p.drawPath(curve);
  Caption(p, "Mathematics");
  return img;
}

QImage Physics() {
  QImage img = Canvas(QColor(190, 80, 40), QColor(110, 35, 20));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(28, 25.5);
  p.setPen(QPen(QColor(255, 235, 180), 1.6));
  // Three ellipses rotated by 0, 60 and 120 degrees about the centre; save and restore keep each
  // rotation from adding to the next.
  for (int k = 0; k < 3; ++k) {
    p.save();
    p.translate(centre);
    p.rotate(60 * k);
    p.drawEllipse(QPointF(0, 0), 22, 7.5);
    p.restore();
  }
  p.setBrush(QColor(255, 220, 120));
  p.setPen(Qt::NoPen);
  p.drawEllipse(centre, 4, 4);
  Caption(p, "Physics");
  return img;
}

QImage Nothing() {
  QImage img = Canvas(QColor(140, 140, 140), QColor(90, 90, 90));
  QPainter p(&img);
  p.setPen(Qt::white);
  p.setFont(QFont("DejaVu Sans", 26, QFont::Bold));
  p.drawText(QRect(0, 0, kWidth, kHeight), Qt::AlignCenter, "?");
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  // The application object comes before the argument check; the painting that follows, text
  // included, needs it.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw-pictures OUTDIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  // Each later save is placed before && ok, so every picture is attempted even after an earlier
  // one fails, and the exit code still reports any failure.
  bool ok = Mathematics().save(dir + "/Mathematics.jpg", "JPG", 92);
  ok = Physics().save(dir + "/Physics.jpg", "JPG", 92) && ok;
  ok = Nothing().save(dir + "/nada.jpg", "JPG", 92) && ok;
  return ok ? 0 : 1;
}
