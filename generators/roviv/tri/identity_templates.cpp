// Lists of trigonometric identities to prove, from a fixed table: each row is
// written with a freshly drawn name for its angle (or its two angles), and
// sometimes with its sides exchanged. The solution gives no proof.
#include "generators/roviv/tri/identity_templates.h"

#include "core/generation/problem_context.h"
#include "core/text/text_util.h"
#include "generators/kit/exercise_list.h"
#include "generators/kit/list_writer.h"
#include "generators/roviv/tri/tri_routines.h"

namespace tri {

using namespace kit;

const std::vector<std::string>& IdentityTable() {
  static const std::vector<std::string> table = {
      "(K@+ Z@)^2  =  1 + Z2@",  // 1
      "Z3@= Z@(3K^2@- Z^2@)",  // 2
      "#COC(Z(45º +@)#N)(K45º · K@#COC)  =  1 + T@",  // 3
      "#COC(K@- K3@#N)(Z3@- Z@#COC) = T2@",  // 4
      "#COC(Z2@#N)(1 + K2@#COC) = T@",  // 5
      "#COC(sec@- K@#N)(cosec@- Z@#COC) = T^3@",  // 6
      "#COC(Z A + Z B#N)(Z A - Z B#COC) · #COC(K B - K A#N)(K A + K B#COC) = T^2#NES(()#COC(A+B#N)(2#COC)#NES)",  // 7
      "#COC(cot@+ T@#N)(cot@- T@#COC) = sec2@",  // 8
      "#COC(Z6@+ Z2@#N)(K6@+ K2@#COC) = T4@",  // 9
      "#COC(Z@#N)(1 + K@#COC) = T#NES(()#COC(@#N)(2#COC)#NES)",  // 10
      "#COC(Z9@+ Z3@#N)(K9@+ K3@#COC) = T6@",  // 11
      "#COC(Z5@+ Z@#N)(Z3@- Z@#COC) = 1 + 2K2@",  // 12
      "#COC(Z@· K@#N)(K^2@- Z^2@#COC) = #COC(T@#N)(1 - T^2@#COC)",  // 13
      "#COC(K(A + B) + K(A - B)#N)(Z(A + B) + Z(A - B)#COC) = cot A",  // 14
      "Z@+ K@= #SQR(2#SQR) K#NES(()#COC(&pi#N)(4#COC) rad -@#NES)",  // 15
      "K(A + B) · K(A - B)  =  K^2A - Z^2B",  // 16
      "#COC(K@+ Z@#N)(K@- Z@#COC) - #COC(K@- Z@#N)(K@+ Z@#COC) = 2T2@",  // 17
      "#COC(2Z@- Z2@#N)(2Z@+ Z2@#COC) = #COC(1 - K@#N)(1 + K@#COC)",  // 18
      "1 + 2T^2@+ T^4@= sec^4@",  // 19
      "T@+ cot@= sec@· cosec@",  // 20
      "cot^2@= K^2@+ (cot@· K@)^2",  // 21
      "#COC(1#N)(sec^2@#COC) = Z^2@· K^2@+ K^4@",  // 22
      "#COC(1#N)(Z^2@· K^2@#COC) = sec^2@+ cosec^2@",  // 23
      "cot@· sec@= cosec@",  // 24
      "Z B · K(A-B) + K B · Z(A-B) = Z A",  // 25
      "cot(A + B) = #COC(cot A · cot B  -  1#N)(cot A  +  cot B#COC)",  // 26
      "#COC(Z2@#N)(1 - K^2@#COC)·#COC(Z2@#N)(K@#COC) = 4K@",  // 27
      "#COC(Z3@- Z5@#N)(K3@+ K5@#COC) = -T@",  // 28
      "#COC(cot@- T@#N)(Z@· K@#COC) = cosec^2@- sec^2@",  // 29
      "Z@+ K@· cot@= cosec@",  // 30
      "#COC(cosec@#N)(1 + cosec@#COC) - #COC(cosec@#N)(1 - cosec@#COC) = 2sec^2@",  // 31
      "#COC(K^2@#N)(1 - Z@#COC) = 1 + Z@",  // 32
      "#COC(Z4@- Z2@#N)(K4@+ K2@#COC) = T@",  // 33
      "#COC(Z@- Z3@#N)(Z^2@- K^2@#COC)= 2Z@",  // 34
  };
  return table;
}

std::string IdentityMarkup(const std::string& stored, const std::string& angle, const std::string& first,
                           const std::string& second) {
  const std::string x = "&+I" + angle + "&-I ";
  // In this order: a power or a multiple of the angle before the angle alone,
  // the angle names before the function letters.
  static const std::pair<const char*, const char*> kMultiples[] = {
      {"^2@", "^2^ "}, {"^3@", "^3^ "}, {"^4@", "^4^ "}, {"2@", " 2"}, {"3@", " 3"},
      {"4@", " 4"},    {"5@", " 5"},    {"6@", " 6"},    {"9@", " 9"}, {"@", " "},
  };
  std::string text = stored;
  for (const auto& [from, to] : kMultiples) text = txt::ReplaceAll(text, from, std::string(to) + x);
  text = txt::ReplaceAll(text, "A", "&+I" + first + "&-I");
  text = txt::ReplaceAll(text, "B", "&+I" + second + "&-I");
  text = txt::ReplaceAll(text, "º", "°");
  text = txt::ReplaceAll(text, "Z", "&sen");
  text = txt::ReplaceAll(text, "K", "cos");
  return txt::ReplaceAll(text, "T", "tan");
}

std::string ExchangeSides(const std::string& identity) {
  const size_t equals = identity.find('=');
  if (equals == std::string::npos) return identity;
  return txt::Trim(identity.substr(equals + 1)) + " = " + txt::Trim(identity.substr(0, equals));
}

void IdentityTemplates() {
  // Every row is written afresh at every call, each with its own names.
  std::vector<std::string> rows;
  for (const std::string& stored : IdentityTable()) {
    std::string angle = "x";
    if (DrawAbove(0.5)) angle = "t";
    if (DrawAbove(0.96)) angle = "&theta";
    if (DrawAbove(0.7)) angle = "&alfa";
    const bool greek = DrawAbove(0.8);
    std::string text = IdentityMarkup(stored, angle, greek ? "&alfa" : "a", greek ? "&beta" : "b");
    if (DrawAbove(0.7)) text = ExchangeSides(text);
    rows.push_back(text);
  }
  const auto items = DrawDistinctItems(ListItemCount(), [&](int, int) -> std::optional<ListItem> {
    const int row = static_cast<int>(WholeInRange(1, static_cast<double>(rows.size())));
    ListItem item;
    item.Given = rows[static_cast<size_t>(row - 1)];
    return item;
  });
  ProblemContext& ctx = Ctx();
  ctx.ProbStatement = "&-I&-B" + ListHeading("DemostrarIdentiTrigo", ".&LF") +
                      ListEntries(Columns({1, 48}).LineEnd("&LF&LF"), Givens(items));
  ctx.ProbSolution = "&SP=10: -&LF";
}

}  // namespace tri
