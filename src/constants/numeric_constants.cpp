#include "constants/numeric_constants.h"

#include "model/correct_scode.h"

namespace constants {

template <class C>
int CheckHexConst(TCorrectScode&, const findings::Pipeline&, std::basic_string_view<C>, std::int32_t, std::int32_t)
{
    return kHexOk;
}

template <class C>
std::int32_t HexConstValue(TCorrectScode&, const findings::Pipeline&, std::basic_string_view<C>, std::int32_t,
                           std::int32_t)
{
    return 0;
}

template <class C>
int CheckDecConst(TCorrectScode&, const findings::Pipeline&, std::basic_string_view<C>, std::int32_t, std::int32_t)
{
    return 0;
}

template <class C>
std::int32_t DecConstValue(TCorrectScode&, const findings::Pipeline&, std::basic_string_view<C>, std::int32_t,
                           std::int32_t)
{
    return 0;
}

#define CONSTANTS_NUMERIC_FORMS(C)                                                                                 \
    template int CheckHexConst<C>(TCorrectScode&, const findings::Pipeline&, std::basic_string_view<C>,          \
                                  std::int32_t, std::int32_t);                                                     \
    template std::int32_t HexConstValue<C>(TCorrectScode&, const findings::Pipeline&, std::basic_string_view<C>, \
                                           std::int32_t, std::int32_t);                                            \
    template int CheckDecConst<C>(TCorrectScode&, const findings::Pipeline&, std::basic_string_view<C>,          \
                                  std::int32_t, std::int32_t);                                                     \
    template std::int32_t DecConstValue<C>(TCorrectScode&, const findings::Pipeline&, std::basic_string_view<C>, \
                                           std::int32_t, std::int32_t);
CONSTANTS_NUMERIC_FORMS(char)
CONSTANTS_NUMERIC_FORMS(char16_t)
#undef CONSTANTS_NUMERIC_FORMS

}  // namespace constants

// The narrow form prints as the narrow pipelines do, the wide form as the
// wide ones; both sets share their texts.
#define NUMERIC_MEMBER(name, result, fn, Char, pipe)                                    \
    result name(std::basic_string_view<Char> text, std::int32_t line, std::int32_t k) \
    {                                                                                   \
        return constants::fn<Char>(*pCorrectScode, pipe, text, line, k);                \
    }
NUMERIC_MEMBER(CkHexConstGA, int, CheckHexConst, char, findings::kNA)
NUMERIC_MEMBER(CkHexConstG, int, CheckHexConst, char16_t, findings::kWP)
NUMERIC_MEMBER(HexStrToIntGA, std::int32_t, HexConstValue, char, findings::kNA)
NUMERIC_MEMBER(HexStrToIntG, std::int32_t, HexConstValue, char16_t, findings::kWP)
NUMERIC_MEMBER(CkDecConstGA, int, CheckDecConst, char, findings::kNA)
NUMERIC_MEMBER(CkDecConstG, int, CheckDecConst, char16_t, findings::kWP)
NUMERIC_MEMBER(DecStrToIntGA, std::int32_t, DecConstValue, char, findings::kNA)
NUMERIC_MEMBER(DecStrToIntG, std::int32_t, DecConstValue, char16_t, findings::kWP)
#undef NUMERIC_MEMBER
