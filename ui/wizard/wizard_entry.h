// The entry of the collection wizard for the main window's New command.
#pragma once

#include <optional>

#include "document/document_host.h"

class QWidget;

// Shows the wizard modally, starting from the present collection header.
// After Finish it answers with the header as the steps set it and the tree of
// the chosen subject's topics and types (ticks, amounts, questions per
// problem); nullopt when it was cancelled or closed. It changes nothing of
// the document: NewCommand makes the collection from the answer.
std::optional<WizardAnswer> RunCollectionWizard(QWidget* parent);
