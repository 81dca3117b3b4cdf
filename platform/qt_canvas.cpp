#include "platform/qt_canvas.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRawFont>
#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/replacement_device.h"
#include "platform/utf8.h"

namespace platform {

namespace {

// ---------------------------------------------------------------- pictures

constexpr qint64 kMaxPicturePixels = 40'000'000;
constexpr int kMaxPictureSide = 12'000;

// A reader of the picture in a file, deciding its format from the content;
// false when the file cannot be read, is no picture, or is too large to
// decode safely.
bool OpenPicture(QImageReader& reader, const std::filesystem::path& path) {
  reader.setFileName(QString::fromStdString(path.string()));
  reader.setDecideFormatFromContent(true);
  const QSize size = reader.size();
  return size.isValid() && size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide &&
         static_cast<qint64>(size.width()) * size.height() <= kMaxPicturePixels;
}

// The picture in a file; a null picture when it cannot be read.
QImage ReadPicture(const std::filesystem::path& path) {
  QImageReader reader;
  return OpenPicture(reader, path) ? reader.read() : QImage();
}

class QtPicture : public Picture {
 public:
  QtPicture(std::filesystem::path path, QSize size) : path_(std::move(path)), size_(size) {}
  int Width() const override { return size_.width(); }
  int Height() const override { return size_.height(); }
  bool Readable() const override { return !Image().isNull(); }
  std::size_t PixelBytes() const override {
    return static_cast<std::size_t>(image_.sizeInBytes() + scaled_.sizeInBytes());
  }
  void ReleasePixels() override {
    image_ = QImage();
    scaled_ = QImage();
  }
  // The pixels, read from the file when first needed and again after they were let go.
  const QImage& Image() const {
    if (image_.isNull() && !unreadable_) {
      image_ = ReadPicture(path_);
      unreadable_ = image_.isNull();
    }
    return image_;
  }

  // The picture at another size in pixels, every source pixel weighed in, so
  // that a line one pixel wide fades rather than vanishes when the picture
  // shrinks. The copy of the size asked last is kept: a picture shown again
  // at the same zoom is not scaled again.
  const QImage& ScaledTo(QSize size) const {
    if (scaled_.size() != size)
      scaled_ = Image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled_;
  }

 private:
  std::filesystem::path path_;
  QSize size_;
  mutable QImage image_;
  mutable QImage scaled_;
  mutable bool unreadable_ = false;  // reading the pixels failed: the file is not tried again
};

// ---------------------------------------------------------------- text

struct GlyphInfo {
  int font = -1;  // index into FontSet::fonts, -1 when no font has the character
  quint32 glyph = 0;
  double advance = 0;
};

// One font of the markup at one size, with its fallbacks, in twips (the raw
// fonts' pixel size is the size in twips).
struct FontSet {
  std::vector<QRawFont> fonts;
  bool symbol = false;
  std::string name;
  double ascent = 0;
  double descent = 0;
  std::unordered_map<char32_t, GlyphInfo> glyphs;
  // Most text is ASCII: its glyphs are kept in a table of their own.
  std::array<GlyphInfo, 128> ascii;
  std::array<bool, 128> asciiKnown{};

  GlyphInfo Lookup(char32_t c) {
    if (c < 128) {
      if (!asciiKnown[c]) {
        ascii[c] = Find(c);
        asciiKnown[c] = true;
      }
      return ascii[c];
    }
    auto it = glyphs.find(c);
    if (it != glyphs.end()) return it->second;
    return glyphs.emplace(c, Find(c)).first->second;
  }

