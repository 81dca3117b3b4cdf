#include "generators/roviv/lfd/lfd_lists.h"

#include <utility>

#include "core/services/number_text.h"
#include "core/services/polynomial_markup.h"
#include "generators/kit/markup.h"

namespace lfd {

std::string LimitOf(const std::string& to) { return kit::markup::Stacked("lim", kX + " &ars " + to); }

std::string Linear(double a, double b) { return PolynomialMarkup(0, 0, 0, a, b, ""); }

std::string Quadratic(double a, double b, double c) { return PolynomialMarkup(0, 0, a, b, c, ""); }

std::string NumbersKey(std::initializer_list<double> values) {
  std::string key;
  for (double v : values) key += (v < 0 ? "" : " ") + StandardNumberText(v);
  return key;
}

kit::ColumnSet LimitStatementColumns() { return kit::Columns({5, 50}).BlankBetweenRows(); }

kit::ColumnSet LimitAnswerColumns() { return kit::Columns({10, 24, 38, 52, 66, 80}); }

kit::ColumnSet DerivativeStatementColumns(std::vector<int> stops) {
  return kit::Columns(std::move(stops)).Separator("  &+Iy =&-I ").ItemClose("&-I");
}

kit::ColumnSet DerivativeAnswerColumns(std::vector<int> stops) {
  return kit::Columns(std::move(stops)).Separator("  &+Iy&-I_ '_ = ");
}

}  // namespace lfd
