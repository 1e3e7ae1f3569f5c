#pragma once
// Finding: the one way a check prints a finding, counts it and files it.
//
// How it is used
// --------------
// Checks print their findings through message entries (model/message.h):
// findings::Report builds a Finding as the entry describes it and prints the
// entry's pieces into it. A Finding is the printer underneath: it takes the
// pipeline the check runs in, the object whose counter the finding raises
// (its LangIndex picks the language: 0 Japanese, anything else English) and
// the kind, then the pieces in the order they are printed. Every piece is
// printed at once, on the narrow stream (narrow pipelines, PrefixA) or the
// wide stream (wide pipelines, PrefixW). When the Finding ends (Done(), or
// the end of the statement for a temporary) the counter is raised and, where
// the pipeline files records, one MsgRecW is filed in *pMsgList with the
// printed lines.
//
// Pieces: Prefix(), LineNr(line), Head(line) = Prefix + LineNr,
// ConstantNr(k), Text(...), Src(text), Quoted(text), Value(n), LineNo(line),
// Ordinal(n), Endl(), Location(file, n). Source texts are CP932 std::string
// (narrow pipelines) or std::u16string (wide); Text() takes UTF-8 literals.
// A message printed in English whatever the language: use the constructor
// that takes the language index and pass 1. The narrow and the wide stream
// are one ordered sink, so a message whose pieces the pipeline splits over
// both streams is printed as one run of pieces.
//
// Defaults per kind (prefix pair / counter / record kind):
//   Error     "エラー： " / "Error : "    ErrorKazu    100
//   Warning   "警告： "   / "Warning : "  WarningKazu  200
//   Note      "注意： "   / "Note : "     NoteKazu     400   (the third counter)
//   Memo      "メモ： "   / "Note : "     MemoKazu     500   (the fourth counter)
//   PrgError  no prefix ("Prg. Error: " is the check's own text), no counter, 4444
// Overrides: CountIn(counter) / NoCount(), RecordKind(code), RecordLine(i).
//
// The record (MsgRecW): MsgKind from the kind, MsgLine from Head/LineNr (or
// RecordLine), MsgLabel = the TMsgList label of the record kind in the
// finding's language, MsgSubject from Subject(text) (quoted), MsgLines = the
// printed lines from the first piece after the head on, one per Endl (a line
// with nothing recorded is skipped). Adjusting what is filed:
//   HeadInRecord()      the head pieces go into the record too
//   RecordFromHere()    forget what was recorded so far
//   RecordOff()/RecordOn()  print without recording
//   RecordText(...)     record without printing; RecordBreak() a record-only line break
//   EndlJoined()        print a line end, but keep one record line ("\n" inside it)
//   NoRecord(), Record() (also in a narrow pipeline), RecordKindAndLineOnly(),
//   RecordA() (a narrow MsgRecA with the printed lines, CP932)
// File() and Count() do their part at once, for checks that must run
// something between printing and counting; Done() finishes what is left.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/finding_pipeline.h"
#include "model/message_base.h"
#include "model/msg_list.h"

namespace findings {

enum class Kind { Error, Warning, Note, Memo, PrgError };

// The counter a finding raises on its object.
enum class Counter { None, Error, Warning, Note, Memo };

class Finding {
public:
    Finding(const Pipeline& pipe, TDspMsgBase& object, int lang_index, Kind kind);

    // For objects that carry their own LangIndex.
    template <class Obj>
        requires std::is_base_of_v<TDspMsgBase, Obj> && requires(Obj& o) { o.LangIndex; }
    Finding(const Pipeline& pipe, Obj& object, Kind kind)
        : Finding(pipe, object, static_cast<int>(object.LangIndex), kind) {}

    ~Finding();
    Finding(const Finding&) = delete;
    Finding& operator=(const Finding&) = delete;

    bool Japanese() const { return japanese_; }
    const Pipeline& Pipe() const { return pipe_; }

