// Runs a test once in the "C" locale and once in a locale whose decimal mark is
// a comma: the number services must give the same texts in both.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <string>

class AnyLocaleTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    previous_ = std::setlocale(LC_ALL, nullptr);
    const std::string name = GetParam();
    if (name == "C") {
      std::setlocale(LC_ALL, "C");
      return;
    }
    if (!std::setlocale(LC_ALL, name.c_str()))
      GTEST_SKIP() << "Locale " << name << " is not installed here (Debian package locales-all)";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 0.5);
    ASSERT_EQ(std::string(buf), "0,5") << "the comma locale must really be in force";
    std::locale::global(std::locale(name.c_str()));
  }
  void TearDown() override {
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, previous_.c_str());
  }

 private:
  std::string previous_;
};

#define INSTANTIATE_ANY_LOCALE(Suite)                                                            \
  INSTANTIATE_TEST_SUITE_P(Locales, Suite, ::testing::Values("C", "de_DE.UTF-8"),               \
                           [](const ::testing::TestParamInfo<const char*>& info) {              \
                             return std::string(info.param) == "C" ? std::string("C") : "Comma"; \
                           })
