#pragma once
// The loop programs of the run-loop benchmark, as machine words loaded from
// address 0, each with the registers it starts with. Each runs about 100
// million instructions and ends with RET.

#include <string>
#include <utility>
#include <vector>

namespace bench {

struct LoopProgram {
    std::string name;
    std::vector<std::pair<int, int>> words;      // address, word
    std::vector<std::pair<int, int>> registers;  // register, value
    int reserved_size;  // the words the program reserves (indexed ST bound)
};

std::vector<LoopProgram> LoopPrograms();

}  // namespace bench
