// The one hand-written list of the types each newer module offers: what the
// catalogue must list for it, on the shipped text modules. A type added to a
// module's table (with its texts) gets its line here; the catalogue test
// (tests/generators/module_catalogue_test.cpp) fails on a type listed and not here,
// and on a type here and not listed.
#pragma once

#include <map>
#include <string>

namespace gen_test {

// Type number -> the kind and most items its catalogue record carries, the
// four characters the record writes: the kind ("1" a question, "2" an
// exercise list, "3" a problem) and the most items in three digits. A type
// that declares a maximum writes it ("2027": a list of at most 27 items); a
// type that declares none (kit::kKept, the problems) writes the maximum of
// the type before it in its module, or the opening its module's table names
// (kit::KeptFrom) when none before it declares one ("3013"): never what
// another module declared.
using OfferedTypes = std::map<int, std::string>;

// Every newer module's offered types, by module name ("ANEU_MATE_PES").
const std::map<std::string, OfferedTypes>& EveryModuleOffers();
// One module's; empty for a module the list does not know.
const OfferedTypes& Offered(const std::string& module);

}  // namespace gen_test
