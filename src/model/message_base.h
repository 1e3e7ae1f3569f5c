#pragma once
// TDspMsgBase: what every long-lived object that reports findings shares.
//
// A check prints its finding with the prefixes of the object it works on and
// raises that object's counter; after each assembly step the mode loop adds up
// the counters of the objects. The base carries no language index: each
// derived object keeps its own LangIndex (0 Japanese, 1 English) and picks the
// prefixes of that language from here.
//
// The narrow prefixes are CP932 bytes (print them with platform::Cp932), the
// wide prefixes UTF-16. Names and prefixes never change after construction.
// Findings are printed through model/finding.h, which knows the layouts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class TDspMsgBase {
public:
    // Indexes into PrefixA and PrefixW (the same index in both).
    enum PrefixIndex : int {
        kErrorJ = 0,         // "エラー： "
        kWarningJ = 1,       // "警告： "
        kNoteJ = 2,          // "注意： "   (counted in NoteKazu)
        kMemoJ = 3,          // "メモ： "   (counted in MemoKazu)
        kLineTailJ = 4,      // " 行目： "  written after the 1-based line number
        kConstantTailJ = 5,  // " 番目の定数： " written after the 1-based constant number
        kErrorE = 6,         // "Error : "
        kWarningE = 7,       // "Warning : "
        kNoteE = 8,          // "Note : "   (counted in NoteKazu)
        kMemoE = 9,          // "Note : "   (counted in MemoKazu; same text as kNoteE)
        kLineLeadE = 10,     // "line "     written before the 1-based line number
        kConstantLeadE = 11, // " Constant Nr=" written before the 1-based constant number
        kConstantW = 12,     // " constant: " (wide only)
    };

    static constexpr std::size_t kPrefixACount = 12;
    static constexpr std::size_t kPrefixWCount = 13;
    // The most a copy holds: bytes of a dump-file name, bytes of a narrow prefix.
    static constexpr std::size_t kFileNameLimit = 54;
    static constexpr std::size_t kPrefixLimit = 32;

    // Sets every member to its initial value and points pDspFileNames at the
    // bare DspFileNames object (whatever object is being built).
    TDspMsgBase();
    TDspMsgBase(const TDspMsgBase& other);
    TDspMsgBase& operator=(const TDspMsgBase& other) = default;
    ~TDspMsgBase();

    // Sets the four counters to 0; the mode loops do this at every cycle.
    void ResetMsgCounts();

    std::string AssembledFileName;  // "aaAssembledRegMry.txt"
    std::string ResultantFileName;  // "aaResultantRegMry.txt"
    std::array<std::string, kPrefixACount> PrefixA;     // CP932 bytes
    std::array<std::u16string, kPrefixWCount> PrefixW;  // UTF-16
    std::int32_t ErrorKazu = 0;
    std::int32_t WarningKazu = 0;
    std::int32_t NoteKazu = 0;
    std::int32_t MemoKazu = 0;
};

// The bare object through which the dump writers reach the dump-file names,
// and the pointer every TDspMsgBase construction sets to it. Both are defined
// with the other long-lived objects (app/global_objects.cpp).
extern TDspMsgBase DspFileNames;
extern TDspMsgBase* pDspFileNames;
