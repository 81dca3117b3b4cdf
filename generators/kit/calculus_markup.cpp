/*
 * Wraps text in the integral markup pair or, through Brackets, in growing bars.
 */
#include "generators/kit/calculus_markup.h"

#include "generators/kit/markup.h"

namespace kit::markup {

std::string Integral(const std::string& integrand) { return "#INT(" + integrand + "#INT)"; }

std::string AbsoluteValue(const std::string& text) { return Brackets(text, "||"); }

}  // namespace kit::markup
