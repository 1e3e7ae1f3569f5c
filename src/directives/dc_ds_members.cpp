// The entry points of the DC and DS steps, one per pipeline member, from one
// table: the member's name, the step, the line access and the description.
// They work on the global objects; tests call the steps themselves.
#include "directives/dc_ds.h"
#include "directives/dc_ds_steps.h"
#include "directives/dc_memory_words.h"
#include "directives/ds_directive.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"

// The word count of DC lines exists once per record family: "AP" takes the
// narrow member, "WP" the wide one.
//      member                 step                    access        description
#define DC_DS_MEMBERS(X)                                                             \
    X(OprndAtDCtoChH_APCS,   PrepareDcDsOperandText, NarrowBuffer, kDcDsAP)          \
    X(OprndAtDCtoChH_NACS,   PrepareDcDsOperandText, NarrowInline, kDcDsNA)          \
    X(OprndAtDCtoChH_NWCS,   PrepareDcDsOperandText, WideInline,   kDcDsNW)          \
    X(OprndAtDCtoChH_NWPCS,  PrepareDcDsOperandText, WideBuffer,   kDcDsWP)          \
    X(OprndAtDC_APCS,        CheckDcOperandList,     NarrowBuffer, kDcDsAP)          \
    X(OprndAtDC_NACS,        CheckDcOperandList,     NarrowInline, kDcDsNA)          \
    X(OprndAtDC_NWCS,        CheckDcOperandList,     WideInline,   kDcDsNW)          \
    X(OprndAtDC_NWPCS,       CheckDcOperandList,     WideBuffer,   kDcDsWP)          \
    X(SetWordKazuAtDC_NACS,  CountDcWords,           NarrowInline, kDcDsNA)          \
    X(SetWordKazuAtDC_NWCS,  CountDcWords,           WideInline,   kDcDsNW)          \
    X(OprndAtDS_APCS,        CheckDsOperand,         NarrowBuffer, kDcDsAP)          \
    X(OprndAtDS_NACS,        CheckDsOperand,         NarrowInline, kDcDsNA)          \
    X(OprndAtDS_NWCS,        CheckDsOperand,         WideInline,   kDcDsNW)          \
    X(OprndAtDS_NWPCS,       CheckDsOperand,         WideBuffer,   kDcDsWP)          \
    X(SetWordKazuAtDS_APCS,  CountDsWords,           NarrowBuffer, kDcDsAP)          \
    X(SetWordKazuAtDS_NACS,  CountDsWords,           NarrowInline, kDcDsNA)          \
    X(SetWordKazuAtDS_NWCS,  CountDsWords,           WideInline,   kDcDsNW)          \
    X(SetWordKazuAtDS_NWPCS, CountDsWords,           WideBuffer,   kDcDsWP)          \
    X(SetMryInAtDS_APCS,     SetDsMemoryWords,       NarrowBuffer, kDcDsAP)          \
    X(SetMryInAtDS_NACS,     SetDsMemoryWords,       NarrowInline, kDcDsNA)          \
    X(SetMryInAtDS_NWCS,     SetDsMemoryWords,       WideInline,   kDcDsNW)          \
    X(SetMryInAtDS_NWPCS,    SetDsMemoryWords,       WideBuffer,   kDcDsWP)          \
    X(SetMryInAtDC_APCS,     SetDcMemoryWords,       NarrowBuffer, kDcDsAP)          \
    X(SetMryInAtDC_NACS,     SetDcMemoryWords,       NarrowInline, kDcDsNA)

#define DC_DS_MEMBER(name, step, access, desc) \
    int name(std::int32_t index) { return directives::step<line_access::access>(line_access::Globals(), directives::desc, index); }
DC_DS_MEMBERS(DC_DS_MEMBER)
#undef DC_DS_MEMBER

// The wide DC words serve "NaW", "NWW" and "WP" and count on the checker
// they are given.
int SetMryInAtDC_NWCS(TCorrectScode& cs, std::int32_t prg)
{
    return directives::SetDcMemoryWords<line_access::WideInline>({*pBasicData, cs}, directives::kDcDsNW, prg);
}
