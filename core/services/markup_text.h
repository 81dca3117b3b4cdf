// Finishing steps shared by the markup writers.
#pragma once

#include <string>

// Every space becomes the hard space "& ", so that a formula never breaks at
// one; a space that already belongs to "& " or to the narrow gap "_ " stays.
std::string HardSpaces(const std::string& text);

// Every "." that is not already part of the decimal-mark code "&." becomes "&.".
std::string DecimalCodes(const std::string& text);

// The standard number text of a value that may begin with ".", with "0" put
// in front of the point (".5" -> "0.5", "-.5" -> "-0.5").
std::string LeadingZeroNumber(double x);