 private:
  GlyphInfo Find(char32_t c) const {
    GlyphInfo info;
    const char32_t u = symbol ? SymbolFontToUnicode(name, c) : c;
    const QString qs = QString::fromUcs4(&u, 1);
    for (size_t f = 0; f < fonts.size(); ++f) {
      const QList<quint32> idx = fonts[f].glyphIndexesForString(qs);
      if (idx.size() == 1 && idx[0] != 0) {
        info.font = static_cast<int>(f);
        info.glyph = idx[0];
        const QList<QPointF> adv = fonts[f].advancesForGlyphIndexes(idx, QRawFont::UseDesignMetrics);
        info.advance = adv.isEmpty() ? 0 : adv[0].x();
        break;
      }
    }
    return info;
  }
};

QRawFont RawFont(const QString& family, bool bold, bool italic, double twips) {
  QFont f(family);
  f.setPixelSize(100);
  f.setBold(bold);
  f.setItalic(italic);
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::NoFontMerging);
  QRawFont raw = QRawFont::fromFont(f);
  raw.setPixelSize(twips);
  return raw;
}

FontSet MakeFontSet(const FontState& state, long size20) {
  FontSet set;
  set.name = state.Name;
  set.symbol = IsSymbolFont(state.Name);
  const double twips = size20 > 0 ? static_cast<double>(size20) : 1.0;
  if (!set.symbol) set.fonts.push_back(RawFont(QString::fromStdString(state.Name), state.Bold, state.Italic, twips));
  set.fonts.push_back(RawFont(kSymbolFamily, state.Bold, state.Italic, twips));
  set.fonts.push_back(RawFont(kSymbolFallbackFamily, state.Bold, state.Italic, twips));
  if (size20 > 0) {
    set.ascent = set.fonts[0].ascent();
    set.descent = set.fonts[0].descent();
  }
  return set;
}

// The index of a family name, each name given one the first time it is met.
std::uint64_t FamilyIndex(const std::string& name) {
  static std::vector<std::string> names;
  static size_t last = 0;
  if (last < names.size() && names[last] == name) return last;
  const auto it = std::find(names.begin(), names.end(), name);
  last = static_cast<size_t>(it - names.begin());
  if (it == names.end()) names.push_back(name);
  return last;
}

// Fonts are shared by every canvas so that text measures the same on all,
// each made once per family, weight, slant and size (in twentieths of a
// point). A canvas keeps the set it was given until its font changes.
FontSet& FontFor(const FontState& state) {
  static std::unordered_map<std::uint64_t, FontSet> cache;
  const long size20 = std::lround(state.Size * 20.0);
  const std::uint64_t key = FamilyIndex(state.Name) << 34 | static_cast<std::uint64_t>(state.Bold) << 33 |
                            static_cast<std::uint64_t>(state.Italic) << 32 | static_cast<std::uint32_t>(size20);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, MakeFontSet(state, size20)).first;
  return it->second;
}

