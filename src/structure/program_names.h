#pragma once
// Program names. The label of a START line is its program's name:
// - the name check tests the START label of one program and stores it as the
//   program's PrgName and the START line's LabelText (errors of
//   TCorrectScode); an invalid name is not stored;
// - the duplicate check: two programs of one file must not share a name
//   (errors of TBasicData); the first equal pair is reported;
// - the never-called check, at the end of the assembly: every program after
//   the first that no other program refers to is warned about (warnings of
//   TBasicData). The first program is where execution starts.

#include <cstdint>

#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/finding_pipeline.h"
#include "model/line_access.h"
#include "model/member_table.h"
#include "model/message.h"
#include "structure/word_check.h"

namespace structure {

// The findings of the name check; {1} the name, {2} a position or a length.
struct NameFindings {
    findings::Msg label_expected;
    findings::Msg first_letter;
    findings::Msg invalid_chars;
    findings::Msg lowercase;
    findings::Msg length;
    findings::Msg reserved;
};

struct PrgNameDesc {
    findings::Pipeline pipe;
    WordCheck zen_space_in_name;  // run on every name taken out
    const NameFindings* found;
};

struct PrgNameDoubleDesc {
    findings::Pipeline pipe;
};

struct PrgNameInUseDesc {
    findings::Pipeline pipe;
};

// 0 valid; -1 no label; -2 first letter; -3 invalid characters (and maybe
// lowercase); -4 too long; -5 a register name. A program index outside the
// records gives -1 without a message.
template <class A>
int CkPrgName(const line_access::Ctx& c, const PrgNameDesc& d, std::int32_t p);

// Minus ErrorKazu of TBasicData after reporting, else 0.
template <class A>
int CkPrgNameDouble(const line_access::Ctx& c, const PrgNameDoubleDesc& d);

// Returns 0.
template <class A>
int CkPrgNameInUse(const line_access::Ctx& c, const PrgNameInUseDesc& d);

extern const PrgNameDesc kCkPrgNameNWCS;
extern const PrgNameDesc kCkPrgNameNACS;
extern const PrgNameDoubleDesc kCkPrgNameDoubleNWBD;
extern const PrgNameDoubleDesc kCkPrgNameDoubleNABD;
extern const PrgNameInUseDesc kCkPrgNameInUseNWBD;
extern const PrgNameInUseDesc kCkPrgNameInUseNABD;

}  // namespace structure

// The members: name, template, access, description. The name check takes a
// program index.
#define ORVANE_PRG_NAME_MEMBERS(X)                                              \
    X(CkPrgNameNACS, structure::CkPrgName, NarrowInline, structure::kCkPrgNameNACS) \
    X(CkPrgNameNWCS, structure::CkPrgName, WideInline, structure::kCkPrgNameNWCS)
#define ORVANE_PRG_NAME_FILE_MEMBERS(X)                                                              \
    X(CkPrgNameDoubleNABD, structure::CkPrgNameDouble, NarrowInline, structure::kCkPrgNameDoubleNABD) \
    X(CkPrgNameDoubleNWBD, structure::CkPrgNameDouble, WideInline, structure::kCkPrgNameDoubleNWBD)   \
    X(CkPrgNameInUseNABD, structure::CkPrgNameInUse, NarrowInline, structure::kCkPrgNameInUseNABD)    \
    X(CkPrgNameInUseNWBD, structure::CkPrgNameInUse, WideInline, structure::kCkPrgNameInUseNWBD)

ORVANE_PRG_NAME_MEMBERS(ORVANE_DECLARE_INDEX_MEMBER)
ORVANE_PRG_NAME_FILE_MEMBERS(ORVANE_DECLARE_FILE_MEMBER)
