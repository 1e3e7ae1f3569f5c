#pragma once
// The message list: findings filed as records so that the mode loops can
// print them again after a failed assembly. The wide pipelines (and a few
// shared checks) file MsgRecW records; only the narrow whole-file edit files a
// MsgRecA. Findings are filed through model/finding.h, not by hand.
//
// Also the location texts that some program errors print after their message.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/compact_text.h"
#include "model/global_pointer.h"
#include "model/message_base.h"

// Kind codes of a record. The kind does not always follow the counter of its
// finding (an unreferenced label counts as a note and files kMsgKindMemo).
inline constexpr std::int32_t kMsgKindError = 100;
inline constexpr std::int32_t kMsgKindWarning = 200;
inline constexpr std::int32_t kMsgKindNote = 400;
inline constexpr std::int32_t kMsgKindMemo = 500;
inline constexpr std::int32_t kMsgKindPrgError = 4444;

inline constexpr std::size_t kMsgLineCount = 9;

// A text of a wide message record.
using MsgTextW16 = CompactText<char16_t>;

// The kMsgLineCount printed lines of a wide record, the unused ones empty.
// Most findings print one or two lines and a long source files one finding
// per line, so only the lines up to the last one written take room.
class MsgLinesW {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = MsgTextW16;
        using difference_type = std::ptrdiff_t;
        using pointer = const MsgTextW16*;
        using reference = const MsgTextW16&;

        const_iterator() = default;
        const_iterator(const MsgLinesW* lines, std::size_t i) : lines_(lines), i_(i) {}
        reference operator*() const { return (*lines_)[i_]; }
        pointer operator->() const { return &(*lines_)[i_]; }
        const_iterator& operator++()
        {
            ++i_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++i_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return i_ == other.i_; }

    private:
        const MsgLinesW* lines_ = nullptr;
        std::size_t i_ = 0;
    };

    // Line i (below kMsgLineCount, else std::out_of_range) to write.
    MsgTextW16& operator[](std::size_t i)
    {
        if (i >= kMsgLineCount) throw std::out_of_range("MsgLines");
        if (i == 0) return first_;
        if (i > later_.size()) later_.resize(i);
        return later_[i - 1];
    }
    // Line i; empty where nothing was written.
    const MsgTextW16& operator[](std::size_t i) const
    {
        static const MsgTextW16 unwritten;
        if (i == 0) return first_;
        return i <= later_.size() ? later_[i - 1] : unwritten;
    }
    const MsgTextW16& at(std::size_t i) const
    {
        if (i >= kMsgLineCount) throw std::out_of_range("MsgLines");
        return (*this)[i];
    }
    static constexpr std::size_t size() { return kMsgLineCount; }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, kMsgLineCount); }

private:
    MsgTextW16 first_;                // most findings print this line only
    std::vector<MsgTextW16> later_;   // lines 1.. up to the last one written
};

// A wide message record. Only MsgLines and the text line are ever printed.
struct MsgRecW {
    std::int32_t MsgKind = 0;
    std::int32_t MsgLine = 0;       // 0-based index of the source line
    MsgTextW16 MsgLabel;            // the kind's label in the checker's language
    MsgTextW16 MsgSubject;          // the quoted object of the finding; may be empty
    MsgLinesW MsgLines;             // as printed
    CompactText<char> MsgTextA;     // narrow text line (CP932); empty from every writer
    MsgTextW16 MsgTextW;            // wide text line
};

// The narrow record; the labels are CP932.
struct MsgRecA {
    MsgRecA();

    static constexpr std::size_t kLabelCount = 8;
    std::int32_t MsgKind = 0;
    std::int32_t MsgLine = 0;
    // "エラー： ", "警告： ", "注意： ", "メモ； ", "Error: ", "Warning: ", "Note: ", "Memo: "
    std::array<std::string, kLabelCount> MsgLabels;
    std::string MsgLabel;
    std::string MsgSubject;
    std::array<std::string, kMsgLineCount> MsgLines;  // the printed lines (CP932)
    std::array<std::string, kMsgLineCount> MsgLinesSub;
    std::string MsgTextA;
};

class TMsgList : public TDspMsgBase {
public:
    // Indexes into MsgLabelJ and MsgLabelE.
    enum LabelIndex : int {
        kLabelError = 0,
        kLabelWarning = 1,
        kLabelSpec = 2,
        kLabelNote = 3,
        kLabelMemo = 4,
        kLabelDebug = 5,
        kLabelNone = 6,
    };
    static constexpr std::size_t kLabelCount = 7;

    // Fills the label sets and points pMsgList at this object (the previous
    // value comes back when this object is destroyed while still pointed at).
    TMsgList();
    TMsgList(const TMsgList&) = delete;
    TMsgList& operator=(const TMsgList&) = delete;

    // Empties both lists.
    void ClearMsgList();

    // Prints every wide record in filing order: its message lines up to the
    // first empty one, each with a line end on the wide stream, then MsgTextA
    // on the narrow stream when it is not empty, else MsgTextW on the wide
    // stream (an empty line when both are empty). Returns 0.
    int DspMsgList() const;

    // The label a record of `kind` takes in the language (0 Japanese, else
    // English); the empty label for a program error or an unknown kind.
    const std::u16string& LabelOfKind(std::int32_t kind, int lang_index) const;

    // Double-ended queues: a source files up to one finding per line, and a
    // list that grows keeps its records where they are instead of moving
    // them all to a larger block.
    std::deque<MsgRecA> MsgListA;
    std::deque<MsgRecW> MsgListW;
    std::array<std::u16string, kLabelCount> MsgLabelJ;
    std::array<std::u16string, kLabelCount> MsgLabelE;

private:
    GlobalPointerGuard<TMsgList> global_guard_;
};

// The message list of the process; defined with the other long-lived objects
// (app/global_objects.cpp).
extern TMsgList* pMsgList;

// Location texts printed (on the narrow stream) after some program errors.
// file_name is the bare source-file name of the check, e.g. "GetSetCS".
// "<file_name> line=<n> "
std::string SrcLineLocStr(std::string_view file_name, std::int32_t n);
// The same followed by `text`.
std::string SrcLineLocStrEx(std::string_view file_name, std::int32_t n, std::string_view text);
// Always the empty text; the writers store it in MsgRecW::MsgTextA.
std::string MsgLocationStr(std::string_view id_tag, std::string_view func_tag, std::string_view file_name);
