// Articles, Catalan and Spanish prepositions, trigonometric names, capitals.
#include <gtest/gtest.h>

#include "core/services/wording.h"

namespace {

TEST(Wording, ArticleForNumber) {
  // As the number is said: "an eight", "an eleven thousand", "an eighty
  // million", but "a one", "a hundred and forty", "a thousand eight hundred".
  for (const double x : {8.0, 8.9, 11.0, 18.0, 80.0, 83.0, 89.0, 800.0, 899.0, 8000.0, 8999.0, 11000.0, 11500.0,
                         18000.0, 80000.0, 800000.0, 8000000.0, 11999999.0, 18000000.0, 80000000.0, 8e9, 11e12})
    EXPECT_EQ(ArticleForNumber(x, false), "an ") << x;
  // Negative numbers and fractions below 1 take "a" even when their digits begin with 8 or 11;
  // compare 8.9 with 0.8.
  for (const double x : {0.0, 0.8, -8.0, -11.0, 1.0, 1.5, 2.0, 10.0, 12.0, 19.0, 79.0, 90.0, 100.0, 140.0, 150.0,
                         180.0, 199.0, 200.0, 900.0, 1000.0, 1800.0, 9000.0, 10000.0, 12000.0, 19000.0, 100000.0,
                         1500000.0, 2000000.0, 1e9})
    EXPECT_EQ(ArticleForNumber(x, false), "a ") << x;
  // The second argument capitalises the article.
  EXPECT_EQ(ArticleForNumber(8, true), "An ");
  EXPECT_EQ(ArticleForNumber(2, true), "A ");
  EXPECT_EQ(ArticleForNumber(140, true), "A ");
}

TEST(Wording, ArticleForWord) {
  const struct {
    const char* word;
    const char* phrase;
  } cases[] = {{"hour", "an hour"},   {"apple", "an apple"},      {"umbrella", "an umbrella"},
               {"unit", "a unit"},    {"user", "a user"},         {"utility", "a utility"},
               {"uranium atom", "a uranium atom"}, {"euro", "a euro"}, {"box", "a box"},
               {"Hour", "an Hour"},   {"", "an "}};
  for (const auto& c : cases) EXPECT_EQ(ArticleForWord(c.word, false), c.phrase) << c.word;
  EXPECT_EQ(ArticleForWord("orange", true), "An orange");
  EXPECT_EQ(ArticleForWord("box", true), "A box");
}

TEST(Wording, PrefixDeAndDel) {
  const struct {
    const char* word;
    const char* phrase;
  } de[] = {{"hora", "d'hora"}, {"àrea", "d'àrea"}, {"xarxa", "de xarxa"}, {"hm", "de hm"},
            {"h", "d'h"},       {"aigua", "d'aigua"}, {"home", "d'home"},  {"casa", "de casa"},
            {"Àrea", "d'Àrea"}, {"", "d'"}};
  for (const auto& c : de) EXPECT_EQ(PrefixDe(c.word, false), c.phrase) << c.word;
  EXPECT_EQ(PrefixDe("aigua", true), "D'aigua");
  EXPECT_EQ(PrefixDe("casa", true), "De casa");

  // Only a lowercase "el " contracts to "del"; a capitalised "El" is left whole behind "de ".
  EXPECT_EQ(PrefixDel("el triángulo", false), "del triángulo");
  EXPECT_EQ(PrefixDel("la recta", false), "de la recta");
  EXPECT_EQ(PrefixDel("El triángulo", false), "de El triángulo");
  EXPECT_EQ(PrefixDel("el punto", true), "Del punto");
  EXPECT_EQ(PrefixDel("la recta", true), "De la recta");
}

TEST(Wording, TrigNamesAndCapitals) {
  // The match is case sensitive, so "SIN" fails. The Spanish "sen" and the hyperbolic and arc
  // forms count, and the name may stand alone.
  for (const char* text : {"sinh(x)", "arctan x", "2·sen(x)", "cos", "csc(2x)", "sec x", "cot"})
    EXPECT_TRUE(ContainsTrigName(text)) << text;
  for (const char* text : {"SIN(x)", "ln(x)", "", "si n"}) EXPECT_FALSE(ContainsTrigName(text)) << text;
  EXPECT_EQ(Capitalize(""), "");
  EXPECT_EQ(Capitalize("x"), "X");
  // Capitalize works on the whole UTF-8 character, so accented lowercase letters become their
  // capitals.
  EXPECT_EQ(Capitalize("área"), "Área");
  EXPECT_EQ(Capitalize("é"), "É");
  EXPECT_EQ(Capitalize("hello World"), "Hello World");
}

}  // namespace
