/*
 * Keeps one off-screen Qt picture and the drawing settings in a private State, and each drawing
 * call paints straight into that picture. Shapes go through State::Shape, which takes
 * antialiasing, a half-pixel offset, pen and brush from the current settings. Print measures text
 * against the picture and moves the text position down a line. Settings persist until changed, and
 * text work needs a graphical application object.
 */
#include "platform/figure_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

// Stored in the picture so that a saved JPEG carries 96 dpi and font metrics use that resolution.
constexpr int kDotsPerMeter = 3780;        // 96 pixels per inch
constexpr size_t kMostPrintedTexts = 10000;  // the record of printed texts stays small

// Splits the program's colour value byte by byte, lowest byte red: 16711680 gives red 0, green 0,
// blue 255.
QColor ToQColor(std::int32_t colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

int ToPixels(double v) {
  if (!std::isfinite(v)) return 1;
  return static_cast<int>(std::clamp(std::lround(v), 1L, 20000L));
}

QImage NewImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  image.fill(Qt::white);
  return image;
}

void RequireFonts() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    throw std::runtime_error("The figure canvas needs the program's graphical application object for text");
}

}  // namespace

struct FigureCanvas::State {
  // Size at start: 630 x 645 twips.
  QImage image = NewImage(42, 43);
  std::string fontName = "Arial";
  double fontSize = 8;
  bool bold = false, italic = false;
  std::int32_t foreColor = 0;
  double drawWidth = 1;
  FillStyle fillStyle = FillStyle::Transparent;
  std::int32_t fillColor = 0;
  double currentX = 0, currentY = 0;
  std::vector<PrintedText> printed;

  // A size of zero or below becomes one point, and kerning and hinting are off so that widths
  // follow the glyphs' own advances.
  QFont Font() const {
    QFont font(QString::fromStdString(fontName));
    font.setPointSizeF(fontSize > 0 ? fontSize : 1);
    font.setBold(bold);
    font.setItalic(italic);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
  }

  QFontMetricsF Metrics() const {
    RequireFonts();
    // Measured against the picture so that points turn into its pixels at 96 dpi: 8 points is
    // about 10.7 pixels.
    return QFontMetricsF(Font(), &image);
  }

  // A painter for shapes. Coordinates name pixels as the program counts them:
  // (x, y) is the pixel x, y, whose centre lies half a pixel further on.
  template <typename Draw>
  void Shape(std::int32_t colour, bool fill, Draw&& draw) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Puts integer coordinates on pixel centres, so a one-pixel line at y = 5 fills row 5 rather
    // than blurring over rows 4 and 5.
    p.translate(0.5, 0.5);
    // Pens thinner than one pixel are drawn one pixel wide.
    p.setPen(QPen(ToQColor(colour), std::max(1.0, drawWidth), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A brush is set only when filling is asked for and the fill style is solid.
    if (fill && fillStyle == FillStyle::Solid) p.setBrush(ToQColor(fillColor));
    else p.setBrush(Qt::NoBrush);
    draw(p);
  }
};

FigureCanvas::FigureCanvas() : s_(std::make_unique<State>()) {}
FigureCanvas::~FigureCanvas() = default;

void FigureCanvas::Clear() {
  s_->image.fill(Qt::white);
  s_->currentX = s_->currentY = 0;
  s_->printed.clear();
}

// An unchanged rounded size leaves the picture alone; otherwise the old picture is copied to the
// top-left of a white one, so 42 x 43 grown to 100 x 50 gains white to the right and below.
void FigureCanvas::SetSize(double width, double height) {
  const int w = ToPixels(width), h = ToPixels(height);
  if (w == s_->image.width() && h == s_->image.height()) return;
  QImage resized = NewImage(w, h);
  QPainter p(&resized);
  p.drawImage(0, 0, s_->image);
  p.end();
  s_->image = resized;
}

void FigureCanvas::SetWidth(double width) { SetSize(width, s_->image.height()); }
void FigureCanvas::SetHeight(double height) { SetSize(s_->image.width(), height); }
int FigureCanvas::Width() const { return s_->image.width(); }
int FigureCanvas::Height() const { return s_->image.height(); }

void FigureCanvas::SetFontName(const std::string& name) { s_->fontName = name; }
const std::string& FigureCanvas::FontName() const { return s_->fontName; }
void FigureCanvas::SetFontSize(double points) { s_->fontSize = points; }
double FigureCanvas::FontSize() const { return s_->fontSize; }
void FigureCanvas::SetFontBold(bool bold) { s_->bold = bold; }
bool FigureCanvas::FontBold() const { return s_->bold; }
void FigureCanvas::SetFontItalic(bool italic) { s_->italic = italic; }
bool FigureCanvas::FontItalic() const { return s_->italic; }
void FigureCanvas::SetForeColor(std::int32_t colour) { s_->foreColor = colour; }
std::int32_t FigureCanvas::ForeColor() const { return s_->foreColor; }

void FigureCanvas::SetDrawWidth(double pixels) { s_->drawWidth = pixels; }
double FigureCanvas::DrawWidth() const { return s_->drawWidth; }
void FigureCanvas::SetFillStyle(FillStyle style) { s_->fillStyle = style; }
FillStyle FigureCanvas::GetFillStyle() const { return s_->fillStyle; }
void FigureCanvas::SetFillColor(std::int32_t colour) { s_->fillColor = colour; }
std::int32_t FigureCanvas::FillColor() const { return s_->fillColor; }

void FigureCanvas::PSet(double x, double y, std::int32_t colour) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  // A pen of one pixel or less sets the nearest pixel without antialiasing (2.5 gives 3, 2.4 gives
  // 2); points off the picture are dropped.
  if (s_->drawWidth <= 1) {
    const double px = std::floor(x + 0.5), py = std::floor(y + 0.5);
    if (px >= 0 && py >= 0 && px < s_->image.width() && py < s_->image.height())
      s_->image.setPixel(static_cast<int>(px), static_cast<int>(py), ToQColor(colour).rgb());
    return;
  }
  // Wider pens paint an antialiased disc whose radius is half the pen width: 1.5 for a pen of 3.
  const double r = s_->drawWidth / 2;
  QPainter p(&s_->image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(0.5, 0.5);
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(colour));
  p.drawEllipse(QPointF(x, y), r, r);
}

