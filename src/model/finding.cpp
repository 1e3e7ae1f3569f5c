/*
 * Each Finding piece is printed at once on the narrow or wide stream chosen by wide_door_. Through
 * Keep, the same text is also gathered as UTF-16 in current_line_, and Endl moves that line into
 * lines_. Head pieces set in_head_, so Keep skips them unless HeadInRecord was called. Done, also
 * run by the destructor, calls File and then Count; the filed_ and counted_ flags let each act at
 * most once. Record settings must therefore come before File runs.
 */
#include "model/finding.h"

#include <utility>

#include "model/text_utils_convert.h"
#include "model/text_utils_numbers.h"
#include "model/text_utils_trim.h"
#include "platform/console_sink.h"

namespace findings {

namespace {

// PrgError raises no counter; the return after the switch covers a value outside the enum.
Counter DefaultCounter(Kind kind) {
    switch (kind) {
        case Kind::Error: return Counter::Error;
        case Kind::Warning: return Counter::Warning;
        case Kind::Note: return Counter::Note;
        case Kind::Memo: return Counter::Memo;
        case Kind::PrgError: return Counter::None;
    }
    return Counter::None;
}

std::int32_t DefaultRecordKind(Kind kind) {
    switch (kind) {
        case Kind::Error: return kMsgKindError;
        case Kind::Warning: return kMsgKindWarning;
        case Kind::Note: return kMsgKindNote;
        case Kind::Memo: return kMsgKindMemo;
        case Kind::PrgError: return kMsgKindPrgError;
    }
    return kMsgKindPrgError;
}

// The prefix index of a kind in the language; -1 for none.
int PrefixIndexOf(Kind kind, bool japanese) {
    switch (kind) {
        case Kind::Error: return japanese ? TDspMsgBase::kErrorJ : TDspMsgBase::kErrorE;
        case Kind::Warning: return japanese ? TDspMsgBase::kWarningJ : TDspMsgBase::kWarningE;
        case Kind::Note: return japanese ? TDspMsgBase::kNoteJ : TDspMsgBase::kNoteE;
        case Kind::Memo: return japanese ? TDspMsgBase::kMemoJ : TDspMsgBase::kMemoE;
        case Kind::PrgError: return -1;
    }
    return -1;
}

// A line end on the chosen door of the console.
void PutLineEnd(bool wide) {
    if (wide) {
        platform::OutW() << platform::endl;
    } else {
        platform::OutA() << platform::endl;
    }
}

}  // namespace

// japanese_ is true only for lang_index 0. The door starts as the pipeline's own stream until Door
// changes it.
Finding::Finding(const Pipeline& pipe, TDspMsgBase& object, int lang_index, Kind kind)
    : pipe_(pipe),
      wide_door_(pipe.wide),
      object_(object),
      japanese_(lang_index == 0),
      kind_(kind),
      counter_(DefaultCounter(kind)),
      record_kind_(DefaultRecordKind(kind)) {}

Finding::~Finding() { Done(); }

// --- printing --------------------------------------------------------------

void Finding::PutA(std::string_view utf8) {
    // An empty piece neither prints nor opens a record line.
    if (utf8.empty()) return;
    // The record is always UTF-16, so a UTF-8 piece is converted for the record on either door. On
    // the wide door the converted text is also what gets printed.
    if (wide_door_) {
        const std::u16string wide = Utf8ToStrW(utf8);
        platform::OutW() << wide;
        Keep(wide);
    } else {
        platform::OutA() << utf8;
        Keep(Utf8ToStrW(utf8));
    }
}

void Finding::PutCp932(std::string_view cp932) {
    if (cp932.empty()) return;
    // CP932 pieces always go to the narrow stream, whatever the door; callers pick PutCp932 only
    // on the narrow door.
    platform::OutA() << platform::Cp932(cp932);
    Keep(StrAToStrW(cp932));
}

void Finding::PutW(std::u16string_view utf16) {
    if (utf16.empty()) return;
    platform::OutW() << utf16;
    Keep(utf16);
}

void Finding::PutPrefix(int index) {
    // Index -1 (PrgError has no prefix) prints nothing. An index past the object's table is also
    // silently skipped.
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    if (wide_door_) {
        if (i < object_.PrefixW.size()) PutW(object_.PrefixW[i]);
    } else {
        if (i < object_.PrefixA.size()) PutCp932(object_.PrefixA[i]);
    }
}

void Finding::Keep(std::u16string_view utf16) {
    // Text is dropped while recording is off, and during head pieces unless HeadInRecord was set.
    if (!recording_ || (in_head_ && !head_in_record_) || utf16.empty()) return;
    current_line_ += utf16;
    current_line_open_ = true;
}

void Finding::CloseRecordLine() {
    // A line that never received text is not stored. Lines beyond kMsgLineCount are dropped, but
    // the current line is still cleared.
    if (current_line_open_ && line_count_ < lines_.size()) lines_[line_count_++] = current_line_;
    current_line_.clear();
    current_line_open_ = false;
}

// --- head pieces -----------------------------------------------------------

Finding& Finding::Prefix() {
    in_head_ = true;
    PutPrefix(PrefixIndexOf(kind_, japanese_));
    in_head_ = false;
    return *this;
}

Finding& Finding::LineNr(std::int32_t line, EnglishColon colon) {
    record_line_ = line;
    in_head_ = true;
    if (japanese_) {
        LineNo(line);
        PutPrefix(TDspMsgBase::kLineTailJ);
    } else {
        PutPrefix(TDspMsgBase::kLineLeadE);
        LineNo(line);
        if (colon == kWithColon) PutA(": ");
    }
    in_head_ = false;
    return *this;
}

Finding& Finding::ConstantNr(std::int32_t constant_index) {
    in_head_ = true;
    if (japanese_) {
        // The index is widened before adding 1, so INT32_MAX cannot overflow.
        Value(static_cast<std::int64_t>(constant_index) + 1);
        PutPrefix(TDspMsgBase::kConstantTailJ);
    } else {
        PutPrefix(TDspMsgBase::kConstantLeadE);
        Value(static_cast<std::int64_t>(constant_index) + 1);
    }
    in_head_ = false;
    return *this;
}

// --- text pieces -----------------------------------------------------------

Finding& Finding::Text(std::string_view ja, std::string_view en) {
    PutA(japanese_ ? ja : en);
    return *this;
}

Finding& Finding::Text(std::string_view both) { return Text(both, both); }

Finding& Finding::Src(std::string_view cp932) {
    // On the wide door CP932 source text is converted to UTF-16; on the narrow door it is printed
    // as it stands.
    if (wide_door_) {
        PutW(StrAToStrW(cp932));
    } else {
        PutCp932(cp932);
    }
    return *this;
}

Finding& Finding::Src(std::u16string_view utf16) {
    if (wide_door_) {
        PutW(utf16);
    } else {
        // On the narrow door UTF-16 source text is converted to CP932 before printing.
        PutCp932(StrWToStrA(utf16));
    }
    return *this;
}

Finding& Finding::Quoted(std::string_view cp932) { return Src(QuoteStrA(cp932)); }
Finding& Finding::Quoted(std::u16string_view utf16) { return Src(QuoteStrW(utf16)); }

Finding& Finding::Value(std::int64_t n) {
    // std::to_string yields ASCII digits and '-', valid as UTF-8 for PutA and widened for PutW.
    const std::string digits = std::to_string(n);
    if (wide_door_) {
        PutW(AsciiToStrW(digits));
    } else {
        PutA(digits);
    }
    return *this;
}

Finding& Finding::Ordinal(std::int32_t n) {
    PutA(OrdinalStrA(n));
    return *this;
}

Finding& Finding::Endl() {
    PutLineEnd(wide_door_);
    // Endl closes the record line only while recording; otherwise an open line waits for a later
    // Endl or for File.
    if (recording_) CloseRecordLine();
    return *this;
}

Finding& Finding::EndlJoined() {
    PutLineEnd(wide_door_);
    // '\n' is appended only when the line already holds text, so the record keeps one joined line.
    if (recording_ && current_line_open_) current_line_ += u'\n';
    return *this;
}

Finding& Finding::Door(bool wide) {
    wide_door_ = wide;
    return *this;
}

Finding& Finding::Location(std::string_view file_name, std::int32_t n) {
    // Location writes straight to the narrow stream, so it ignores the door and never enters the
    // record.
    platform::OutA() << SrcLineLocStr(file_name, n);
    return *this;
}

// --- counting --------------------------------------------------------------

Finding& Finding::CountIn(Counter counter) {
    counter_ = counter;
    return *this;
}

Finding& Finding::Count() {
    // The guard keeps Done from counting again after an explicit Count().
    if (counted_) return *this;
    counted_ = true;
    switch (counter_) {
        case Counter::None: break;
        case Counter::Error: ++object_.ErrorKazu; break;
        case Counter::Warning: ++object_.WarningKazu; break;
        case Counter::Note: ++object_.NoteKazu; break;
        case Counter::Memo: ++object_.MemoKazu; break;
    }
    return *this;
}

// --- the record ------------------------------------------------------------

Finding& Finding::NoRecord() {
    record_mode_ = RecordMode::None;
    return *this;
}
Finding& Finding::Record() {
    record_mode_ = RecordMode::Full;
    return *this;
}
Finding& Finding::RecordKindAndLineOnly() {
    record_mode_ = RecordMode::KindAndLineOnly;
    return *this;
}
Finding& Finding::RecordA() {
    record_mode_ = RecordMode::Narrow;
    return *this;
}
Finding& Finding::RecordKind(std::int32_t kind_code) {
    record_kind_ = kind_code;
    return *this;
}
Finding& Finding::RecordLine(std::int32_t line) {
    record_line_ = line;
    return *this;
}
Finding& Finding::Subject(std::string_view cp932) {
    subject_ = QuoteStrW(StrAToStrW(cp932));
    return *this;
}
Finding& Finding::Subject(std::u16string_view utf16) {
    subject_ = QuoteStrW(utf16);
    return *this;
}
Finding& Finding::HeadInRecord() {
    head_in_record_ = true;
    return *this;
}
Finding& Finding::RecordFromHere() {
    // Clears everything kept so far and turns recording back on, even after RecordOff.
    lines_ = {};
    line_count_ = 0;
    current_line_.clear();
    current_line_open_ = false;
    recording_ = true;
    return *this;
}
Finding& Finding::RecordOff() {
    recording_ = false;
    return *this;
}
Finding& Finding::RecordOn() {
    recording_ = true;
    return *this;
}
Finding& Finding::RecordText(std::string_view ja, std::string_view en) {
    return RecordText(Utf8ToStrW(japanese_ ? ja : en));
}
Finding& Finding::RecordText(std::u16string_view text) {
    // RecordText writes directly to current_line_, bypassing both recording_ and the head check.
    if (!text.empty()) {
        current_line_ += text;
        current_line_open_ = true;
    }
    return *this;
}
Finding& Finding::RecordBreak() {
    CloseRecordLine();
    return *this;
}
Finding& Finding::RecordTextA(std::string_view cp932) {
    text_a_ = cp932;
    return *this;
}
Finding& Finding::RecordTextW(std::u16string_view utf16) {
    text_w_ = utf16;
    return *this;
}

Finding& Finding::File() {
    if (filed_) return *this;
    filed_ = true;
    RecordMode mode = record_mode_;
    // ByPipeline resolves from pipe_.files_records. Narrow pipelines therefore file nothing unless
    // Record or RecordA was called.
    if (mode == RecordMode::ByPipeline) mode = pipe_.files_records ? RecordMode::Full : RecordMode::None;
    // filed_ is already set, so a null pMsgList means this finding is never filed, even by a later
    // call.
    if (mode == RecordMode::None || pMsgList == nullptr) return *this;
    CloseRecordLine();  // a message that leaves its last line open
    if (mode == RecordMode::Narrow) {
        MsgRecA rec;
        // A narrow record carries only the lines converted to CP932, with no kind, line, label or
        // subject.
        for (std::size_t i = 0; i < line_count_; ++i) rec.MsgLines[i] = StrWToStrA(lines_[i]);
        pMsgList->MsgListA.push_back(std::move(rec));
        return *this;
    }
    MsgRecW rec;
    rec.MsgKind = record_kind_;
    rec.MsgLine = record_line_;
    // KindAndLineOnly files MsgKind and MsgLine and leaves label, subject, lines and texts empty.
    if (mode == RecordMode::Full) {
        rec.MsgLabel = pMsgList->LabelOfKind(record_kind_, japanese_ ? 0 : 1);
        rec.MsgSubject = subject_;
        for (std::size_t i = 0; i < line_count_; ++i) rec.MsgLines[i] = lines_[i];
        rec.MsgTextA = text_a_;
        rec.MsgTextW = text_w_;
    }
    pMsgList->MsgListW.push_back(std::move(rec));
    return *this;
}

void Finding::Done() {
    // The record is filed before the counter is raised.
    File();
    Count();
}

}  // namespace findings
