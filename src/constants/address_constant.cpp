#include "constants/address_constant.h"

#include "model/global_objects.h"

namespace constants {

const AdrConstDesc kAdrConstNA{
    .pipe = findings::kNA,
    .self_tag = "CkAdrConst20NA",
    .tags_second_word = true,
    .bad_start_counts_always = true,
};
const AdrConstDesc kAdrConstAP{
    .pipe = findings::kAP,
    .self_tag = "CkAdrConst20AP",
    .tags_second_word = true,
    .bad_start_counts_always = true,
};
const AdrConstDesc kAdrConstNW{
    .pipe = findings::kNW,
    .self_tag = "CkAdrConst20NW",
    .tags_second_word = false,
    .bad_start_counts_always = true,
};
const AdrConstDesc kAdrConstWP{
    .pipe = findings::kWP,
    .self_tag = "CkAdrConst20NWP",
    .tags_second_word = false,
    .bad_start_counts_always = false,
};

template <class A>
int CheckAdrConst(const line_access::Ctx&, const AdrConstDesc&, std::int32_t, std::int32_t)
{
    return kAdrConstOk;
}

template <class C>
int ReportNonAdrConstMozi(TCorrectScode&, const findings::Pipeline&, std::basic_string_view<C>, std::int32_t,
                          std::int32_t&)
{
    return 0;
}

template int ReportNonAdrConstMozi<char>(TCorrectScode&, const findings::Pipeline&, std::string_view, std::int32_t,
                                         std::int32_t&);
template int ReportNonAdrConstMozi<char16_t>(TCorrectScode&, const findings::Pipeline&, std::u16string_view,
                                             std::int32_t, std::int32_t&);

}  // namespace constants

#define ADR_CONST_MEMBER(name, access, desc)                                                     \
    template int constants::CheckAdrConst<line_access::access>(const line_access::Ctx&,          \
                                                               const constants::AdrConstDesc&,   \
                                                               std::int32_t, std::int32_t);      \
    int name(std::int32_t i, std::int32_t k)                                                     \
    {                                                                                            \
        return constants::CheckAdrConst<line_access::access>({*pBasicData, *pCorrectScode}, desc, i, k); \
    }
ADR_CONST_MEMBER(CkAdrConst20NA, NarrowInline, constants::kAdrConstNA)
ADR_CONST_MEMBER(CkAdrConst20AP, NarrowBuffer, constants::kAdrConstAP)
ADR_CONST_MEMBER(CkAdrConst20NW, WideInline, constants::kAdrConstNW)
ADR_CONST_MEMBER(CkAdrConst20NWP, WideBuffer, constants::kAdrConstWP)
#undef ADR_CONST_MEMBER

int DetNonAdrConstMoziPosAW(std::string_view text, std::int32_t& pos)
{
    return constants::ReportNonAdrConstMozi<char>(*pCorrectScode, findings::kNA, text, -1, pos);
}

int DetNonAdrConstMoziPosAW(std::u16string_view text, std::int32_t i, std::int32_t& pos)
{
    return constants::ReportNonAdrConstMozi<char16_t>(*pCorrectScode, findings::kWP, text, i, pos);
}
