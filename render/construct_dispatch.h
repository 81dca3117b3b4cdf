// The constructs of markup: which drawer serves each "#" tag.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct RenderState;

// A construct drawer: called once in the measure pass (fills its box, numbered
// st.boxCounter on entry, and the boxes of its inner texts) and once in the
// draw pass (claims the same boxes in the same order and draws).
// The construct's text is a view of the text being laid out.
using ConstructDrawer = void (*)(RenderState& st, std::string_view construct);

struct ConstructKind {
  ConstructDrawer draw = nullptr;
  // The line layout puts the construct's axis on the line's axis before drawing.
  bool alignAxis = false;
};

// The kind of construct the five characters at a "#" open; draw is nullptr
// when they open none.
ConstructKind FindConstruct(std::string_view tag);

// The closing tag of an opening tag: the same four characters and ")".
std::string ClosingTag(std::string_view openTag);

// The opening tags of constructs in a text, from a position on, that no
// closing tag matches (FindConstructEnd finds no end for them), each pair of
// tags counted on its own. Found in one pass from the end of the text, so
// that a line holding many constructs left open is not searched to its end
// once for each of them.
class UnclosedConstructs {
 public:
  UnclosedConstructs(std::string_view text, size_t from);
  // Whether the opening tag at `at` is left open. Asked in the order of the
  // text: a position before one asked already gets false.
  bool Unclosed(size_t at);

 private:
  std::string_view text_;
  size_t at_;         // the position asked last
  size_t hashes_ = 0;  // the "#" characters from `from` to at_
  std::vector<bool> unclosed_;  // one entry for each "#" from `from` on
};
