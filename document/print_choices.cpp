/*
 * Helpers for the print and folder choices. They build an all-pages selection and the
 * case-insensitive listing order of a folder's files.
 */
#include "document/print_choices.h"

#include <algorithm>
#include <numeric>

#include "core/text/text_util.h"

std::vector<bool> AllPages(int pageCount) { return std::vector<bool>(static_cast<size_t>(std::max(pageCount, 0)), true); }

std::vector<size_t> FolderListOrder(const std::vector<std::string>& names, size_t count) {
  // A count past the number of names is clamped to it.
  std::vector<size_t> order(std::min(count, names.size()));
  std::iota(order.begin(), order.end(), size_t{0});
  std::vector<std::string> keys;
  for (size_t k : order) keys.push_back(txt::Upper(names[k]));
  std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
  return order;
}
