#pragma once
// The texts of the address-first instructions (JMI, JNZ, JZE, JUMP, JPL,
// JOV, PUSH, CALL, SVC) with those of every pipeline: the names each
// instruction gives the first-operand check, the SVC warning and the
// notices of a line left without its two words.

#include "instructions/instruction_texts_common.h"

namespace instructions::texts {

// The instructions' names in both languages, which the missing-address
// explanation prints.
inline constexpr Phrase kJmiName = Phrase("負分岐命令", "Jump on MinusJMI").En(kSetWide, "Jump on Minus JMI");
inline constexpr Phrase kJnzName{"非ゼロ分岐命令", "Jump on Non Zero"};
inline constexpr Phrase kJzeName{"ゼロ分岐命令", "Jump on Zero"};
inline constexpr Phrase kJumpName{"無条件分岐命令", "Unconditional Jump"};
inline constexpr Phrase kJplName{"正分岐命令", "Jump on PLus"};
inline constexpr Phrase kJovName{"オーバフロー分岐命令", "Jump on OverFlow"};
inline constexpr Phrase kPushName{"プッシュ", "PUSH"};
inline constexpr Phrase kCallName{"コール", "CALL subroutine"};
inline constexpr Phrase kSvcName{"スーパバイザコール命令", "SuperVisor Call"};

// Every SVC line: SVC should not be written in a program. Only the wide
// English text ends its line.
inline constexpr Msg kSvcInSource =
    Msg(Kind::Warning)
        .Files(kNoRecords)
        .Ja("{head} ソースコードに直接 SVC 命令を記述しないでください。"
            "SVC 1 の場合、COMET2 は暴走します。 （将来のバージョンで修正します。）"
            "マクロ命令 IN, OUT の中で使われる SVC1, SVC2 については問題はおこりません。"
            "COMET2 の仕様に現在のところ SVC の具体的な記述がなく動作は定まっていません。")
        .En(kSetNH,
            "{head}Do not write SVC 1 in the source code, " "or the comet2 will run out of control. "
            "SVC 1 expanded in Macro IN and OUT instructions does not " "cause this problem. "
            "There is not any fine definition about SVC " "in the casl2 specification at present. ")
        .En(kSetAP | kSetNA,
            "{head}Do not write SVC 1 in the source code, " "or the comet2 will run out of control. "
            "SVC 1 expanded in Macro IN and OUT instructions does not " "cause this problem. "
            "There is not any exact definition about SVC " "in the casl2 specification at present. ")
        .En(kSetNW,
            "{head}{br}Do not write SVC 1 in the source code, {br}or the comet2 will run out of control. {br}"
            "SVC 1 expanded by Macro IN and OUT does not " "cause this problem. "
            "A fine definition about SVC does not exist " "in the Spec. of CASL2 at present. {br}")
        .En(kSetWP,
            "{head}Do not write SVC 1 in the source code, " "or the comet2 will run out of control. "
            "SVC 1 in Macro IN and OUT does not " "cause this problem. "
            "There does not exist any exact definition about SVC " "in the Spec. of CASL2 at present. ");

// The address check left the line without its two words (in practice only
// in the char table, whose lines start with no word count). No prefix, no
// count; only PUSH's ends its line.
inline constexpr Msg kWordsMissingJump =
    Msg(Kind::PrgError).Files(kNoRecords).Both("some error about word_kazu[i]; !");
inline constexpr Msg kWordsMissingJze =
    Msg(Kind::PrgError).Files(kNoRecords).Both("some error about word_kazu[i]; in jze1(i).");
inline constexpr Msg kWordsMissingPush =
    Msg(Kind::PrgError).Files(kNoRecords).Both("Some error about word_kazu[i]; !{br}");
inline constexpr Msg kWordsMissingCall =
    Msg(Kind::PrgError).Files(kNoRecords).Both("some error about word_kazu[i]. ");

}  // namespace instructions::texts