void FigureCanvas::Line(double x1, double y1, double x2, double y2, std::int32_t colour) {
  s_->Shape(colour, false, [&](QPainter& p) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); });
}

void FigureCanvas::LineStep(double x1, double y1, double dx, double dy, std::int32_t colour) {
  Line(x1, y1, x1 + dx, y1 + dy, colour);
}

void FigureCanvas::Box(double x1, double y1, double x2, double y2, std::int32_t colour) {
  s_->Shape(colour, true, [&](QPainter& p) { p.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized()); });
}

void FigureCanvas::Circle(double x, double y, double radius, std::int32_t colour) {
  s_->Shape(colour, true, [&](QPainter& p) { p.drawEllipse(QPointF(x, y), radius, radius); });
}

double FigureCanvas::TextWidth(const std::string& text) const {
  return s_->Metrics().horizontalAdvance(QString::fromStdString(text));
}

// Returns the font's line height, which is the same for every text.
double FigureCanvas::TextHeight(const std::string& text) const { return s_->Metrics().height(); }

void FigureCanvas::SetCurrentX(double x) { s_->currentX = x; }
void FigureCanvas::SetCurrentY(double y) { s_->currentY = y; }
double FigureCanvas::CurrentX() const { return s_->currentX; }
double FigureCanvas::CurrentY() const { return s_->currentY; }

void FigureCanvas::Print(const std::string& text) {
  const QFontMetricsF metrics = s_->Metrics();
  {
    QPainter p(&s_->image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(s_->Font());
    p.setPen(ToQColor(s_->foreColor));
    // The pen position is the baseline, so adding the ascent puts the text's top at CurrentY.
    p.drawText(QPointF(s_->currentX, s_->currentY + metrics.ascent()), QString::fromStdString(text));
  }
  // Past the record's limit, texts are still drawn but no longer recorded.
  if (s_->printed.size() < kMostPrintedTexts) s_->printed.push_back({s_->currentX, s_->currentY, text});
  s_->currentX = 0;
  // From (10, 20) with a 13-pixel line height, the next text starts at (0, 33).
  s_->currentY += metrics.height();
}

std::int32_t FigureCanvas::Point(int x, int y) const {
  if (x < 0 || y < 0 || x >= s_->image.width() || y >= s_->image.height()) return -1;
  const QRgb c = s_->image.pixel(x, y);
  return Rgb(qRed(c), qGreen(c), qBlue(c));
}

const std::vector<PrintedText>& FigureCanvas::PrintedTexts() const { return s_->printed; }

bool FigureCanvas::SaveJpeg(const std::filesystem::path& path, int quality) const {
  QImageWriter writer(QString::fromStdString(path.string()), "jpeg");
  writer.setQuality(quality);
  return writer.write(s_->image);
}

FigureCanvas& PicDIRU() {
  // Created on the first call and kept until the program ends.
  static FigureCanvas canvas;
  return canvas;
}

}  // namespace platform