    // --- Head pieces (not recorded unless HeadInRecord) ---
    // The kind's prefix of the language ("エラー： " / "Error : ").
    Finding& Prefix();
    // Japanese: n + " 行目： "; English: "line " + n + ": " (n = line + 1),
    // or "line " + n alone with kNoColon. Also sets the record's MsgLine.
    enum EnglishColon { kWithColon, kNoColon };
    Finding& LineNr(std::int32_t line, EnglishColon colon = kWithColon);
    Finding& Head(std::int32_t line, EnglishColon colon = kWithColon) { return Prefix().LineNr(line, colon); }
    // Japanese: k + " 番目の定数： "; English: " Constant Nr=" + k (k = index + 1).
    Finding& ConstantNr(std::int32_t constant_index);

    // --- Text pieces ---
    Finding& Text(std::string_view ja, std::string_view en);
    Finding& Text(std::string_view both);  // the same UTF-8 text in both languages
    // Source text as it stands (CP932 narrow, or UTF-16).
    Finding& Src(std::string_view cp932);
    Finding& Src(std::u16string_view utf16);
    // Blank, double quote, the text, double quote, blank.
    Finding& Quoted(std::string_view cp932);
    Finding& Quoted(std::u16string_view utf16);
    Finding& Value(std::int64_t n);
    // The 1-based number of a 0-based line index, without tails.
    Finding& LineNo(std::int32_t line) { return Value(static_cast<std::int64_t>(line) + 1); }
    Finding& Ordinal(std::int32_t n);
    // A line end; closes the current record line.
    Finding& Endl();
    // A line end that the record keeps inside one line as "\n".
    Finding& EndlJoined();
    // "<file> line=<n> " on the narrow stream (after program errors).
    Finding& Location(std::string_view file_name, std::int32_t n);
    // The door of the console the following pieces go to: the wide one or
    // the narrow one (the pipeline's own until changed). Both doors lead to
    // one ordered sink, so only the door changes, never the characters.
    Finding& Door(bool wide);

    // --- Counting ---
    Finding& CountIn(Counter counter);
    Finding& NoCount() { return CountIn(Counter::None); }

    // --- The record ---
    Finding& NoRecord();
    Finding& Record();
    Finding& RecordKindAndLineOnly();
    Finding& RecordA();
    Finding& RecordKind(std::int32_t kind_code);
    Finding& RecordLine(std::int32_t line);
    Finding& Subject(std::string_view cp932);
    Finding& Subject(std::u16string_view utf16);
    Finding& HeadInRecord();
    Finding& RecordFromHere();
    Finding& RecordOff();
    Finding& RecordOn();
    Finding& RecordText(std::string_view ja, std::string_view en);
    Finding& RecordText(std::u16string_view text);
    Finding& RecordBreak();
    Finding& RecordTextA(std::string_view cp932);
    Finding& RecordTextW(std::u16string_view utf16);

    // --- Finishing ---
    Finding& File();   // files the record now (once)
    Finding& Count();  // raises the counter now (once)
    void Done();       // whatever of File and Count is left

private:
    enum class RecordMode { ByPipeline, None, Full, KindAndLineOnly, Narrow };

    void PutA(std::string_view utf8);          // a UTF-8 text piece
    void PutCp932(std::string_view cp932);     // a CP932 piece
    void PutW(std::u16string_view utf16);      // a UTF-16 piece
    void PutPrefix(int index);                 // PrefixA/PrefixW of the object
    void Keep(std::u16string_view utf16);      // into the current record line
    void CloseRecordLine();

    Pipeline pipe_;
    bool wide_door_;
    TDspMsgBase& object_;
    bool japanese_;
    Kind kind_;
    Counter counter_;
    RecordMode record_mode_ = RecordMode::ByPipeline;
    std::int32_t record_kind_;
    std::int32_t record_line_ = 0;
    bool head_in_record_ = false;
    bool in_head_ = false;   // the piece being printed belongs to the head
    bool recording_ = true;
    bool filed_ = false;
    bool counted_ = false;
    std::u16string subject_;
    std::u16string current_line_;
    bool current_line_open_ = false;
    std::array<std::u16string, kMsgLineCount> lines_;
    std::size_t line_count_ = 0;
    std::string text_a_;
    std::u16string text_w_;
};

}  // namespace findings
