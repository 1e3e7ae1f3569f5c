#pragma once
// The four record pipelines as the columns of the lexer and structure test
// tables: a case runs through the "AP", "NA", "NWW" and "WP" members side by
// side, so that a difference between narrow and wide, or inline and buffer,
// shows in one row. The char table ("NH") is the fifth column of the
// families where it has a member (kLinePipes); its lines are the rows of
// the basic data and the cells of the checker.
//
//   for (const RecordPipe& p : kRecordPipes) {
//       lines.Set(p, {"P START", " LD GR1,A", " END"});
//       WithAccess(p, [&]<class A>() { lexer::SplitLabelOpOprnd<A>(ctx, *p.line, 0); });
//       EXPECT_EQ(lines.Op(p, 1), "LD") << p.name;
//   }
//
// Texts go in and come out as UTF-8; the narrow records hold them as CP932.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "lexer/line_pipelines.h"
#include "model/basic_data.h"
#include "model/line_access.h"
#include "platform/codecs.h"
#include "support/storage_text.h"

namespace test_support {

enum class Storage { kNarrowBuffer, kNarrowInline, kWideInline, kWideBuffer, kCharTable };

struct RecordPipe {
    const char* name;  // the mode
    Storage storage;
    const lexer::LineDesc* line;  // the description of line analysis
    bool narrow() const
    {
        return storage == Storage::kNarrowBuffer || storage == Storage::kNarrowInline || storage == Storage::kCharTable;
    }
    bool buffers() const { return storage == Storage::kNarrowBuffer || storage == Storage::kWideBuffer; }
    bool table() const { return storage == Storage::kCharTable; }
};

inline const RecordPipe kAP{"AP", Storage::kNarrowBuffer, &lexer::kPipeAP};
inline const RecordPipe kNA{"NA", Storage::kNarrowInline, &lexer::kPipeNA};
inline const RecordPipe kNWW{"NWW", Storage::kWideInline, &lexer::kPipeNW};
inline const RecordPipe kWP{"WP", Storage::kWideBuffer, &lexer::kPipeWP};
inline const std::array<RecordPipe, 4> kRecordPipes{kAP, kNA, kNWW, kWP};
inline const RecordPipe kNH{"NH", Storage::kCharTable, &lexer::kPipeNH};
inline const std::array<RecordPipe, 5> kLinePipes{kAP, kNA, kNWW, kWP, kNH};

// f.template operator()<A>() with the line access of a record pipeline's
// storage (the char table's pipe is none of them: it runs as "WP" would).
template <class F>
decltype(auto) WithAccess(const RecordPipe& p, F&& f)
{
    switch (p.storage) {
        case Storage::kNarrowBuffer: return f.template operator()<line_access::NarrowBuffer>();
        case Storage::kNarrowInline: return f.template operator()<line_access::NarrowInline>();
        case Storage::kWideInline: return f.template operator()<line_access::WideInline>();
        case Storage::kCharTable:
        case Storage::kWideBuffer: break;
    }
    return f.template operator()<line_access::WideBuffer>();
}

// The same for any of the five pipelines, the char table's included: for
// the families where "NH" has a member.
template <class F>
decltype(auto) WithLineAccess(const RecordPipe& p, F&& f)
{
    if (p.table()) return f.template operator()<line_access::CharTable>();
    return WithAccess(p, std::forward<F>(f));
}

// The lines and programs of one pipeline's records, written and read in
// UTF-8 through the pipeline's line access.
class PipeLines {
public:
    explicit PipeLines(const line_access::Ctx& c) : c_(c) {}

