// "#IMG('" name "'DXmm=" w ":DYmm=" h ":" ["DIST"] ["MARCO"] "#IMG)": a picture
// from the img folder or the generated figures, standing on the line (h > 0)
// or hanging from it (h < 0); a grey box with a red cross when it cannot be read.
#include <algorithm>
#include <cmath>

#include "core/pictures/picture_cache.h"
#include "core/text/text_util.h"
#include "render/construct_args.h"
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

namespace {

constexpr double kMaxMillimetres = 1000;

struct PictureRequest {
  std::string name;
  double widthMm = 0, heightMm = 0;
  bool dist = false, marco = false;
};

double OptionNumber(const std::string& options, const std::string& key) {
  const size_t at = options.find(key);
  if (at == std::string::npos) return 0;
  const size_t eq = options.find('=', at + key.size());
  if (eq == std::string::npos) return 0;
  const size_t colon = options.find(':', eq + 1);
  return ReadMarkupNumber(std::string_view(options).substr(eq + 1, colon == std::string::npos ? 0 : colon - eq - 1));
}

PictureRequest ReadRequest(std::string_view construct) {
  PictureRequest r;
  const std::string written = txt::Trim(CutEnds(construct, 5, 5));
  const std::string body = txt::Upper(written);
  const size_t a = body.find('\'');
  const size_t b = a == std::string::npos ? std::string::npos : body.find('\'', a + 1);
  std::string options = body;
  if (b != std::string::npos) {
    // The name as written: most files are found under it at once.
    r.name = (written.size() == body.size() ? written : body).substr(a + 1, b - a - 1);
    options = body.substr(0, a) + body.substr(b + 1);
  }
  r.dist = txt::Contains(options, "DIST");
  r.marco = txt::Contains(options, "MARCO");
  r.widthMm = Clamp(OptionNumber(options, "DXMM"), 0, kMaxMillimetres);
  r.heightMm = Clamp(OptionNumber(options, "DYMM"), -kMaxMillimetres, kMaxMillimetres);
  return r;
}

// The picture of that name, looked up once per render; nullptr when there is none.
std::shared_ptr<platform::Picture> Find(RenderState& st, const std::string& name) {
  auto it = st.pictures.find(name);
  if (it == st.pictures.end()) it = st.pictures.emplace(name, CachedPicture(name)).first;
  return it->second;
}

}  // namespace

void DrawPicture(RenderState& st, std::string_view construct) {
  platform::Canvas& c = st.canvas;
  const int b = st.boxCounter;
  double x0 = 0, y0 = 0;
  if (st.Drawing()) MarkDrawn(st, b, x0, y0);
  const double H = TextHeightHp(st);
  double m = AtLeast(0.04 * H, 1);

  const PictureRequest req = ReadRequest(construct);
  double DX = req.widthMm / 25.4 * 1440 * st.Zoom();
  double DY = req.heightMm / 25.4 * 1440 * st.Zoom();
  std::shared_ptr<platform::Picture> picture = Find(st, req.name);
  bool loaded = picture != nullptr && picture->Width() > 0 && picture->Height() > 0;
  if (DX == 0 || DY == 0) {
    loaded = false;
    DX = 1440;
    DY = 1080;
  }
  if (loaded && !req.dist) {
    const double r = static_cast<double>(picture->Height()) / picture->Width();
    const double sx = DX < 0 ? -1 : 1, sy = DY < 0 ? -1 : 1;
    if (std::abs(DY) < r * std::abs(DX)) DX = sx * std::abs(DY) / r;
    else DY = sy * std::abs(DX) * r;
  }
  const int k = st.ClaimBox();
  if (st.Measuring()) st.SetChild(b, 1, k);
  const double f = DY >= 0 ? H : 0;

  if (st.Drawing()) {
    // A picture whose pixels turn out unreadable (the file breaks off after
    // its head) draws the placeholder where the picture would have gone.
    if (loaded && !st.target.MeasureOnly && !picture->Readable()) {
      loaded = false;
      if (DY < 0) y0 -= H;
    }
    // The rectangle of the construct: standing on the bottom of the line's
    // text, or hanging from its top.
    const double top = DY >= 0 ? y0 + H - DY : y0, bottom = top + std::abs(DY);
    double frameTop = top;
    if (loaded) {
      // A hanging picture is painted upright, one text height higher.
      const double paintTop = DY > 0 ? top : y0 - H;
      c.PaintPicture(*picture, x0, paintTop, DX, std::abs(DY));
      PicturePainted(*picture);
      frameTop = paintTop;
    } else {
      c.FillBox(x0, top, x0 + DX, bottom, platform::Rgb(240, 240, 240));
      c.SetDrawWidth(std::floor(H / 2) / platform::ScreenTwipsPerPixelY() + 1);
      const platform::Colour red = platform::Rgb(255, 0, 0);
      const double ax = x0 + H / 4, ay1 = y0 - DY + f + H / 4, ay2 = y0 + f - H / 4;
      c.Line(ax, ay1, ax + DX - H / 2, ay1 + DY - H / 2, red);
      c.Line(ax, ay2, ax + DX - H / 2, ay2 - DY + H / 2, red);
    }
    st.SetPenTwips(m);
    if (req.marco || !loaded) c.Box(x0, frameTop, x0 + DX, frameTop + std::abs(DY), st.lineColour);
    c.SetDrawWidth(1);
    return;
  }
  if (loaded && !req.marco) m = 0;
  // A hanging picture reaches |DY| below the top of its text (a picture that
  // loads is painted one text height higher); pagination must see that much.
  if (DY < 0) st.hangBelow = std::max(st.hangBelow, -DY - (loaded ? H : 0) + m);
  SetBox(st, b, m, DX + m, DY - H + m, 0.574 * H, f + m, construct);
}
