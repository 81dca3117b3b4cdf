// A module's type table: one line per problem type it builds, registered with
// one call. The kit turns each line into the type routine the module entry
// runs: in catalogue mode it declares the type's kind and maximum items, when
// generating it declares the maximum (a list reads it back) and runs the
// module's routine.
//
//   using namespace kit::table;
//   kit::RegisterTypeTable("ANEU_MATE_NRP", {
//       {1, List, 26, DivisionTwoDigitDivisor},
//       {39, Problem, kKept, ComplexParameter},
//   });
//   kit::RegisterTypeTable("ANEU_MATE_GDE", KeptFrom{13}, {
//       {1, Problem, kKept, Pythagoras},
//   });
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace kit {

// The catalogue kinds: a question ("1"), an exercise list ("2"), a problem ("3").
enum class TypeKind { Question, Exercise, Problem };

// A type that declares no maximum items: its catalogue record carries what
// the type before it in its module declared.
inline constexpr int kNoMaximum = -1;

// What a module's types that declare no maximum carry in the catalogue before
// any type of the module declares one: KeptFrom{13}. A module whose table
// names none starts from 0.
struct KeptFrom {
  int MaxItems = 0;
};

// The words a module's table is written with: `using namespace kit::table;`
// at the top of its RegisterTypes(), then {86, List, 27, routine} or
// {39, Problem, kKept, routine}.
namespace table {
inline constexpr TypeKind Question = TypeKind::Question;
inline constexpr TypeKind List = TypeKind::Exercise;
inline constexpr TypeKind Problem = TypeKind::Problem;
// No maximum declared: the record keeps the most items of the one before it
// in the module (or the table's KeptFrom).
inline constexpr int kKept = kNoMaximum;
using kit::KeptFrom;
}  // namespace table

struct TypeEntry {
  int Type = 0;
  TypeKind Kind = TypeKind::Exercise;
  int MaxItems = kNoMaximum;
  std::function<void()> Routine;
};

// The kind's one-character catalogue code.
const char* KindCode(TypeKind kind);

// The type routine of one line of a table.
std::function<void()> TypeRoutineOf(const TypeEntry& entry);

// Installs the routine of every line of the table into the module registry.
// An unknown module or a type number out of the module's range is a
// programming error (std::logic_error).
void RegisterTypeTable(std::string_view module, const std::vector<TypeEntry>& table);
// The same, for a table whose first types declare no maximum: they carry `opening`.
void RegisterTypeTable(std::string_view module, KeptFrom opening, const std::vector<TypeEntry>& table);

}  // namespace kit
