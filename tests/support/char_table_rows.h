#pragma once
// Char-table ("NH") programs for tests: fresh objects with the rows and the
// checker's cells filled as the analysis of a program leaves them.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/line_access.h"
#include "support/fresh_objects.h"

namespace test_support {

// One row as the analysis leaves it: label and opcode cells, words.
struct RowN {
    std::string_view label;
    std::string_view op;
    std::int32_t kazu = 0;
    std::int32_t word1 = 0;
    std::int32_t word2 = 0;
    std::string_view oprnd1 = {};  // operand cells 1 and 2
    std::string_view oprnd2 = {};
};

struct CharTableObjects : FreshObjects {
    line_access::Ctx Ctx() { return line_access::Ctx{basic, checker}; }

    // Sets row r's cells and words.
    void Row(std::int32_t r, const RowN& row)
    {
        const auto n = static_cast<std::size_t>(r);
        checker.LabelRowCS[n] = row.label;
        checker.OpRowCS[n] = row.op;
        checker.WordKazuCS[n] = row.kazu;
        checker.FirstWordCS[n] = row.word1;
        checker.SecondWordCS[n] = row.word2;
        checker.OprndRowCS[n][1] = row.oprnd1;
        checker.OprndRowCS[n][2] = row.oprnd2;
    }
    // Sets the source rows, from row 0 on; the row after them gets the end mark.
    void Source(std::initializer_list<std::string_view> rows)
    {
        std::int32_t r = 0;
        for (std::string_view row : rows) basic.SrcRowN[static_cast<std::size_t>(r++)] = row;
        basic.SrcRowN[static_cast<std::size_t>(r)] = std::string(1, '\xFF');
        basic.MaxLineKazuAText = r;
    }
    // Makes program p (START row, first DC/DS row, END row) current in the
    // checker and the basic data, and counts it in the file.
    void Program(std::int32_t p, std::int32_t start, std::int32_t ret, std::int32_t end)
    {
        const auto n = static_cast<std::size_t>(p);
        checker.start_line[n] = start;
        checker.ret_line[n] = ret;
        checker.end_line[n] = end;
        basic.StartLineN[n] = start;
        basic.DefLineN[n] = ret;
        basic.EndLineN[n] = end;
        checker.StartRowCS = start;
        checker.RetLineCS = ret;
        checker.EndRowCS = end;
        checker.PrgNrCS = p;
        basic.PrgNrN = p;
        if (basic.PrgKazuInFile <= p) basic.PrgKazuInFile = p + 1;
        checker.PrgKazuInFile = basic.PrgKazuInFile;
    }
};

}  // namespace test_support
