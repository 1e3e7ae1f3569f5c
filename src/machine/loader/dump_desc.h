#pragma once
// The dump files "aaAssembledRegMry.txt" and "aaResultantRegMry.txt" are
// written by one writer (dump_writer.h). The writers of the families of
// modes differ in a few texts and layout choices, which a DumpDesc names,
// and in where the labels and source lines of an address come from, which a
// DumpSource gives (dump_source.h).

#include <cstddef>
#include <string_view>

namespace loader {

// Whether the reading tip heads the file, by a pseudo-random number r.
struct TipRule {
    int divisor;
    bool when_multiple;  // shown when r is a multiple of divisor, else when it is not
    constexpr bool Shown(int r) const { return (r % divisor == 0) == when_multiple; }
};

// How the time line of the phases is written.
enum class TimeLine {
    kReadFileAssembleLink2,  // PutTimeLine2, which ends the line
    kReadFileAssembleLink,   // PutTimeLine, which leaves the line to the writer;
                             // the console's line ends after the dump
};

// The second column of a memory row and the head above it.
enum class LabelColumn {
    // "    1:" and the labels right-aligned in W, W = the column width; the
    // head splits "Lab" and "el" around the middle of the column.
    kAddressAndLabels,
    // The labels right-aligned in 11 (or M + 1 from M = 12 on), or, where
    // no label names the address, "    1:" and the rest of the column.
    kLabelsOrAddress,
};

struct DumpDesc {
    TipRule tip;
    int tip_dash_pairs;                // "//--" and this many "--" after the tips
    std::string_view source_file_words;
    TimeLine time_line;
    std::string_view flag_overflow;    // before Fovf
    std::string_view flag_sign;        // before Fsign
    std::string_view flag_zero;        // before Fzero
    int table_rule_dashes;             // "//" and this many dashes above the table
    LabelColumn label_column;
    // Width of the label column: max(floor, longest label text) + extra.
    std::size_t label_width_floor;
    std::size_t label_width_extra;
    bool count_column;                 // the execution counts of the addresses
    std::string_view literal_source;   // before the source line of a literal's word
};

// The writers side by side.
inline constexpr DumpDesc kDumpNW{  // DspRegMry70NW: "NaW", "NWW", "WP"
    .tip = {3, false},
    .tip_dash_pairs = 35,
    .source_file_words = "Src. File: ",
    .time_line = TimeLine::kReadFileAssembleLink2,
    .flag_overflow = "f_Ovf=",
    .flag_sign = ", f_Sign=",
    .flag_zero = "f_Zero=",
    .table_rule_dashes = 84,
    .label_column = LabelColumn::kAddressAndLabels,
    .label_width_floor = 5,
    .label_width_extra = 1,
    .count_column = true,
    .literal_source = "Literal Const. in (",
};

inline constexpr DumpDesc kDumpNA{  // DspRegMry68NA: "AP", "NA"
    .tip = {4, true},
    .tip_dash_pairs = 20,
    .source_file_words = "Src. File: ",
    .time_line = TimeLine::kReadFileAssembleLink,
    .flag_overflow = "Fovf=",
    .flag_sign = ", Fsign=",
    .flag_zero = "Fzero=",
    .table_rule_dashes = 60,
    .label_column = LabelColumn::kLabelsOrAddress,
    .label_width_floor = 8,
    .label_width_extra = 0,
    .count_column = true,
    .literal_source = "Literal Const:(",
};

// DspRegMry68NH ("NH") writes with this description; its labels, rows and
// source rows come from the char-table records through a DumpSource of its
// own.
inline constexpr DumpDesc kDumpNH{
    .tip = {4, true},
    .tip_dash_pairs = 35,
    .source_file_words = "Src File: ",
    .time_line = TimeLine::kReadFileAssembleLink,
    .flag_overflow = "Fovf=",
    .flag_sign = ", Fsign=",
    .flag_zero = "Fzero=",
    .table_rule_dashes = 60,
    .label_column = LabelColumn::kLabelsOrAddress,
    .label_width_floor = 0,
    .label_width_extra = 0,
    .count_column = false,
    .literal_source = "",
};

}  // namespace loader
