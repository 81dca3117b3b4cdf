#include "render/construct_dispatch.h"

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
  if (tag.size() < 5 || tag[4] != '(') return {};
  tag = tag.substr(0, 5);
  if (IsPolygonTag(tag)) return {DrawPolygon, false};
  for (const TagEntry& e : kTags)
    if (e.tag == tag) return e.kind;
  return {};
}

std::string ClosingTag(std::string_view openTag) {
  std::string close(openTag.substr(0, 4));
  close += ')';
  return close;
}
