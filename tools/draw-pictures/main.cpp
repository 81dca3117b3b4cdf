// draw-pictures OUTDIR: draws the subject pictures of the program folder
// (the wizard's subject buttons) as JPEG files into OUTDIR.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

QImage Canvas(QColor top, QColor bottom) {
  QImage img(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, kHeight);
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(img.rect(), g);
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  for (int x = 0; x < kWidth; x += 16) p.drawLine(x, 0, x, kHeight);
  for (int y = 0; y < kHeight; y += 16) p.drawLine(0, y, kWidth, y);
  return img;
}

void Caption(QPainter& p, const QString& text) {
  QFont f("DejaVu Sans", 11, QFont::Bold);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(0, kHeight - 26, kWidth, 22), Qt::AlignCenter, text);
}

QImage Mathematics() {
  QImage img = Canvas(QColor(40, 90, 170), QColor(20, 45, 100));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 220, 120), 2));
  QPainterPath curve;
  for (int x = 10; x <= 150; ++x) {
    const double y = 52 - 26 * std::sin((x - 10) / 22.0);
    if (x == 10) curve.moveTo(x, y);
    else curve.lineTo(x, y);
  }
  p.drawPath(curve);
  p.setPen(Qt::white);
  p.setFont(QFont("DejaVu Serif", 22, QFont::Bold));
  p.drawText(QRect(8, 4, 60, 40), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8("π"));
  p.drawText(QRect(92, 4, 60, 40), Qt::AlignRight | Qt::AlignTop, QString::fromUtf8("√x"));
  Caption(p, "Mathematics");
  return img;
}

QImage Physics() {
  QImage img = Canvas(QColor(190, 80, 40), QColor(110, 35, 20));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(80, 48);
  p.setPen(QPen(QColor(255, 235, 180), 2));
  for (int k = 0; k < 3; ++k) {
    p.save();
    p.translate(centre);
    p.rotate(60 * k);
    p.drawEllipse(QPointF(0, 0), 46, 15);
    p.restore();
  }
  p.setBrush(QColor(255, 220, 120));
  p.setPen(Qt::NoPen);
  p.drawEllipse(centre, 7, 7);
  Caption(p, "Physics");
  return img;
}

QImage Nothing() {
  QImage img = Canvas(QColor(140, 140, 140), QColor(90, 90, 90));
  QPainter p(&img);
  p.setPen(Qt::white);
  p.setFont(QFont("DejaVu Sans", 34, QFont::Bold));
  p.drawText(QRect(0, 0, kWidth, kHeight - 24), Qt::AlignCenter, "?");
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw-pictures OUTDIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  bool ok = Mathematics().save(dir + "/Mathematics.jpg", "JPG", 92);
  ok = Physics().save(dir + "/Physics.jpg", "JPG", 92) && ok;
  ok = Nothing().save(dir + "/nada.jpg", "JPG", 92) && ok;
  return ok ? 0 : 1;
}
