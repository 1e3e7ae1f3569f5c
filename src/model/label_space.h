#pragma once
// TLabelSpace: the label table of the char-table pipeline ("NH"). After a
// clean assembly it receives every label of the checker with its row,
// address and referenced flag; the "NH" dump looks labels up by address.
//
// The table has LabelKazuInFile + 10 entries; the entry after the last label
// is an end mark (name starting with 0xFF, row -1, address -1, flag 0xFF).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/bounded_text.h"
#include "model/global_pointer.h"

class TCorrectScode;

class TLabelSpace {
public:
    static constexpr std::size_t kNameChars = 15;  // a name cell: 14 characters and the NUL
    static constexpr int kExtraEntries = 10;
    static constexpr std::int32_t kUnsetLine = -1;
    static constexpr std::int32_t kUnsetAdr = -99;
    static constexpr std::int32_t kEndMarkAdr = -1;
    static constexpr std::uint8_t kEndMarkUsed = 0xFF;
    static constexpr char kEndMarkByte = '\xFF';
    // The buffer the "NH" dump gives GetLabelsAtAdr.
    static constexpr std::size_t kDumpBufferChars = 112;

    TLabelSpace();
    TLabelSpace(const TLabelSpace&) = delete;
    TLabelSpace& operator=(const TLabelSpace&) = delete;

    std::vector<std::string> LabelNameStr;
    std::vector<BoundedText<kNameChars>> LabelName;
    std::vector<std::int32_t> LabelLine;
    std::int32_t LabelKazu = 0;
    std::vector<std::uint8_t> LabelUsed;
    std::vector<std::int32_t> LabelAdr;

    // All counts 0, no entries.
    void InitLabelSpace();
    // LabelKazuInFile + 10 entries; LabelKazu := LabelKazuInFile; the first
    // LabelKazuInFile entries get name "", row -1, address -99, flag 0.
    void NewLabelSpace(const TCorrectScode& cs);
    void NewLabelSpace();  // from pCorrectScode
    // Releases the entries.
    void FreeLabelSpace();
    // Fills the table from the checker's label rows. Returns 0.
    int CopyLabel(const TCorrectScode& cs);
    int CopyLabel();  // from pCorrectScode
    // The names of all labels at the address, joined by one blank, as a
    // buffer of buffer_chars characters would hold them (a name that would
    // not fit whole is left out). Returns the text's length, 0 when no label
    // has the address.
    std::int32_t GetLabelsAtAdr(std::int32_t adr, std::string& text,
                                std::size_t buffer_chars = kDumpBufferChars) const;

    // True for the end mark entry.
    bool IsEndMark(std::size_t entry) const;

private:
    GlobalPointerGuard<TLabelSpace> global_guard_;
};

extern TLabelSpace* pLabelSpace;
