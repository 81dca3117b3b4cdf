// The entry of the collection wizard for the main window's New command.
#pragma once

#include <vector>

#include "document/selection_tree.h"

class QWidget;

// Shows the wizard modally. It edits Doc().Header in place and fills `tree`
// with the chosen subject's topics and types (ticks, amounts, questions per
// problem); Doc().Header.ProblemCount is the total chosen. True after Finish;
// otherwise the header is as it was before. A main window's document host
// answers ShowWizard with this call, and NewCommand then turns the tree into
// the collection (Arbol_to_Var, CrearColeccion).
bool RunCollectionWizard(QWidget* parent, std::vector<ArbolItem>& tree);
