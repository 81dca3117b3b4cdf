// Lists of trigonometric identities to prove, from a fixed table: each row is
// written with a freshly drawn name for its angle (or its two angles), and
// sometimes with its sides exchanged. The solution gives no proof.
#include "generators/roviv/tri/identity_templates.h"

#include "core/generation/problem_context.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/kit/markup.h"
#include "generators/roviv/tri/tri_routines.h"

namespace tri {

using namespace kit;

// The table is built once, on the first call. Its letters are placeholders that IdentityMarkup
// replaces: Z, K and T for the functions, @ for the single angle, and A and B for the two angles.
const std::vector<std::string>& IdentityTable() {
  static const std::vector<std::string> table = {
      "(K@+ Z@)^2  =  1 + Z2@",                                    // 1
      "Z3@= Z@(3K^2@- Z^2@)",                                      // 2
      markup::Fraction("Z(45º +@)", "K45º · K@") + "  =  1 + T@",  // 3
      markup::Fraction("K@- K3@", "Z3@- Z@") + " = T2@",           // 4
      markup::Fraction("Z2@", "1 + K2@") + " = T@",                // 5
      markup::Fraction("sec@- K@", "cosec@- Z@") + " = T^3@",      // 6
      markup::Fraction("Z A + Z B", "Z A - Z B") + " · " + markup::Fraction("K B - K A", "K A + K B") + " = T^2" +
          markup::Brackets(markup::Fraction("A+B", "2")),                                                          // 7
      markup::Fraction("cot@+ T@", "cot@- T@") + " = sec2@",                                                       // 8
      markup::Fraction("Z6@+ Z2@", "K6@+ K2@") + " = T4@",                                                         // 9
      markup::Fraction("Z@", "1 + K@") + " = T" + markup::Brackets(markup::Fraction("@", "2")),                    // 10
      markup::Fraction("Z9@+ Z3@", "K9@+ K3@") + " = T6@",                                                         // 11
      markup::Fraction("Z5@+ Z@", "Z3@- Z@") + " = 1 + 2K2@",                                                      // 12
      markup::Fraction("Z@· K@", "K^2@- Z^2@") + " = " + markup::Fraction("T@", "1 - T^2@"),                       // 13
      markup::Fraction("K(A + B) + K(A - B)", "Z(A + B) + Z(A - B)") + " = cot A",                                 // 14
      "Z@+ K@= " + markup::SquareRoot("2") + " K" + markup::Brackets(markup::Fraction("&pi", "4") + " rad -@"),    // 15
      "K(A + B) · K(A - B)  =  K^2A - Z^2B",                                                                       // 16
      markup::Fraction("K@+ Z@", "K@- Z@") + " - " + markup::Fraction("K@- Z@", "K@+ Z@") + " = 2T2@",             // 17
      markup::Fraction("2Z@- Z2@", "2Z@+ Z2@") + " = " + markup::Fraction("1 - K@", "1 + K@"),                     // 18
      "1 + 2T^2@+ T^4@= sec^4@",                                                                                   // 19
      "T@+ cot@= sec@· cosec@",                                                                                    // 20
      "cot^2@= K^2@+ (cot@· K@)^2",                                                                                // 21
      markup::Fraction("1", "sec^2@") + " = Z^2@· K^2@+ K^4@",                                                     // 22
      markup::Fraction("1", "Z^2@· K^2@") + " = sec^2@+ cosec^2@",                                                 // 23
      "cot@· sec@= cosec@",                                                                                        // 24
      "Z B · K(A-B) + K B · Z(A-B) = Z A",                                                                         // 25
      "cot(A + B) = " + markup::Fraction("cot A · cot B  -  1", "cot A  +  cot B"),                                // 26
      markup::Fraction("Z2@", "1 - K^2@") + "·" + markup::Fraction("Z2@", "K@") + " = 4K@",                        // 27
      markup::Fraction("Z3@- Z5@", "K3@+ K5@") + " = -T@",                                                         // 28
      markup::Fraction("cot@- T@", "Z@· K@") + " = cosec^2@- sec^2@",                                              // 29
      "Z@+ K@· cot@= cosec@",                                                                                      // 30
      markup::Fraction("cosec@", "1 + cosec@") + " - " + markup::Fraction("cosec@", "1 - cosec@") + " = 2sec^2@",  // 31
      markup::Fraction("K^2@", "1 - Z@") + " = 1 + Z@",                                                            // 32
      markup::Fraction("Z4@- Z2@", "K4@+ K2@") + " = T@",                                                          // 33
      markup::Fraction("Z@- Z3@", "Z^2@- K^2@") + "= 2Z@",                                                         // 34
  };
  return table;
}

std::string IdentityMarkup(const std::string& stored, const std::string& angle, const std::string& first,
                           const std::string& second) {
  // Every replaced angle gets a trailing space after its italic name, which separates it from
  // whatever follows.
  const std::string x = markup::Italic(angle) + " ";
  // In this order: a power or a multiple of the angle before the angle alone,
  // the angle names before the function letters.
  static const std::pair<const char*, const char*> kMultiples[] = {
      {"^2@", "^2^ "}, {"^3@", "^3^ "}, {"^4@", "^4^ "}, {"2@", " 2"}, {"3@", " 3"},
      {"4@", " 4"},    {"5@", " 5"},    {"6@", " 6"},    {"9@", " 9"}, {"@", " "},
  };
  std::string text = stored;
  // For example, "Z2@" becomes "Z 2" followed by the angle, and the later "Z" replacement then
  // makes it "&sen 2x". The form "^2@" becomes "^2^ " plus the angle, so the power is written
  // before the angle.
  for (const auto& [from, to] : kMultiples) text = txt::ReplaceAll(text, from, std::string(to) + x);
  text = txt::ReplaceAll(text, "A", markup::Italic(first));
  text = txt::ReplaceAll(text, "B", markup::Italic(second));
  text = txt::ReplaceAll(text, "º", "°");
  // Only the uppercase letters are replaced, so lowercase names such as sec, cosec and cot in the
  // table pass through unchanged.
  text = txt::ReplaceAll(text, "Z", "&sen");
  text = txt::ReplaceAll(text, "K", "cos");
  return txt::ReplaceAll(text, "T", "tan");
}

// The text is split at its first "=", and both sides are trimmed before being swapped. Text with
// no "=" is returned as it is.
std::string ExchangeSides(const std::string& identity) {
  const size_t equals = identity.find('=');
  if (equals == std::string::npos) return identity;
  return txt::Trim(identity.substr(equals + 1)) + " = " + txt::Trim(identity.substr(0, equals));
}

// Each row's angle name is chosen through draws that run in turn, and each draw that comes true
// overrides the earlier ones. So "&alfa" beats "&theta" and "t", and "x" remains only when none of
// them comes true.
void IdentityTemplates() {
  // Every row is written afresh at every call, each with its own names.
  std::vector<std::string> rows;
  for (const std::string& stored : IdentityTable()) {
    std::string angle = "x";
    if (DrawAbove(0.5)) angle = "t";
    if (DrawAbove(0.96)) angle = "&theta";
    if (DrawAbove(0.7)) angle = "&alfa";
    // The pair of names is passed to every row, but only rows that use A or B show it.
    const bool greek = DrawAbove(0.8);
    std::string text = IdentityMarkup(stored, angle, greek ? "&alfa" : "a", greek ? "&beta" : "b");
    // Sometimes the sides of a row are exchanged, so the same identity may be asked right to left.
    if (DrawAbove(0.7)) text = ExchangeSides(text);
    rows.push_back(text);
  }
  const auto items = DrawDistinctItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    // A row is drawn by its 1-based number, which is converted to a vector index below. The item
    // has only a given and no answer.
    const int row = static_cast<int>(WholeInRange(1, static_cast<double>(rows.size())));
    ListItem item;
    item.Given = rows[static_cast<size_t>(row - 1)];
    return item;
  });
  ProblemContext& ctx = Ctx();
  // Each identity is written in a single column and ended by two line feeds.
  ctx.ProbStatement = "&-I&-B" + ListHeading("DemostrarIdentiTrigo", ".&LF") +
                      ListEntries(Columns({1, 48}).LineEnd("&LF&LF"), Givens(items));
  // The solution holds only a dash, because the list asks for proofs, not values.
  ctx.ProbSolution = "&SP=10: -&LF";
}

}  // namespace tri