QColor ToQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The pen of lines: round ends and round joins.
QPen LinePen(Colour c, double widthTwips) {
  QPen pen(ToQColor(c));
  pen.setWidthF(widthTwips);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// ---------------------------------------------------------------- painting

// The drawing shared by both canvases: the painter's coordinates are twips.
// On paper, the characters printed between two other drawings are gathered
// into one glyph run per font and colour, each glyph where its own Print put
// it: the PDF engine's cost is per run, and the markup prints most characters
// one at a time, switching fonts often. Every other drawing, a new sheet and
// the end of the painter draw the gathered runs first, so text and other
// drawings keep their order.
class PainterCore {
 public:
  QPainter painter;
  int missing = 0;
  bool gatherRuns = false;
  // Pictures drawn smaller than their pixels are scaled down first (screen
  // pictures); paper gets every picture as it is.
  bool shrinkPictures = false;

  void Begin(QPaintDevice* device, double pixelsPerTwip) {
    painter.begin(device);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.scale(pixelsPerTwip, pixelsPerTwip);
  }

  // Draws the gathered glyphs, in the order their runs began.
  void Flush() {
    for (size_t k = 0; k < runCount_; ++k) {
      PendingRun& r = runs_[k];
      if (!r.glyphs.isEmpty()) {
        QGlyphRun run;
        run.setRawFont(*r.font);
        run.setGlyphIndexes(r.glyphs);
        run.setPositions(r.positions);
        painter.setPen(r.qcolour);
        painter.drawGlyphRun(QPointF(r.x, r.baseline), run);
      }
      r.glyphs.clear();
      r.positions.clear();
    }
    runCount_ = 0;
  }

  bool End() {
    Flush();
    return painter.end();
  }

  static double Width(FontSet& set, std::string_view text) {
    double w = 0;
    for (size_t i = 0; i < text.size();) w += set.Lookup(DecodeUtf8At(text, i)).advance;
    return w;
  }

  double Print(const FontState& font, FontSet& set, Colour colour, double x, double y, std::string_view text) {
    const double baseline = y + set.ascent;
    const QColor qcolour = ToQColor(colour);
    double pen = x;
    PendingRun* run = nullptr;
    for (size_t i = 0; i < text.size();) {
      const char32_t c = DecodeUtf8At(text, i);
      const GlyphInfo g = set.Lookup(c);
      if (g.font < 0) {
        if (c > 0x20) ++missing;
        continue;
      }
      const QRawFont* raw = &set.fonts[static_cast<size_t>(g.font)];
      if (!run || run->font != raw) {
        if (!gatherRuns) Flush();  // on a picture every change of font draws what came before
        run = &RunFor(raw, colour, pen, baseline);
      }
      run->glyphs.push_back(g.glyph);
      run->positions.push_back(QPointF(pen - run->x, baseline - run->baseline));
      pen += g.advance;
    }
    if (!gatherRuns) Flush();
    if ((font.Underline || font.Strikethru) && pen > x) {
      Flush();
      const QRawFont& raw = set.fonts[0];
      const double thickness = std::max(raw.lineThickness(), 1.0);
      if (font.Underline) {
        const double uy = baseline + raw.underlinePosition() + thickness / 2;
        painter.fillRect(QRectF(x, uy - thickness / 2, pen - x, thickness), qcolour);
      }
      if (font.Strikethru) {
        const double sy = baseline - raw.xHeight() / 2;
        painter.fillRect(QRectF(x, sy - thickness / 2, pen - x, thickness), qcolour);
      }
    }
    return pen - x;
  }

  void Line(double x1, double y1, double x2, double y2, Colour c, double widthTwips) {
    Flush();
    painter.setPen(LinePen(c, widthTwips));
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  }

  void Polyline(const std::vector<Point>& points, Colour c, double widthTwips) {
    Flush();
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points) polygon.append(QPointF(p.x, p.y));
    painter.setPen(LinePen(c, widthTwips));
    painter.drawPolyline(polygon);
  }

  void Box(double x1, double y1, double x2, double y2, Colour c, double widthTwips) {
    Flush();
    QPen pen(ToQColor(c));
    pen.setWidthF(widthTwips);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
  }

  void FillBox(double x1, double y1, double x2, double y2, Colour c) {
    Flush();
    painter.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), ToQColor(c));
  }

  void Circle(double cx, double cy, double r, Colour c, double widthTwips) {
    Flush();
    QPen pen(ToQColor(c));
    pen.setWidthF(widthTwips);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(cx, cy), r, r);
  }

  void Picture(const platform::Picture& picture, double x, double y, double w, double h) {
    Flush();
    const auto* qp = dynamic_cast<const QtPicture*>(&picture);
    if (!qp || w <= 0 || h <= 0) return;
    const QRectF target(x, y, w, h);
    if (shrinkPictures && painter.transform().type() <= QTransform::TxScale) {
      const QRectF device = painter.transform().mapRect(target);
      const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
      const QRect pixels(whole(device.left()), whole(device.top()), std::max(1, whole(device.width())),
                         std::max(1, whole(device.height())));
      if (pixels.width() < qp->Width() || pixels.height() < qp->Height()) {
        // Drawn pixel for pixel: no second resampling blurs the scaled copy.
        painter.save();
        painter.resetTransform();
        painter.drawImage(pixels.topLeft(), qp->ScaledTo(pixels.size()));
        painter.restore();
        return;
      }
    }
    painter.drawImage(target, qp->Image());
  }

 private:
  struct PendingRun {
    const QRawFont* font = nullptr;
    Colour colour = 0;
    QColor qcolour;
    double x = 0, baseline = 0;  // where the run's first glyph went
    QList<quint32> glyphs;
    QList<QPointF> positions;  // from (x, baseline)
  };

  // The run gathering this font and colour, begun at (x, baseline) when new.
  PendingRun& RunFor(const QRawFont* font, Colour colour, double x, double baseline) {
    for (size_t k = 0; k < runCount_; ++k)
      if (runs_[k].font == font && runs_[k].colour == colour) return runs_[k];
    if (runCount_ == runs_.size()) runs_.emplace_back();
    PendingRun& r = runs_[runCount_++];
    r.font = font;
    r.colour = colour;
    r.qcolour = ToQColor(colour);
    r.x = x;
    r.baseline = baseline;
    return r;
  }

  std::vector<PendingRun> runs_;  // the first runCount_ are gathering
  size_t runCount_ = 0;
};

