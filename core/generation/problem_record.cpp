#include "core/generation/problem_record.h"

#include "core/text/text_util.h"

std::string BuildProblemCode(const ProblemRecord& r) {
  return txt::ZeroPad(r.TypeNumber, 3) + txt::ZeroPad(r.SerialNumber, 3) + txt::ZeroPad(r.VariantNumber, 4) +
         txt::ZeroPad(r.ItemCount, 2) + txt::ZeroPad(r.GroupSize, 2) + txt::ZeroPad(r.GroupIndex, 2);
}

namespace {

std::int32_t FieldInt(const std::string& code, size_t start, size_t count) {
  const double v = txt::Val(txt::Mid(code, start, count));
  return static_cast<std::int32_t>(txt::RoundToLong(v));
}

}  // namespace

ProblemCodeFields ReadProblemCode(const std::string& code) {
  ProblemCodeFields f;
  f.Type = txt::Left(code, 3);
  f.Serial = FieldInt(code, 4, 3);
  f.Variant = FieldInt(code, 7, 4);
  f.ItemCount = FieldInt(code, 11, 2);
  f.GroupSize = txt::Val(txt::Mid(code, 13, 2));
  f.GroupIndex = txt::Val(txt::Mid(code, 15, 2));
  f.TypeNumber = FieldInt(f.Type, 1, 3);
  return f;
}
