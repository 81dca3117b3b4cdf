/*
 * Converts between problem records and their fixed-width problem code. Writing cuts each number to
 * its field's width, pads it with zeros and joins the fields; reading takes the fields back by
 * position.
 */
#include "core/generation/problem_record.h"

#include "core/text/text_util.h"

namespace {

// Keeps the last `width` digits of the magnitude and drops the sign: with width 3, -1234 gives 234
// and 7 stays 7.
int HeldInWidth(long long value, int width) {
  // The magnitude in unsigned arithmetic: the most negative value has no positive twin.
  const unsigned long long magnitude =
      value < 0 ? 0 - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  unsigned long long limit = 1;
  for (int i = 0; i < width; ++i) limit *= 10;
  return static_cast<int>(magnitude % limit);
}

// Rounds the field's numeric value to the nearest whole number instead of cutting the fraction
// off.
int FieldValue(const std::string& code, size_t start, size_t count) {
  return static_cast<int>(txt::RoundToLong(txt::Val(txt::Mid(code, start, count))));
}

}  // namespace

ProblemCodeFields CodeFieldsOf(const ProblemRecord& r) {
  return {HeldInWidth(r.TypeNumber, 3), HeldInWidth(r.SerialNumber, 3), HeldInWidth(r.VariantNumber, 4),
          HeldInWidth(r.ItemCount, 2),  HeldInWidth(r.GroupSize, 2),    HeldInWidth(r.GroupIndex, 2)};
}

std::string ProblemCodeText(const ProblemCodeFields& f) {
  return txt::ZeroPad(f.Type, 3) + txt::ZeroPad(f.Serial, 3) + txt::ZeroPad(f.Variant, 4) +
         txt::ZeroPad(f.ItemCount, 2) + txt::ZeroPad(f.GroupSize, 2) + txt::ZeroPad(f.GroupIndex, 2);
}

std::string BuildProblemCode(const ProblemRecord& r) { return ProblemCodeText(CodeFieldsOf(r)); }

// For "0120030005040102" this gives Type 12, Serial 3, Variant 5, ItemCount 4, GroupSize 1 and
// GroupIndex 2.
ProblemCodeFields ReadProblemCode(const std::string& code) {
  ProblemCodeFields f;
  f.Type = FieldValue(code, 1, 3);
  f.Serial = FieldValue(code, 4, 3);
  f.Variant = FieldValue(code, 7, 4);
  f.ItemCount = FieldValue(code, 11, 2);
  // The group fields are whole numbers of problems: a fraction is cut off.
  f.GroupSize = static_cast<int>(txt::Val(txt::Mid(code, 13, 2)));
  f.GroupIndex = static_cast<int>(txt::Val(txt::Mid(code, 15, 2)));
  return f;
}