// Every canvas over a painter: the base-class state in, drawing out.
template <typename Base>
class PainterCanvas : public Base {
 public:
  double TextWidth(std::string_view utf8) override {
    return this->font_.Size <= 0 ? 0 : PainterCore::Width(Fonts(), utf8);
  }
  double TextHeight(std::string_view) override {
    if (this->font_.Size <= 0) return 0;
    const FontSet& set = Fonts();
    return set.ascent + set.descent;
  }
  double Ascent() override { return this->font_.Size <= 0 ? 0 : Fonts().ascent; }
  void Print(std::string_view utf8) override {
    if (this->font_.Size > 0) this->x_ += core_.Print(this->font_, Fonts(), this->fore_, this->x_, this->y_, utf8);
  }
  void Line(double x1, double y1, double x2, double y2, Colour c) override {
    core_.Line(x1, y1, x2, y2, c, PenTwips());
  }
  using Canvas::Line;
  void Polyline(const std::vector<Point>& points, Colour c) override { core_.Polyline(points, c, PenTwips()); }
  void Box(double x1, double y1, double x2, double y2, Colour c) override {
    core_.Box(x1, y1, x2, y2, c, PenTwips());
  }
  void FillBox(double x1, double y1, double x2, double y2, Colour c) override { core_.FillBox(x1, y1, x2, y2, c); }
  void Circle(double cx, double cy, double r, Colour c) override { core_.Circle(cx, cy, r, c, PenTwips()); }
  void PaintPicture(const platform::Picture& p, double x, double y, double w, double h) override {
    core_.Picture(p, x, y, w, h);
  }
  int MissingGlyphs() const override { return core_.missing; }

 protected:
  double PenTwips() const { return this->drawWidth_ * this->TwipsPerPixelX(); }
  // The fonts of the canvas's font, looked up again only after it changed.
  FontSet& Fonts() {
    if (!fonts_ || fontsFor_ != this->FontChanges()) {
      fonts_ = &FontFor(this->font_);
      fontsFor_ = this->FontChanges();
    }
    return *fonts_;
  }
  PainterCore core_;

 private:
  FontSet* fonts_ = nullptr;
  std::uint64_t fontsFor_ = 0;
};

class QtImageCanvas : public PainterCanvas<ImageCanvas> {
 public:
  QtImageCanvas(int w, int h) : image_(std::max(1, w), std::max(1, h), QImage::Format_RGB32) {
    image_.fill(Qt::white);
    core_.Begin(&image_, 1.0 / ScreenTwipsPerPixelX());
    core_.shrinkPictures = true;
  }
  ~QtImageCanvas() override { core_.painter.end(); }

