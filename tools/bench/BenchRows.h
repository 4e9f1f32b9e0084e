#pragma once
// The rows the game must reach, each measured by one benchmark; the runner prints them with their targets.

#include <string>
#include <vector>

namespace bench {

struct Row {
    std::string what;
    std::string measured;
    std::string target;
    bool met = false;
};

void RegisterRows();
const std::vector<Row>& Rows();

}  // namespace bench
