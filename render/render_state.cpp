/*
 * Keeps RenderState's box records and child slots in tables that grow on demand, turns twip
 * lengths into pen widths for the target, and provides the start font, the box colour kept between
 * renders and the short keys that boxes store for their source texts. Box and SetChild grow their
 * tables, so any index a render claims can be written. Child only reads and gives 0 for any slot
 * never set.
 */
#include "render/render_state.h"

#include <functional>

// A negative index falls back to box 0. An index past the end grows the table to 16 beyond it:
// index 20 on an empty table gives 36 records, so ClaimBox calls seldom reallocate. Growing can
// move the records, so a reference from an earlier call must not be kept across a later one.
BoxRecord& RenderState::Box(int index) {
  if (index < 0) index = 0;
  if (static_cast<size_t>(index) >= boxes_.size()) boxes_.resize(index + 16);
  return boxes_[index];
}

// Negative boxes or slots are ignored. A box's slots grow to exactly slot + 1, and the new ones
// hold 0.
void RenderState::SetChild(int box, int slot, int index) {
  if (box < 0 || slot < 0) return;
  if (static_cast<size_t>(box) >= children_.size()) children_.resize(box + 16);
  auto& slots = children_[box];
  if (static_cast<size_t>(slot) >= slots.size()) slots.resize(slot + 1, 0);
  slots[slot] = index;
}

int RenderState::Child(int box, int slot) const {
  if (box < 0 || slot < 0 || static_cast<size_t>(box) >= children_.size()) return 0;
  const auto& slots = children_[box];
  return static_cast<size_t>(slot) < slots.size() ? slots[slot] : 0;
}

// At 15 screen twips per pixel the factor is 1.0; at 12 it is 0.8.
double RenderState::ScreenFactor() const { return OnScreen() ? platform::ScreenTwipsPerPixelX() / 15.0 : 1.0; }

double RenderState::TwipsPerPixelX() const {
  return canvas.IsPrinter() ? canvas.TwipsPerPixelX() : platform::ScreenTwipsPerPixelX();
}

void RenderState::SetPenTwips(double twips) { canvas.SetDrawWidth(twips / TwipsPerPixelX()); }

std::string StartFontCode() {
  std::string code = "&FN=";
  code += kStartFontName;
  code += ':';
  return code;
}

void SetStartFont(platform::Canvas& c) {
  c.SetFontName(std::string(kStartFontName));
  c.SetFontItalic(false);
  c.SetFontBold(false);
  c.SetForeColor(0);
  c.SetFontStrikethru(false);
  c.SetFontUnderline(false);
}

platform::Colour& BoxColour() {
  static platform::Colour colour = 0;
  return colour;
}

// A text of up to 64 bytes is its own key. A longer one keeps its first 32 bytes, a NUL, its
// length, ':' and its hash, so two long texts share a key only when all three match.
std::string SourceKey(std::string_view text) {
  constexpr size_t kShort = 64;
  if (text.size() <= kShort) return std::string(text);
  std::string key(text.substr(0, kShort / 2));
  key += '\0';
  key += std::to_string(text.size());
  key += ':';
  key += std::to_string(std::hash<std::string_view>{}(text));
  return key;
}