  void Clear(Colour background) override {
    core_.painter.save();
    core_.painter.resetTransform();
    core_.painter.fillRect(image_.rect(), ToQColor(background));
    core_.painter.restore();
  }
  bool SavePng(const std::filesystem::path& path) override {
    core_.painter.end();
    const bool ok = image_.save(QString::fromStdString(path.string()), "PNG");
    core_.Begin(&image_, 1.0 / ScreenTwipsPerPixelX());
    return ok;
  }
  int WidthPixels() const override { return image_.width(); }
  int HeightPixels() const override { return image_.height(); }
  Colour PixelAt(int x, int y) const override {
    if (!image_.rect().contains(x, y)) return 0;
    const QRgb p = image_.pixel(x, y);
    return Rgb(qRed(p), qGreen(p), qBlue(p));
  }
  const std::uint32_t* Pixels() const override { return reinterpret_cast<const std::uint32_t*>(image_.constBits()); }
  void InvertRect(int left, int top, int right, int bottom) override {
    const QRect r = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(image_.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
      for (int x = r.left(); x <= r.right(); ++x) row[x] ^= 0x00FFFFFFu;
    }
  }
  double Width() const override { return image_.width() * ScreenTwipsPerPixelX(); }
  double Height() const override { return image_.height() * ScreenTwipsPerPixelY(); }
  double TwipsPerPixelX() const override { return ScreenTwipsPerPixelX(); }
  double TwipsPerPixelY() const override { return ScreenTwipsPerPixelY(); }
  bool IsPrinter() const override { return false; }

 private:
  QImage image_;
};

class QtPdfCanvas : public PainterCanvas<PaperCanvas> {
 public:
  QtPdfCanvas(const std::filesystem::path& path, double w, double h, int dpi)
      : writer_(QString::fromStdString(path.string())), width_(w), height_(h), dpi_(dpi) {
    writer_.setResolution(dpi);
    writer_.setPageSize(QPageSize(QSizeF(w / 20.0, h / 20.0), QPageSize::Point));
    writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
    core_.Begin(&writer_, dpi / 1440.0);
    core_.gatherRuns = true;
    ok_ = core_.painter.isActive();
  }
  ~QtPdfCanvas() override { Finish(); }

  bool Ok() const { return ok_; }
  bool NewPage() override {
    if (finished_) return false;
    core_.Flush();
    return writer_.newPage();
  }
  bool Finish() override {
    if (!finished_) {
      finished_ = true;
      ok_ = core_.End() && ok_;
    }
    return ok_;
  }
  double Width() const override { return width_; }
  double Height() const override { return height_; }
  double TwipsPerPixelX() const override { return 1440.0 / dpi_; }
  double TwipsPerPixelY() const override { return 1440.0 / dpi_; }
  bool IsPrinter() const override { return true; }

 private:
  QPdfWriter writer_;
  double width_, height_;
  int dpi_;
  bool ok_ = false;
  bool finished_ = false;
};

// A sheet of a print job: the painter starts with the first drawing and a new
// sheet begins only when something is drawn after NewPage.
class SheetCanvas : public Canvas {
 public:
  virtual int MissingGlyphs() const = 0;
};

class QtPrintJob;

class QtSheetCanvas : public PainterCanvas<SheetCanvas> {
 public:
  explicit QtSheetCanvas(QtPrintJob& job) : job_(job) {}
  void Print(std::string_view utf8) override;
  void Line(double x1, double y1, double x2, double y2, Colour c) override;
  using Canvas::Line;
  void Polyline(const std::vector<Point>& points, Colour c) override;
  void Box(double x1, double y1, double x2, double y2, Colour c) override;
  void FillBox(double x1, double y1, double x2, double y2, Colour c) override;
  void Circle(double cx, double cy, double r, Colour c) override;
  void PaintPicture(const platform::Picture& p, double x, double y, double w, double h) override;
  double Width() const override;
  double Height() const override;
  double TwipsPerPixelX() const override;
  double TwipsPerPixelY() const override { return TwipsPerPixelX(); }
  bool IsPrinter() const override { return true; }
  QPainter& Painter() { return core_.painter; }
  void BeginOn(QPagedPaintDevice& pages, double pixelsPerTwip) {
    core_.Begin(&pages, pixelsPerTwip);
    core_.gatherRuns = true;
  }
  void Flush() { core_.Flush(); }
  bool End() { return core_.End(); }

 private:
  bool Ready();
  QtPrintJob& job_;
};

