#pragma once
// The standard layouts of one circuit set, as kind and direction digits in chain order: both
// close on their start.
#include <utility>
#include <vector>

namespace korvan_test {

inline const std::vector<std::pair<int, int>> kJrStandardSet = {{1, 1}, {3, 1}, {2, 2}, {2, 1}, {2, 8}, {2, 7},
                                                                {1, 1}, {5, 5}, {2, 6}, {2, 5}, {2, 4}, {2, 3}};
inline const std::vector<std::pair<int, int>> kOvalStandardSet = {{1, 1}, {1, 1}, {2, 2}, {2, 1}, {2, 8}, {2, 7},
                                                                  {3, 1}, {2, 6}, {2, 5}, {2, 4}, {2, 3}};

}  // namespace korvan_test