    // The records of the pipeline's family hold these lines (raw and working
    // text) and no program.
    void Set(const RecordPipe& p, std::initializer_list<std::string_view> utf8) { Set<>(p, utf8); }
    template <class Texts>
    void Set(const RecordPipe& p, const Texts& utf8)
    {
        if (p.table()) {
            // Fresh tables, with the rows as the file edit leaves them.
            c_.b.ClearBasicDataNH();
            c_.b.PrgKazuInFile = 0;
            c_.cs.ClearCorrectScode();
            std::int32_t i = 0;
            for (std::string_view t : utf8) {
                if (i < line_access::CharTable::kMaxLines) c_.b.SrcRowN[static_cast<std::size_t>(i++)] = platform::Utf8ToCp932(t);
            }
            c_.b.MaxLineKazuAText = i;
        } else if (p.narrow()) {
            c_.b.vecSrcA.clear();
            c_.b.vecPrgA.clear();
            for (std::string_view t : utf8) Add<SrcDataA>(c_.b.vecSrcA, platform::Utf8ToCp932(t));
        } else {
            c_.b.vecSrcW.clear();
            c_.b.vecPrgW.clear();
            for (std::string_view t : utf8) Add<SrcDataW>(c_.b.vecSrcW, platform::Utf8ToUtf16Lenient(t));
        }
    }
    void AddProgram(const RecordPipe& p, std::int32_t start, std::int32_t end)
    {
        WithLineAccess(p, [&]<class A>() { A::AddProgram(c_, {start, end}); });
    }

    std::string Work(const RecordPipe& p, std::int32_t j) const { return Read(p, [&]<class A>() { return A::Work(c_, j); }); }
    std::string Raw(const RecordPipe& p, std::int32_t j) const { return Read(p, [&]<class A>() { return A::Raw(c_, j); }); }
    std::string Label(const RecordPipe& p, std::int32_t j) const { return Read(p, [&]<class A>() { return A::Label(c_, j); }); }
    std::string Op(const RecordPipe& p, std::int32_t j) const { return Read(p, [&]<class A>() { return A::Opcode(c_, j); }); }
    std::string Field(const RecordPipe& p, std::int32_t j) const { return Read(p, [&]<class A>() { return A::Field(c_, j); }); }
    std::string Com(const RecordPipe& p, std::int32_t j) const { return Read(p, [&]<class A>() { return A::Comment(c_, j); }); }
    std::string Oprnd(const RecordPipe& p, std::int32_t j, std::int32_t k) const
    {
        return Read(p, [&]<class A>() { return A::Oprnd(c_, j, k); });
    }
    std::string SlotCopy(const RecordPipe& p, std::int32_t j, std::int32_t k) const
    {
        return Read(p, [&]<class A>() { return A::SlotCopy(c_, j, k); });
    }
    line_access::LineWords Words(const RecordPipe& p, std::int32_t j) const
    {
        return WithLineAccess(p, [&]<class A>() { return A::Words(c_, j); });
    }

    void SetWork(const RecordPipe& p, std::int32_t j, std::string_view utf8)
    {
        WithLineAccess(p, [&]<class A>() { A::SetWork(c_, j, SrcOf<A>(utf8)); });
    }
    void SetLabel(const RecordPipe& p, std::int32_t j, std::string_view utf8)
    {
        WithLineAccess(p, [&]<class A>() { A::SetLabel(c_, j, SrcOf<A>(utf8)); });
    }
    void SetOp(const RecordPipe& p, std::int32_t j, std::string_view utf8)
    {
        WithLineAccess(p, [&]<class A>() { A::SetOpcode(c_, j, SrcOf<A>(utf8)); });
    }
    void SetField(const RecordPipe& p, std::int32_t j, std::string_view utf8)
    {
        WithLineAccess(p, [&]<class A>() { A::SetField(c_, j, SrcOf<A>(utf8)); });
    }
    void SetComment(const RecordPipe& p, std::int32_t j, std::string_view utf8)
    {
        WithLineAccess(p, [&]<class A>() { A::SetComment(c_, j, SrcOf<A>(utf8)); });
    }

private:
    template <class Rec, class Vec, class Text>
    static void Add(Vec& lines, Text text)
    {
        Rec line(text);
        line.WorkText = line.RawText;
        lines.push_back(std::move(line));
    }
    template <class F>
    std::string Read(const RecordPipe& p, F&& read) const
    {
        return WithLineAccess(p, [&]<class A>() { return U8Of<A>(read.template operator()<A>()); });
    }

    line_access::Ctx c_;
};

}  // namespace test_support
