#pragma once
// The program records: one per START..END pair of the source file, created
// by the program split. PrgDataA serves the narrow pipelines ("AP", "NA"),
// PrgDataW the wide ones ("NaW", "NWW", "WP"); they differ only in the text
// type of the name, and their line numbers index vecSrcA or vecSrcW.

#include <cstdint>
#include <optional>
#include <string>

template <class CharT>
struct PrgDataT {
    std::int32_t PrgWordKazu = 0;     // words of the program, literal pool included
    std::int32_t AbAdrAtStart = 0;    // absolute address of the first word (the START line)
    std::int32_t LiteAdrAtStart = 0;  // first address of the literal pool
    std::int32_t PrgEndAdr = 0;       // last address, literal pool included
    std::basic_string<CharT> PrgName; // the label of the START line
    bool CalledFlag = false;          // referenced from another program; program 0 counts as called
    std::int32_t StartLine = 0;       // index of the START line
    // Index of the first DC/DS line; none when the program has no DC/DS lines.
    std::optional<std::int32_t> DefLine = 0;
    std::int32_t EndLine = 0;         // index of the END line
};

struct PrgDataA : PrgDataT<char> {};
struct PrgDataW : PrgDataT<char16_t> {};

// AbAdrAtStart of a program. A negative value is reported as a program error
// on the narrow console stream and returned all the same.
std::int32_t GetAbAdrAtStartA(const PrgDataA& prg);
std::int32_t GetAbAdrAtStartW(const PrgDataW& prg);
