/*
 * Joins the three version numbers from the product identity with dots.
 */
#include "ui/dialogs/program_identity.h"

#include "ui/main/product_identity.h"

std::string ProgramVersionText() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
}
