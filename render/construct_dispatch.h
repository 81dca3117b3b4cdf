// The constructs of markup: which drawer serves each "#" tag.
#pragma once

#include <string>
#include <string_view>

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