class QtPrintJob : public PrintJob {
 public:
  // `pdfFile`: the file the "PDF file" printer writes, for that printer.
  QtPrintJob(const std::string& device, const PrintSetup& setup, std::unique_ptr<FileReplacement> pdfFile)
      : setup_(setup), device_(device), pdfFile_(std::move(pdfFile)), sheet_(*this) {
    const QPageLayout layout(
        QPageSize(QSizeF(setup.PaperWidthPoints, setup.PaperHeightPoints), QPageSize::Point),
        setup.Orientation == PaperOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    const QString title = QString::fromStdString(setup.JobName);
    if (device == kPdfPrinterName) {
      // A PDF file needs no printer: the writer alone spares asking the
      // printing system and setting up a system printer.
      // The document goes to a temporary file under the file's own bytes (a
      // name given to Qt as text loses bytes that are not UTF-8, a Latin-1
      // name): the file of the name is replaced only by a whole document.
      pdfDevice_ = std::make_unique<ReplacementDevice>(*pdfFile_);
      pdf_ = std::make_unique<QPdfWriter>(pdfDevice_.get());
      pdf_->setResolution(kPdfResolution);
      pdf_->setTitle(title);
      pdf_->setPageLayout(layout);
      pages_ = pdf_.get();
      resolution_ = pdf_->resolution();
    } else {
      printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer_->setPrinterName(QString::fromStdString(device));
      printer_->setDocName(title);
      printer_->setFullPage(true);
      printer_->setPageSize(layout.pageSize());
      printer_->setPageOrientation(layout.orientation());
      printer_->setPageMargins(layout.margins(), QPageLayout::Point);
      pages_ = printer_.get();
      resolution_ = printer_->resolution();
    }
    const bool landscape = setup.Orientation == PaperOrientation::Landscape;
    paperWidth_ = (landscape ? setup.PaperHeightPoints : setup.PaperWidthPoints) * 20.0;
    paperHeight_ = (landscape ? setup.PaperWidthPoints : setup.PaperHeightPoints) * 20.0;
  }
  ~QtPrintJob() override { EndDoc(); }

  bool Valid() const { return pdf_ || printer_->isValid(); }
  Canvas& Sheet() override { return sheet_; }
  void NewPage() override { pending_ = sheets_ > 0; }
  bool EndDoc() override {
    if (!ended_) {
      ended_ = true;
      if (sheets_ > 0) ok_ = sheet_.End() && ok_;
      if (pdfFile_) {
        // A document with no sheet leaves the file of the name as it was.
        if (sheets_ > 0 && ok_ && pdfDevice_->Flush()) fileOutcome_ = pdfFile_->Commit();
        else fileOutcome_ = pdfFile_->Status();
        pdfFile_->Discard();
        ok_ = ok_ && fileOutcome_.ok();
      }
    }
    return ok_;
  }
  SaveFileResult FileOutcome() const override { return fileOutcome_; }
  int SheetCount() const override { return sheets_; }
  std::string DeviceName() const override { return device_; }

  // Called before every drawing: begins the document or the next sheet.
  bool Ready() {
    if (ended_ || !ok_) return false;
    // A PDF file that took no more (a full disk) ends the drawing.
    if (pdfFile_ && !pdfFile_->Status().ok()) return ok_ = false;
    if (sheets_ == 0) {
      sheet_.BeginOn(*pages_, resolution_ / 1440.0);
      if (!sheet_.Painter().isActive()) return ok_ = false;
      sheet_.Painter().translate(setup_.FrameLeft, setup_.FrameTop);
      sheets_ = 1;
    } else if (pending_) {
      sheet_.Flush();
      if (!pages_->newPage()) return ok_ = false;
      ++sheets_;
    }
    pending_ = false;
    return true;
  }
  double Width() const { return setup_.FrameWidth > 0 ? setup_.FrameWidth : paperWidth_ - setup_.FrameLeft; }
  double Height() const { return setup_.FrameHeight > 0 ? setup_.FrameHeight : paperHeight_ - setup_.FrameTop; }
  double TwipsPerPixel() const { return 1440.0 / std::max(1, resolution_); }

 private:
  static constexpr int kPdfResolution = 600;
  PrintSetup setup_;
  std::string device_;
  // One of the two: the PDF file's writer (with its file), or the system printer.
  std::unique_ptr<FileReplacement> pdfFile_;
  std::unique_ptr<ReplacementDevice> pdfDevice_;
  SaveFileResult fileOutcome_;
  std::unique_ptr<QPdfWriter> pdf_;
  std::unique_ptr<QPrinter> printer_;
  QPagedPaintDevice* pages_ = nullptr;
  int resolution_ = 1;
  QtSheetCanvas sheet_;
  double paperWidth_ = 0, paperHeight_ = 0;
  int sheets_ = 0;
  bool pending_ = false;
  bool ended_ = false;
  bool ok_ = true;
};

bool QtSheetCanvas::Ready() { return job_.Ready(); }
void QtSheetCanvas::Print(std::string_view utf8) {
  if (Ready()) PainterCanvas::Print(utf8);
  else x_ += TextWidth(utf8);
}
void QtSheetCanvas::Line(double x1, double y1, double x2, double y2, Colour c) {
  if (Ready()) PainterCanvas::Line(x1, y1, x2, y2, c);
}
void QtSheetCanvas::Polyline(const std::vector<Point>& points, Colour c) {
  if (Ready()) PainterCanvas::Polyline(points, c);
}
void QtSheetCanvas::Box(double x1, double y1, double x2, double y2, Colour c) {
  if (Ready()) PainterCanvas::Box(x1, y1, x2, y2, c);
}
void QtSheetCanvas::FillBox(double x1, double y1, double x2, double y2, Colour c) {
  if (Ready()) PainterCanvas::FillBox(x1, y1, x2, y2, c);
}
void QtSheetCanvas::Circle(double cx, double cy, double r, Colour c) {
  if (Ready()) PainterCanvas::Circle(cx, cy, r, c);
}
void QtSheetCanvas::PaintPicture(const platform::Picture& p, double x, double y, double w, double h) {
  if (Ready()) PainterCanvas::PaintPicture(p, x, y, w, h);
}
double QtSheetCanvas::Width() const { return job_.Width(); }
double QtSheetCanvas::Height() const { return job_.Height(); }
double QtSheetCanvas::TwipsPerPixelX() const { return job_.TwipsPerPixel(); }

}  // namespace

