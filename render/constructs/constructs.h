// The construct drawers, one file each in this folder.
#pragma once

#include <string_view>

struct RenderState;

void DrawFraction(RenderState& st, std::string_view construct);        // #COC( #DDL(
void DrawPower(RenderState& st, std::string_view construct);           // #POT( #EXP(
void DrawScriptPair(RenderState& st, std::string_view construct);      // #SPB(
void DrawRadical(RenderState& st, std::string_view construct);         // #SQR( #CUR( #RAD(
void DrawStretchyBrackets(RenderState& st, std::string_view construct);  // #NES(
void DrawIntegralSign(RenderState& st, std::string_view construct);    // #INT(
void DrawRows(RenderState& st, std::string_view construct);            // #RWS(
void DrawStackedTexts(RenderState& st, std::string_view construct);    // #TST(
void DrawPicture(RenderState& st, std::string_view construct);         // #IMG(
void DrawDecoration(RenderState& st, std::string_view construct);      // #VEC( #REC( ...
void DrawBondedSymbol(RenderState& st, std::string_view construct);    // #UDB(
void DrawPolygon(RenderState& st, std::string_view construct);         // #A3V( ... #BCH(
void DrawChemicalEquation(RenderState& st, std::string_view construct);  // #CEQ(
void DrawArrowWithTexts(RenderState& st, std::string_view construct);  // #ATX(

// The red "*ERROR*" in place of a construct that cannot be drawn (nested too
// deep, or not built yet); measured and drawn without inner layout.
void DrawErrorMarking(RenderState& st, std::string_view construct);
inline constexpr const char* kErrorMarkingText = "*ERROR*";
