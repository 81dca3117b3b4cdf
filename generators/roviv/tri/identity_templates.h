// The fixed table of trigonometric identities and how a stored row is written
// with the names of its angles.
#pragma once

#include <string>
#include <vector>

namespace tri {

// Stored rows: "Z", "K", "T" the sine, cosine and tangent ("sec", "cosec",
// "cot" written out); "@" the angle, "2@" twice it, "^2@" the function squared;
// "A" and "B" two angles; "º" the degree sign; markup constructs as they stand.
const std::vector<std::string>& IdentityTable();

// A stored row with the angle written as `angle` ("x", "&alfa" ...) and the
// two angles as `first` and `second`.
std::string IdentityMarkup(const std::string& stored, const std::string& angle, const std::string& first,
                           const std::string& second);

// "left = right" written "right = left", each side trimmed.
std::string ExchangeSides(const std::string& identity);

}  // namespace tri
