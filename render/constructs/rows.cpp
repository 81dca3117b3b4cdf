// "#RWS(" letter "#RW1(" row "#RW1)" ... up to "#RW9)" "#RWS)": rows aligned
// left, centred or right, the block's middle on the line's axis.
#include <algorithm>
#include <vector>

#include "core/text/text_util.h"
#include "render/construct_args.h"
#include "render/constructs/construct_kit.h"
#include "render/constructs/constructs.h"

namespace {

constexpr int kMaxRows = 9;

std::vector<std::string_view> CutRows(std::string_view construct) {
  std::vector<std::string_view> rows;
  // Skips the five-character opening tag and the alignment letter.
  std::string_view rest = construct.size() > 6 ? construct.substr(6) : std::string_view();
  // Stops after nine rows or once only the closing tag is left; each pass cuts the next numbered
  // row from the front.
  for (int i = 1; i <= kMaxRows && rest != "#RWS)"; ++i) {
    const std::string n = std::to_string(i);
    const ConstructPart part = FindConstructEnd(rest, "#RW" + n + "(", "#RW" + n + ")");
    rest = part.size <= rest.size() ? rest.substr(part.size) : std::string_view();
    rows.push_back(part.inner);
  }
  return rows;
}

}  // namespace

void DrawRows(RenderState& st, std::string_view construct) {
  ConstructScope scope(st);
  const int b = scope.b;
  const double x0 = scope.x0, y0 = scope.y0;
  KeptFont& font = scope.font;
  const double g = AtLeast(0.0354 * TextHeightHp(st), 1);
  // Only "C" and "R" change the alignment; a construct too short to hold a letter aligns left.
  const char letter = construct.size() > 5 ? txt::Upper(construct.substr(5, 1))[0] : 'L';
  const std::vector<std::string_view> rows = CutRows(construct);
  const int n = static_cast<int>(rows.size());

  if (st.Measuring()) {
    std::vector<BoxRecord> m;
    for (int i = 0; i < n; ++i) m.push_back(MeasureInner(st, b, i + 1, rows[i]));
    font.Restore();
    if (n == 0) {
      SetBox(st, b, 0, 0, 0, 0, 0, construct);
      return;
    }
    double widest = 0, heights = 0;
    for (const BoxRecord& r : m) {
      widest = std::max(widest, r.Width);
      heights += r.Above + r.Below;
    }
    // Total is measured below the first row's reference line: two rows 200 above and 100 below
    // with g = 20 give total 420 and axis (420 − 200) / 2 = 110, the middle of the block from −200
    // to 420.
    const double total = (n - 1) * g - m[0].Above + heights;
    if (n >= 2) SetBox(st, b, m[0].Lead, widest, m[0].Above, (total - m[0].Above) / 2, total, construct);
    else SetBox(st, b, m[0].Lead, widest, m[0].Above, m[0].Axis, m[0].Below, construct);
    return;
  }
  std::vector<BoxRecord> m;
  double M = 0;
  for (int i = 0; i < n; ++i) {
    m.push_back(MeasuredInner(st, b, i + 1));
    M = std::max(M, m.back().Width + m.back().Lead);
  }
  // Starting at minus the first row's Above puts that row's reference at y0, as the box assumes;
  // each row then moves down by its height plus g.
  double run = n > 0 ? -m[0].Above : 0;
  for (int i = 0; i < n; ++i) {
    const BoxRecord& r = m[i];
    double x = x0 + r.Lead;  // "L" and any letter that is not "C" or "R"
    // M is the widest Lead + Width; centring puts each row's full extent in the middle of M.
    if (letter == 'C') x = x0 + (M - r.Width - r.Lead) / 2 + r.Lead;
    if (letter == 'R') x = x0 + M - r.Width;
    DrawInner(st, x, y0 + run + r.Above, rows[i]);
    run += r.Above + r.Below + g;
  }
  font.Restore();
}
