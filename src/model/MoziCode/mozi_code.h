#pragma once
// TMoziCode: the character code of the last source file read by a wide
// pipeline ("NWW", "WP"), as decided before reading: a byte-order mark
// first, else a look at the bytes. The reading notice prints its
// description and the wide readers choose their decoding by its code page.
//
// The record keeps its values from one file to the next; only the two
// detection operations change it.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/global_pointer.h"

class TMoziCode;
extern TMoziCode* pMoziCode;

class TMoziCode {
public:
    // MoziKind values.
    static constexpr std::int32_t kNoBom = 0;
    static constexpr std::int32_t kUtf16Bom = 2;
    static constexpr std::int32_t kUtf8Bom = 3;
    // Code pages.
    static constexpr std::int32_t kUtf8 = 65001;
    static constexpr std::int32_t kUtf16Le = 1200;
    static constexpr std::int32_t kUtf16Be = 1201;
    static constexpr std::int32_t kSjis = 932;

    TMoziCode() : global_guard_(pMoziCode, this) {}
    TMoziCode(const TMoziCode&) = delete;
    TMoziCode& operator=(const TMoziCode&) = delete;

    std::int32_t MoziKind = 0;     // kNoBom, kUtf16Bom or kUtf8Bom
    std::string BomText;           // "EFBBBF", "FFFE", "FEFF" or empty
    std::int32_t CodePage = 0;     // kUtf8, kUtf16Le, kUtf16Be or kSjis
    std::string MoziCodeName;      // description printed by the reading notice
    std::u16string MoziCodeNameW;

    // Looks for a byte-order mark in the file's first bytes and returns it
    // as hexadecimal text, or "" when there is none or the file does not
    // open (the record then stays as it was).
    std::string DetBOM_MzC(const std::string& name);
    // Decides between Shift-JIS and UTF-8 for a file without a mark, prints
    // the byte counts, sets CodePage and the description. Returns 932 for
    // Shift-JIS, -1 for UTF-8 and when the file does not open.
    std::int32_t Det_sjisMzC(const std::string& name);

private:
    void SetName(const char* name);
    GlobalPointerGuard<TMoziCode> global_guard_;
};

// The same on the global record.
std::string DetBOM_MzC(const std::string& name);
std::int32_t Det_sjisMzC(const std::string& name);

// Shift-JIS (CP932) text to UTF-16; an undecodable character becomes '?'.
std::u16string shift_jis_to_utf_16(std::string_view text);
