/*
 * Fills the label table from TCorrectScode. NewLabelSpace sizes five parallel vectors to
 * LabelKazuInFile + kExtraEntries entries. CopyLabel then fills one entry per row whose label cell
 * starts with 'A' to 'Z' and closes the filled part with an end-mark entry. GetLabelsAtAdr
 * searches only the first LabelKazu entries by address. The constructor's guard points pLabelSpace
 * at the new object for as long as it lives.
 */
#include "model/label_space.h"

#include <algorithm>

#include "model/correct_scode.h"
#include "platform/console_sink.h"

TLabelSpace::TLabelSpace() : global_guard_(pLabelSpace, this) { InitLabelSpace(); }

void TLabelSpace::InitLabelSpace()
{
    LabelKazu = 0;
    FreeLabelSpace();
}

void TLabelSpace::NewLabelSpace(const TCorrectScode& cs)
{
    // A negative count is sized as zero labels, but LabelKazu below keeps the raw value.
    const std::int32_t kazu = cs.LabelKazuInFile < 0 ? 0 : cs.LabelKazuInFile;
    const auto entries = static_cast<std::size_t>(kazu) + kExtraEntries;
    LabelNameStr.assign(entries, std::string());
    LabelName.assign(entries, BoundedText<kNameChars>());
    LabelLine.assign(entries, kUnsetLine);
    LabelUsed.assign(entries, 0);
    LabelAdr.assign(entries, kUnsetAdr);
    // A negative LabelKazu makes GetLabelsAtAdr return 0 at once.
    LabelKazu = cs.LabelKazuInFile;
}

void TLabelSpace::NewLabelSpace() { NewLabelSpace(*pCorrectScode); }

void TLabelSpace::FreeLabelSpace()
{
    LabelNameStr.clear();
    LabelName.clear();
    LabelLine.clear();
    LabelUsed.clear();
    LabelAdr.clear();
}

int TLabelSpace::CopyLabel(const TCorrectScode& cs)
{
    NewLabelSpace(cs);
    // The last entry is kept for the end mark, so that a count that no
    // longer matches the rows cannot run past the table.
    const std::size_t room = LabelName.size() - 1;
    std::size_t k = 0;
    // Filling stops at size - 1, so entry k always exists for the end mark. With LabelKazuInFile 3
    // there are 13 entries and room for 12.
    for (std::size_t row = 0; row < static_cast<std::size_t>(TCorrectScode::MaxLine) && k < room; ++row) {
        const TCorrectScode::Cell& label = cs.LabelRowCS[row];
        // Rows whose cell does not start with an uppercase ASCII letter hold no label and are
        // skipped.
        if (label[0] < 'A' || label[0] > 'Z') continue;
        LabelName[k] = label.view();
        LabelNameStr[k] = LabelName[k].Str();
        LabelLine[k] = static_cast<std::int32_t>(row);
        LabelAdr[k] = cs.RowAdrCS[row];
        // Only the low byte of the referenced flag is kept.
        LabelUsed[k] = static_cast<std::uint8_t>(cs.LabelUsedCS[row] & 0xFF);
        ++k;
    }
    LabelName[k] = std::string(1, kEndMarkByte);
    LabelNameStr[k] = LabelName[k].Str();
    LabelLine[k] = kUnsetLine;
    LabelAdr[k] = kEndMarkAdr;
    LabelUsed[k] = kEndMarkUsed;

    const auto count = static_cast<std::int32_t>(k);
    // On a mismatch a program-error notice is printed and LabelKazu keeps the value NewLabelSpace
    // set. The function still returns 0.
    if (count == cs.LabelKazuInFile) {
        LabelKazu = count;
    } else {
        platform::OutA() << "Prg Error: CorrectScodeとLabelSpaceで求めたLabelKazuInFileが一致しない。" << platform::endl;
        platform::OutA() << "LabelKazuInFile(TLabelSpace::, CorrectScoed::)=(" << count << ", " << cs.LabelKazuInFile
                         << ")" << platform::endl;
        platform::OutA() << "CopyLabel(), LabelSpace  ADD36CB0" << platform::endl;
    }
    return 0;
}

int TLabelSpace::CopyLabel() { return CopyLabel(*pCorrectScode); }

bool TLabelSpace::IsEndMark(std::size_t entry) const
{
    return entry < LabelName.size() && LabelName[entry][0] == kEndMarkByte;
}

std::int32_t TLabelSpace::GetLabelsAtAdr(std::int32_t adr, std::string& text, std::size_t buffer_chars) const
{
    text.clear();
    // A buffer_chars of zero returns here, before buffer_chars - 1 could wrap around.
    if (LabelKazu <= 0 || buffer_chars == 0) return 0;
    // Only the filled entries are searched: the end mark's address (-1) and
    // the unset entries are no labels.
    const std::size_t limit = std::min<std::size_t>(static_cast<std::size_t>(LabelKazu), LabelAdr.size());
    std::size_t i = 0;
    while (i < limit && (LabelAdr[i] != adr || IsEndMark(i))) ++i;
    if (i >= limit) return 0;
    const std::size_t room = buffer_chars - 1;  // characters beside the NUL
    const std::string& first = LabelName[i].Str();
    // The first name is cut to fit the buffer. With 112 characters room is 111, and "A1" then "B2"
    // join as "A1 B2", length 5.
    text = first.substr(0, room);
    // Only the run of adjacent entries that share the address is joined; the first entry with
    // another address ends it.
    for (std::size_t j = i + 1; j < limit && LabelAdr[j] == adr && !IsEndMark(j); ++j) {
        const std::string& name = LabelName[j].Str();
        // continue, not break: a name too long is skipped, and a shorter one after it may still
        // fit.
        if (text.size() + 1 + name.size() > room) continue;
        text += ' ';
        text += name;
    }
    return static_cast<std::int32_t>(text.size());
}
