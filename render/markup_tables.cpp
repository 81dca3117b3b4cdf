#include "render/markup_tables.h"

#include <cmath>

#include "core/generation/problem_context.h"

namespace {

constexpr std::array<SymbolEntry, 79> kSymbols = {{
    {"&alfa", U'a', false},     {"&beta", U'b', false},    {"&gamma", U'g', false},  {"&Gamma", U'G', false},
    {"&delta", U'd', false},    {"&Delta", U'D', false},   {"&epsilon", U'e', false}, {"&zeta", U'z', false},
    {"&eta", U'h', false},      {"&teta", U'q', false},    {"&Teta", U'Q', false},   {"&iota", U'i', false},
    {"&kappa", U'k', false},    {"&lambda", U'l', false},  {"&Lambda", U'L', false}, {"&mu", U'm', false},
    {"&nu", U'n', false},       {"&xi", U'x', false},      {"&Xi", U'X', false},     {"&pi", U'p', false},
    {"&Pi", U'P', false},       {"&ro", U'r', false},      {"&sigma", U's', false},  {"&Sigma", U'S', false},
    {"&tau", U't', false},      {"&ypsilon", U'u', false}, {"&Ypsilon", 161, false}, {"&fi", U'j', false},
    {"&Fi", U'F', false},       {"&ji", U'c', false},      {"&psi", U'y', false},    {"&Psi", U'Y', false},
    {"&omega", U'w', false},    {"&Omega", U'W', false},   {"&ald", 220, false},     {"&aud", 221, false},
    {"&ard", 222, false},       {"&add", 223, false},      {"&alrd", 219, false},    {"&als", 172, false},
    {"&aus", 173, false},       {"&ars", 174, false},      {"&ads", 175, false},     {"&alrs", 171, false},
    {"&divi", 184, false},      {"&!=", 185, false},       {"&vacio", 198, false},   {"&iorden", 187, false},
    {"&aprox", 64, false},      {"&real", 194, false},     {"&<=", 163, false},      {"&>=", 179, false},
    {"&oo", 165, false},        {"&Vacio", 198, false},    {"&theta", U'q', false},  {"&Theta", U'Q', false},
    {"&perte", 206, false},     {"&nabla", 209, false},    {"&perpen", U'^', false}, {"&todo", 34, false},
    {"&exist", U'$', false},    {"&parci", 182, false},    {"&itg", 242, false},     {"&pm", 177, false},
    {"&aspa", 180, false},      {"&noperte", 207, false},  {"&vacio", U'f', false},  {"&TRE", 167, false},
    {"&DIA", 168, false},       {"&COR", 169, false},      {"&PIC", 170, false},     {"&rho", U'r', false},
    {"&and", 217, false},       {"&or", 218, false},       {"&union", U'U', true},   {"&inter", U'I', true},
    {"&mp", U'm', true},        {"&hbar", U'h', true},     {"&comp", U'o', true},
}};

// Rows: size class 1..3; columns: "+", en dash, "=". Kept as single precision.
constexpr float kShift[3][3] = {{0.072f, -0.012f, 0.07f}, {0.07f, 0.0f, 0.07f}, {0.072f, -0.012f, 0.07f}};

}  // namespace

const std::array<SymbolEntry, 79>& SymbolTable() { return kSymbols; }

const SymbolEntry* FindSymbolCode(std::string_view text) {
  // Every code starts with "&": its second character tells most apart.
  for (const SymbolEntry& e : kSymbols)
    if (text.size() >= e.Code.size() && text[1] == e.Code[1] && text.substr(0, e.Code.size()) == e.Code) return &e;
  return nullptr;
}

double OperatorShift(int sizeClass, int op) {
  if (sizeClass < 1 || sizeClass > 3 || op < 1 || op > 3) return 0;
  return kShift[sizeClass - 1][op - 1];
}

int SizeClassOf(double textHeight) { return textHeight < 120 ? 1 : textHeight < 300 ? 2 : 3; }

void InitMarkupTables() { Ctx().Pi = 4.0 * std::atan(1.0); }
