/*
 * Maps a construct's opening tag to its drawer and finds, before drawing, which opening tags in a
 * text have no matching close. UnclosedConstructs flags them by '#' in one backward pass, then
 * answers queries that must move forward through the text.
 */
#include "render/construct_dispatch.h"

#include <algorithm>
#include <map>

#include "render/constructs/constructs.h"

namespace {

struct TagEntry {
  std::string_view tag;
  ConstructKind kind;
};

// In the order in which the tags are tested.
constexpr TagEntry kTags[] = {
    {"#RAD(", {DrawRadical, false}},          {"#SQR(", {DrawRadical, false}},
    {"#CUR(", {DrawRadical, false}},          {"#TDX(", {DrawDecoration, false}},
    {"#TDU(", {DrawDecoration, false}},       {"#TDD(", {DrawDecoration, false}},
    {"#REC(", {DrawDecoration, false}},       {"#VEC(", {DrawDecoration, false}},
    {"#VED(", {DrawDecoration, false}},       {"#SEG(", {DrawDecoration, false}},
    {"#UDL(", {DrawDecoration, false}},       {"#SED(", {DrawDecoration, false}},
    {"#AND(", {DrawDecoration, false}},       {"#ARC(", {DrawDecoration, false}},
    {"#DOL(", {DrawDecoration, false}},       {"#CDE(", {DrawDecoration, false}},
    {"#CDI(", {DrawDecoration, false}},       {"#INT(", {DrawIntegralSign, false}},
    {"#IMG(", {DrawPicture, false}},          {"#UDB(", {DrawBondedSymbol, false}},
    {"#BCV(", {DrawPolygon, false}},          {"#BCH(", {DrawPolygon, false}},
    {"#NES(", {DrawStretchyBrackets, false}}, {"#POT(", {DrawPower, false}},
    {"#EXP(", {DrawPower, false}},            {"#COC(", {DrawFraction, true}},
    {"#DDL(", {DrawFraction, true}},          {"#SPB(", {DrawScriptPair, true}},
    {"#ATX(", {DrawArrowWithTexts, true}},    {"#TST(", {DrawStackedTexts, false}},
    {"#RWS(", {DrawRows, true}},              {"#CEQ(", {DrawChemicalEquation, true}},
};

bool IsPolygonTag(std::string_view tag) {
  return tag.size() == 5 && tag[0] == '#' && tag[1] == 'A' && tag[2] >= '3' && tag[2] <= '9' &&
         std::string_view("VLID").find(tag[3]) != std::string_view::npos && tag[4] == '(';
}

}  // namespace

ConstructKind FindConstruct(std::string_view tag) {
  // Only the first five bytes are compared, so a tag given with text after it ("#RAD(x...") still
  // matches; anything else gives the default kind, whose draw tests false.
  if (tag.size() < 5 || tag[4] != '(') return {};
  tag = tag.substr(0, 5);
  if (IsPolygonTag(tag)) return {DrawPolygon, false};
  for (const TagEntry& e : kTags)
    if (e.tag == tag) return e.kind;
  return {};
}

UnclosedConstructs::UnclosedConstructs(std::string_view text, size_t from) : text_(text), at_(from) {
  if (from >= text.size()) return;
  const std::string_view rest = text.substr(from);
  size_t index = static_cast<size_t>(std::count(rest.begin(), rest.end(), '#'));
  // One flag per '#' from `from` on, in text order.
  unclosed_.assign(index, false);
  // From the end: the closing tags not yet matched, by the four characters
  // that a pair of tags shares. A tag starts with the only "#" it holds, so
  // tags never overlap and each "#" starts at most one.
  std::map<std::string_view, size_t> pending;
  for (size_t at = rest.size(); index > 0;) {
    at = rest.rfind('#', at - 1);
    --index;
    const std::string_view tag = rest.substr(at, 5);
    if (tag.size() < 5 || (tag[4] != '(' && tag[4] != ')')) continue;
    const std::string_view name = tag.substr(0, 4);
    if (tag[4] == ')') {
      ++pending[name];
    } else if (FindConstruct(tag).draw) {
      const auto it = pending.find(name);
      if (it != pending.end() && it->second > 0) --it->second;
      else unclosed_[index] = true;
    }
  }
}

bool UnclosedConstructs::Unclosed(size_t at) {
  if (at < at_ || at >= text_.size() || text_[at] != '#') return false;
  // Counts only the '#' between the last query and this one, so queries must come in rising order;
  // an earlier position, or one not on a '#', gives false.
  hashes_ += static_cast<size_t>(std::count(text_.begin() + at_, text_.begin() + at, '#'));
  at_ = at;
  return hashes_ < unclosed_.size() && unclosed_[hashes_];
}

std::string ClosingTag(std::string_view openTag) {
  // The closing tag shares the first four bytes, the key under which pending closes are counted:
  // "#RAD(" gives "#RAD)".
  std::string close(openTag.substr(0, 4));
  close += ')';
  return close;
}