std::unique_ptr<Picture> LoadPicture(const std::filesystem::path& path) {
  QImageReader reader;
  if (!OpenPicture(reader, path)) return nullptr;
  return std::make_unique<QtPicture>(path, reader.size());
}

std::unique_ptr<ImageCanvas> ImageCanvas::Create(int widthPixels, int heightPixels) {
  return std::make_unique<QtImageCanvas>(widthPixels, heightPixels);
}

std::unique_ptr<PaperCanvas> PaperCanvas::CreatePdf(const std::filesystem::path& path, double widthTwips,
                                                    double heightTwips, int dpi) {
  if (dpi < 72) dpi = 72;
  auto canvas = std::make_unique<QtPdfCanvas>(path, widthTwips, heightTwips, dpi);
  if (!canvas->Ok()) return nullptr;
  return canvas;
}

std::unique_ptr<PrintJob> StartPrintJob(const PrintSetup& setup, SaveFileResult* fileRefused) {
  const std::string device = CurrentPrinterName();
  std::unique_ptr<FileReplacement> pdfFile;
  if (device == kPdfPrinterName) {
    pdfFile = std::make_unique<FileReplacement>(PdfPrinterFile());
    if (!pdfFile->Status().ok()) {
      if (fileRefused) *fileRefused = pdfFile->Status();
      return nullptr;
    }
  }
  auto job = std::make_unique<QtPrintJob>(device, setup, std::move(pdfFile));
  if (!job->Valid()) return nullptr;
  return job;
}

}  // namespace platform
