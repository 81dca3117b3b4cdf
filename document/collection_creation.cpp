/*
 * Turns the wizard's selection into problem records, optionally shuffles their parameters,
 * generates each problem's texts and lays the collection out. Arbol_to_Var must fill the records
 * before CrearColeccion generates records 1..ProblemCount under a command scope and finishes
 * through FinishGeneration; RegenerateProblem does this for one record. MoverProblema rotates
 * whole records, texts included.
 */
#include "document/collection_creation.h"

#include <algorithm>
#include <utility>

#include "core/generation/generate_problem.h"
#include "core/text/text_util.h"
#include "document/collection.h"
#include "document/collection_layout.h"
#include "document/command_scope.h"
#include "document/document_host.h"
#include "platform/random.h"

namespace {

int Draw(double range) { return static_cast<int>(platform::Rnd() * range); }

// A problem that cannot be generated keeps the error markup that says why, in
// its place in the collection.
void Generate(ProblemRecord& record) {
  GeneratedProblem made = GenerateProblem(record);
  record.Statement = std::move(made.Statement);
  record.Solution = std::move(made.Solution);
}

// A generated collection has no file yet: the path is cleared, the caption loses the file name and
// the collection counts as modified.
void FinishGeneration(int idProb) {
  DocumentState& d = Doc();
  LayOutCollection(idProb);
  d.CollectionPath.clear();
  Host().SetCaption(d.WindowTitle);
  d.CollectionModified = true;
}

}  // namespace

void Arbol_to_Var(std::vector<ArbolItem>& tree) {
  int n = 0;
  for (ArbolItem& item : tree) {
    if (!item.Selected || item.Count == 0) {
      item.Selected = false;
      item.Count = 0;
    }
    if (!item.Selected) continue;
    for (int m = 1; m <= item.Count && n < kMaxProblems; ++m) {
      ++n;
      ProblemRecord& r = Problem(n);
      // A group's first problem draws its serial and variant; each later one counts up from the
      // one before, such as serials 37, 38, 39.
      if (m == 1) {
        r.SerialNumber = Draw(900);
        r.VariantNumber = Draw(9000);
      } else {
        r.SerialNumber = Problem(n - 1).SerialNumber + 1;
        r.VariantNumber = Problem(n - 1).VariantNumber + 1;
      }
      r.GroupSize = item.Count;
      r.GroupIndex = m;
      r.TypeNumber = item.TypeNumber;
      r.ModuleName = txt::Trim(item.ModuleName);
      r.ItemCount = item.ItemCount;
    }
  }
  Doc().Header.ProblemCount = n;
  Host().ActualizaMenusCheckeados();
}

void Barajar() {
  const int count = ProblemCount();
  for (int round = 0; round <= count; ++round) {
    // Indices lie in 1..count; the factor 0.99999 keeps the product below count: with count 10 and
    // Rnd() 0.999999 it is 9.99989, giving 10.
    const int j = static_cast<int>(platform::Rnd() * count * 0.99999) + 1;
    const int k = static_cast<int>(platform::Rnd() * count * 0.99999) + 1;
    ProblemRecord& a = Problem(j);
    ProblemRecord& b = Problem(k);
    // Only parameters are exchanged; the texts are generated afterwards from them.
    std::swap(a.TypeNumber, b.TypeNumber);
    std::swap(a.SerialNumber, b.SerialNumber);
    std::swap(a.VariantNumber, b.VariantNumber);
    std::swap(a.GroupSize, b.GroupSize);
    std::swap(a.GroupIndex, b.GroupIndex);
    std::swap(a.ItemCount, b.ItemCount);
    std::swap(a.ModuleName, b.ModuleName);
  }
}

void CrearColeccion(int idProb) {
  if (ProblemCount() == 0) return;
  CommandScope generating(CommandScope::Pointer);
  Host().EnterGeneratingState();
  if (!Doc().Header.ORDENA) Barajar();
  for (int i = 1; i <= ProblemCount(); ++i) Generate(Problem(i));
  FinishGeneration(idProb);
}

void RegenerateProblem(ProblemRecord& record, int idProb, bool relayout) {
  CommandScope generating(CommandScope::Pointer);
  Host().EnterGeneratingState();
  Generate(record);
  if (relayout) FinishGeneration(idProb);
}

bool MoverProblema(int from, int to) {
  const int count = ProblemCount();
  if (from == to || from < 1 || from > count || to < 1 || to > count) return false;
  auto& records = Doc().CollectionProblems;
  const auto first = records.begin();
  // Moving 4 to 2 turns A B C D into A D B C; moving 1 to 3 turns A B C into B C A.
  if (to < from) std::rotate(first + (to - 1), first + (from - 1), first + from);
  else std::rotate(first + (from - 1), first + from, first + to);
  return true;
}
