// The construct drawers, one file each in this folder.
#pragma once

#include <string>

struct RenderState;

void DrawFraction(RenderState& st, const std::string& construct);        // #COC( #DDL(
void DrawPower(RenderState& st, const std::string& construct);           // #POT( #EXP(
void DrawScriptPair(RenderState& st, const std::string& construct);      // #SPB(
void DrawRadical(RenderState& st, const std::string& construct);         // #SQR( #CUR( #RAD(
void DrawStretchyBrackets(RenderState& st, const std::string& construct);  // #NES(
void DrawIntegralSign(RenderState& st, const std::string& construct);    // #INT(
void DrawRows(RenderState& st, const std::string& construct);            // #RWS(
void DrawStackedTexts(RenderState& st, const std::string& construct);    // #TST(
void DrawPicture(RenderState& st, const std::string& construct);         // #IMG(
void DrawDecoration(RenderState& st, const std::string& construct);      // #VEC( #REC( ...
void DrawBondedSymbol(RenderState& st, const std::string& construct);    // #UDB(
void DrawPolygon(RenderState& st, const std::string& construct);         // #A3V( ... #BCH(
void DrawChemicalEquation(RenderState& st, const std::string& construct);  // #CEQ(
void DrawArrowWithTexts(RenderState& st, const std::string& construct);  // #ATX(

// The red "*ERROR*" in place of a construct that cannot be drawn (nested too
// deep, or not built yet); measured and drawn without inner layout.
void DrawErrorMarking(RenderState& st, const std::string& construct);
inline constexpr const char* kErrorMarkingText = "*ERROR*";
