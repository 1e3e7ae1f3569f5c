/*
 * Holds the message texts of the address-constant check as constexpr Msg values. Each is built by
 * chained calls: the unqualified Ja and En texts are the model's, and calls with a pipeline set
 * override them for that set. The check names one Msg per finding and the pipeline picks its
 * variant. Placeholders such as {head}, {q1}, {line} and {2} are filled when the finding is said,
 * from the operand text and one number. The WP variants lead with {rec-head}{s1}, the record head
 * and subject, before the printed text. kAdrNoBuffer alone is a program error that counts on the
 * error counter and uses one text for both languages. kAdrInvalidChar alone has no unqualified
 * text and sets its variants by the narrow and wide sets.
 */
#pragma once
// The findings of the address-constant check, the five pipelines' texts side
// by side: the narrow model ("NA") first, then the variants of "AP", "NW"
// ("NaW"/"NWW") and "WP". Only "WP" files a record; its record lines are the
// printed lines, head included, and its subject is the quoted constant.
//
// Arguments: {1} the constant as written ({q1} quoted, {s1} the record's
// subject), {2} a number: a length, a count of digits or a position.
// A "\n" inside a text of the system is {br-joined}.

#include "model/message.h"

namespace constants::texts {

using findings::Counter;
using findings::Kind;
using findings::kSetAP;
using findings::kSetNA;
using findings::kSetNarrow;
using findings::kSetNW;
using findings::kSetWide;
using findings::kSetWP;
using findings::Msg;

// Name says this when a name holds a character other than A-Z or 0-9, and then runs the full-width
// word check. The name is still resolved. {2} is 0 here. The AP and WP English variants put {br}
// right after {line}, so their explanation begins on a new line; the model and NW texts keep it on
// the head line.
inline constexpr Msg kAdrNonAlnumName =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{prefix}{q1}{line}アドレス定数に英大文字と数字以外の文字がある。{br}")
        .En("{prefix}{q1}{line}An address constant should be written in uppercase alphanumeric letters. {br}"
            "A non alphanumeric character is found in the constant. {br}")
        .En(kSetAP,
            "{prefix}{q1}{line}{br}"
            "An address constant should be written in uppercase alphanumeric letters. {br}"
            "A non-alphanumeric character is found in the constant. {br}")
        .Ja(kSetNW, "{prefix}{q1}{line}アドレス定数の中に英大文字と数字以外の文字がある。{br}")
        .En(kSetNW,
            "{prefix}{q1}{line}An address constant should be written in capital alphanumeric letters. "
            "A non-alphanumeric character is found in the constant. {br}")
        .Ja(kSetWP, "{rec-head}{s1}{prefix}{q1}{line}アドレス定数の中に英大文字と数字以外の文字がある。{br}")
        .En(kSetWP,
            "{rec-head}{s1}{prefix}{q1}{line}{br}"
            "An address constant should be written in capital alphanumeric letters. {br}"
            "A non-alphanumeric character is found in the constant. {br}");

// Name says this for a lowercase letter in a name. kAdrBadStartLower carries the same finding for
// operands that start no form, so a wording change meant for both must be made in both. The WP
// Japanese variant uses a plain {br} between its two sentences, where the other texts use
// {br-joined}.
inline constexpr Msg kAdrLowerName =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{prefix}{q1}{line}アドレス定数の中に小文字がある。 {br-joined}CASL2 では小文字は使えない。{br}")
        .En("{prefix}{q1}{line}A lowercase letter is found in the address constant. {br-joined}"
            "A lowercase character is not allowed to use in CASL2. {br}")
        .Ja(kSetAP, "{prefix}{q1}{line}{br}アドレス定数の中に小文字がある。 {br-joined}CASL2 では小文字は使えない。{br}")
        .En(kSetAP,
            "{prefix}{q1}{line}A lowercase letter is found in the address constant. {br-joined}"
            "A lowercase letter is not allowed to be used in CASL2. {br}")
        .En(kSetNW,
            "{prefix}{q1}{line}A small letter is found in the address constant. {br-joined}"
            "A lowercase character is not allowed in casl2. {br}")
        .Ja(kSetWP, "{rec-head}{s1}{prefix}{q1}{line}アドレス定数の中に小文字がある。{br}CASL2 では小文字は使えない。{br}")
        .En(kSetWP,
            "{rec-head}{s1}{prefix}{q1}{line}{br}"
            "A lowercase letter is found in the address constant. {br}"
            "A lowercase letter is not allowed in casl2. {br}");

// {2} the length.
inline constexpr Msg kAdrNameTooLong =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}: {q1}: アドレス定数は８文字以内の制限がある。 {2} 文字ある。 {br}")
        .En("{head}{q1}: An address constant must be 1 to 8 characters in length. There are {2} characters in it. {br}")
        .Ja(kSetAP, "{head}: {q1}: {br}アドレス定数は８文字以内の制限がある。 {2} 文字ある。 {br}")
        .En(kSetAP,
            "{head}{q1}: {br}"
            "An address constant must be 1 to 8 characters in length. {br}"
            "It has {2} characters.{br}")
        .Ja(kSetWP, "{rec-head}{s1}{head}: {br}{q1}: {br}アドレス定数は８文字以内の制限がある。 {2} 文字ある。 {br}")
        .En(kSetWP,
            "{rec-head}{s1}{head}{br}"
            "{q1}: An address constant must be 1 to 8 characters in length. {br}"
            "There are {2} characters in it. {br}");

// A warning, not an error. Name says it when the address resolves to a program name and the opcode
// is neither CALL nor LAD, and the check still returns kAdrConstOk. No variant prints the
// constant: only {head} and, for WP, the record head and subject come before the sentences.
inline constexpr Msg kAdrExternalProgram =
    Msg(Kind::Warning)
        .Files(kSetWP)
        .Ja("{head}: アドレス定数として外部のプログラム名を用いている。{br-joined}暴走の可能性がある。{br-joined}"
            "これはあなたの意図ですか？{br}")
        .En("{head}The address constant is an external program name.{br-joined}"
            "The comet2 might be out of control. Is this your intention? {br}")
        .Ja(kSetAP,
            "{head}: {br}アドレス定数として外部のプログラム名を用いている。{br-joined}暴走の可能性がある。{br-joined}"
            "これはあなたの意図ですか？{br}")
        .En(kSetAP,
            "{head}{br}"
            "The address constant is an external program name. {br}"
            "The comet2 might be out of control. Is this your intention? {br}")
        .Ja(kSetNW,
            "{head}: アドレス定数として外部のプログラム名を用いている{br-joined}暴走の可能性がある。{br-joined}"
            "これはあなたの意図ですか？{br}")
        .Ja(kSetWP,
            "{rec-head}{s1}{head}: アドレス定数として外部のプログラム名を用いている。{br-joined}暴走の可能性がある。"
            "{br-joined} これはあなたの意図ですか？{br}")
        .En(kSetWP,
            "{rec-head}{s1}{head}The address constant is an external program name. {br}"
            "The comet2 might be out of control.{br-joined}Is this your intention? {br}");

// Said when ResolveAdrName finds neither a label nor a program name. The full-width space check
// follows, and the result is kAdrConstUndefined with no second word written. A register in the
// address place, such as GR2, ends here. Several variants print {q1} twice; both take the same
// first argument.
inline constexpr Msg kAdrUndefinedName =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}アドレス定数 {q1} と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。{br}")
        .En("{head}{q1}: Undefined address constant.  {br}"
            "No label or program name matches the address constant of {q1}. {br}")
        .En(kSetAP, "{head}{q1} : Undefined address constant. {br}")
        .En(kSetNW,
            "{head}{q1} {br}"
            "Undefined address constant.  {br}"
            "{q1} does not match any existing label or program name. {br}")
        .Ja(kSetWP,
            "{rec-head}{s1}{head}{br}"
            "アドレス定数 {q1} と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。{br}")
        .En(kSetWP,
            "{rec-head}{s1}{head}{q1} {br}"
            "Undefined address constant.  {br}"
            "Neither a label nor a program name it is. {br}");

// Said at most once per hex constant, however many digits are bad, because Hex ORs the test over
// every digit after '#'. It does not stop the check: the length findings and the stored value
// follow. {2} is 0 here.
inline constexpr Msg kAdrBadHexDigit =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}{q1}:  16進数字に0-9又はA-F以外の文字がある。 {br}")
        .En("{head}{q1} A hexadecimal number is written in 0-9 and A-F. {br}")
        .En(kSetAP, "{head}{q1} {br}A hexadecimal number is written in 0-9 and A-F. {br}")
        .Ja(kSetWP, "{rec-head}{s1}{head}{br}{q1}:  16進数字に0-9又はA-F以外の文字がある。 {br}")
        .En(kSetWP,
            "{rec-head}{s1}{head}{q1}{br}"
            "A hexadecimal number is written in 0-9 and A-F. {br}"
            "Hexadecimal notation uses 0 through 9 and A through F.{br}");

// For "#" alone, where m = 0. The result is kAdrConstHashAlone and no second word is written. Only
// the WP English variant prints the record head, subject, {head} and {q1}. The model and NW texts
// print only the sentence, and the WP Japanese text adds only the subject.
inline constexpr Msg kAdrHashAlone =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("# の右に記述がない。{br}")
        .En("Missing a hex value after '#'.{br}")
        .En(kSetNW, "No description is found at the right side of #. {br}")
        .Ja(kSetWP, "{s1}# の右に記述がない。{br}")
        .En(kSetWP, "{rec-head}{s1}{head}{q1} {br}Missing a value after '#'. {br}");

// Two parts, one error each; "WP" files both in one record. {2} the digits.
inline constexpr Msg kAdrHexTooLong =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}: {q1}:  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) {br}")
        .En("{head}{q1} A hexadecimal nmuber should be written in four digits. {br}(Spec. of CASL2: 2.3 (4)) {br}")
        .En(kSetAP, "{head}{q1} A hexadecimal nmuber should be written in four digits. {br}(CASL2 Spec: 2.3 (4)) {br}")
        .Ja(kSetWP, "{rec-head}{s1}{head}: {q1}: {br} １６ 進数は ４ 桁で記述する。(CASL2 の仕様2･3 (4)) {br}")
        .En(kSetWP,
            "{rec-head}{s1}{head}{q1} {br}"
            "A hexadecimal nmuber should be written as four digits. (Spec. of CASL2: 2.3 (4)) {br}");
// Said in the same Finding right after kAdrHexTooLong, both with {2} = m, for example 5 for
// "#12345". AP and WP share one English text through the set union kSetAP | kSetWP. After this
// Finding ends, Hex counts one more error and still stores the value.
inline constexpr Msg kAdrHexTooLongCount =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{2} 桁ある。{br}")
        .En("It is only {2} digits. {br}")
        .En(kSetAP | kSetWP, "It has {2} digits. {br}");

// Followed by kAdrHexDigitOne or kAdrHexDigitMany; {2} the digits.
inline constexpr Msg kAdrHexTooShort =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}: {q1}:  １６ 進数は ４ 桁で記述する。(CASL2 の仕様2･3 (4)) {br-joined}{2} 桁しかない。{br}")
        .En("{head}{q1} A hexadecimal number should be written in four digits. (Spec. of CASL2: 2.3  (4)) {br}"
            "It is only {2}")
        .Ja(kSetAP, "{head}: {q1}: {br} １６ 進数は ４ 桁で記述する。{br-joined}(CASL2 の 仕様2･3 (4)) {br}{2} 桁しかない。{br}")
        .En(kSetAP,
            "{head}{q1} {br}"
            "A hexadecimal number should be written as four digits. {br}"
            "(CASl2 Spec: 2.3 (4)) {br}"
            "It has {2}")
        .Ja(kSetNW, "{head}: {q1}:  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) {br-joined}{2} 桁しかない。{br}")
        .En(kSetNW,
            "{head}{q1} {br}"
            "A hexadecimal number should be written as four digits. {br}"
            "(Spec. of CASL2: 2.3 (4)) {br}"
            "It has only {2}")
        .Ja(kSetWP, "{rec-head}{s1}{head}: {br}{q1}:  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) {br}{2} 桁しかない。{br}")
        .En(kSetWP,
            "{rec-head}{s1}{head}{br}"
            "{q1}: {br-joined}A hexadecimal number should be written as four digits. {br-joined}"
            "(Spec. of CASL2: 2.3 (4)) {br}"
            "It has only {2}");
// Ends the English sentence that kAdrHexTooShort leaves open at its {2}. Hex picks this one when m
// is 1, so "#1" prints "It is only 1 digit." in the model's English. Only an English text is set.
inline constexpr Msg kAdrHexDigitOne = Msg(Kind::Error).Files(kSetWP).En(" digit. {br}");
// The plural ending, for m of 2 or 3. "#12" prints "It is only 2 digits." in the model's English
// and "It has only 2 digits." in NW's.
inline constexpr Msg kAdrHexDigitMany = Msg(Kind::Error).Files(kSetWP).En(" digits. {br}");

// UnsignedDecimal says this when a text starting with a digit holds any non-digit, for example
// "12A". The full-width space check for decimals follows. The result is kAdrConstBadUnsignedDec
// and no second word is written. Only WP has its own variants, which move the sentence below the
// head line.
inline constexpr Msg kAdrDecNonDigit =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}: {q1}: １０進数の中に数字以外の文字がある。{br}")
        .En("{head}{q1}: A non-numerical character is found in the decimal number. {br}")
        .Ja(kSetWP, "{rec-head}{s1}{head}: {q1}: {br}１０進数の中に数字以外の文字がある。{br}")
        .En(kSetWP, "{rec-head}{s1}{head}{q1}: {br}A non-numerical character is found in the decimal number. {br}");
// The same finding on a signed decimal: "WP" breaks its head line apart.
inline constexpr Msg kAdrSignedDecNonDigit =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}: {q1}: １０進数の中に数字以外の文字がある。{br}")
        .En("{head}{q1}: A non-numerical character is found in the decimal number. {br}")
        .Ja(kSetWP, "{rec-head}{s1}{head}: {br}{q1}: {br}１０進数の中に数字以外の文字がある。{br}")
        .En(kSetWP, "{rec-head}{s1}{head}{br}{q1}: {br}A non-numerical character is found in the decimal number. {br}");

// Notes print "注意： " / "Note : " and count in the third counter; the
// "WP" record is a memo (kind 500), filed by the check. Two Japanese texts
// serve both range notes: the model's unsigned one (also "AP"'s signed one)
// and "WP"'s.
inline constexpr findings::Markup kRangeNoteJa =
    "{head}: {br}"
    "十進数の記述が範囲外にある。{br}"
    "符号なし十進数の記述が 0 から 65535 までの範囲外にあるとき、{br-joined}"
    "その下位 16 ビットが格納される。 {br}"
    "符号付十進数の記述が -32768 から 32767 までの範囲外のとき、{br-joined}"
    "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。{br-joined}"
    "(CASL2 の仕様： １・２、 注の２)  {br}";
// Used for WP by both range findings, so one edit here changes both WP notes. Like the other WP
// texts it starts with the record head and subject; the model's kRangeNoteJa has neither.
inline constexpr findings::Markup kRangeNoteJaWP =
    "{rec-head}{s1}{head}{br}"
    "10 進数の記述が 0 から 65535 までの範囲外にある。{br}"
    "その下位 16 ビットが格納される。(仕様 １・２、 注の２)  {br}"
    "10 進数の記述が -32768 から 32767 のとき、{br}"
    "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納する。 {br}"
    "その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）  {br}";

// StoreDecimal says this through ReportNote for an unsigned decimal above 65535. For example,
// "65536" gives 65536 + 32768 = 98304, which is above 98303. It is a Note with {2} = 0. The value
// is stored all the same, and the result stays kAdrConstOk. No variant prints the constant, only
// the head and the range rules.
inline constexpr Msg kAdrUnsignedOutOfRange =
    Msg(Kind::Note)
        .Files(kSetWP)
        .Ja(kRangeNoteJa)
        .En("{head}{br}"
            "The decimal number is out of range.{br-joined}"
            "The valid range for an unsigned decimal number is 0 to 65535.{br-joined}"
            "The valid range for a signed decimal number is - 32768 to +32767.{br-joined}"
            "When a decimal number exceeds these ranges, {br-joined}"
            "its lower 16 bits are saved in memory.{br-joined}"
            "(CASL2 Spec. : 1.2, Note 2){br-joined}"
            "The 15th bit is the sign bit. {br-joined}"
            "(CASL2 Spec. : orvane){br}")
        .Ja(kSetAP,
            "{head}10 進数の記述が 0 から 65535 までの範囲外にある。{br-joined}"
            "その下位 16 ビットが格納される。(仕様 １・２、 注の２)  {br-joined}"
            "10 進数の記述が -32768 から 32767 のとき、"
            "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。 {br-joined}"
            "その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）  {br}")
        .En(kSetAP,
            "{head}The decimal number is out of range. {br-joined}"
            "A signed decimal number is between -32768 and +32767.{br}"
            "An unsigned decimal number is between 0 and 65535.{br-joined}"
            "When a decimal number exceeds the ranges, {br-joined}"
            "its lower 16 bits are loaded as binary data in memory.{br}"
            "(CASL2 Spec: 2.3 (4)) {br}"
            "The 15th bit is the sign bit. {br-joined}"
            "(Spec.of Orvane) {br}")
        .En(kSetNW,
            "{head}{br}"
            "The decimal number is out of range.{br-joined}"
            "The valid range for an unsigned decimal number is 0 to 65535.{br-joined}"
            "The valid range for a signed decimal number is -32768 to +32767.{br-joined}"
            "When a decimal number exceeds these ranges, its lower 16 bits are saved in memory.{br-joined}"
            "(CASL2 Spec. : 1.2, Note 2){br-joined}"
            "The 15th bit is the sign bit. (CASL2 Spec. : orvane){br}")
        .Ja(kSetWP, kRangeNoteJaWP)
        .En(kSetWP,
            "{rec-head}{s1}{head}{br}"
            "The decimal number is out of range. {br}"
            "The valid range for an unsigned decimal number is from 0 to 65535.{br-joined}"
            "The valid range for an signed decimal number is -32768 to +32767.{br}"
            "When a decimal number exceeds this range, its lower 16 bits are {br}"
            "saved in memory. {br-joined}(CASL2 Spec: 2.3 (4)) {br}"
            "The 15th bit is the sign bit. (CASL2 Spec: orvane) {br}");

// StoreDecimal says this for a signed decimal outside the tested range, for example "-32769" or
// "+70000". Like the unsigned note, it is filed through ReportNote as a memo and changes neither
// the stored value nor the result. No variant prints the constant.
inline constexpr Msg kAdrSignedOutOfRange =
    Msg(Kind::Note)
        .Files(kSetWP)
        .Ja("{head}: 10 進数の記述が 0 から 65535 までの範囲外にある。{br-joined}"
            "その下位 16 ビットが格納される。(仕様 １・２、 注の２)  {br}"
            "10 進数の記述が -32768 から 32767 のとき、{br-joined}"
            "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。{br-joined}"
            "その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）{br}")
        .En("{head}The decimal number is out of range. {br-joined}"
            "The range of a decimal number is between -32768 and +32767. {br-joined}"
            "When a decimal number exceeds the range, {br-joined}its lower 16-bits is "
            "saved in memory. (CASL2 Spec: 1.2, Note 2) {br-joined}"
            "The 15th bit is the sign bit. (CASL2 Spec: orvane) {br}")
        // "AP" prints the model's Japanese text of the unsigned finding.
        .Ja(kSetAP, kRangeNoteJa)
        .En(kSetAP,
            "{head}{br}"
            "The decimal number is out of range.{br-joined}"
            "The valid range for an unsigned decimal number is 0 to 65535.{br-joined}"
            "The valid range for a signed decimal number is -32768 to +32767.{br-joined}"
            "When a decimal number exceeds these ranges, its lower 16 bits are saved in memory.{br-joined}"
            "(CASL2 Spec: 1.2, Note 2){br-joined}"
            "The 15th bit is the sign bit. (CASL2 Spec. : orvane){br}")
        .En(kSetNW,
            "{head}The decimal number is out of range. {br-joined}"
            "The range of a decimal number is between zero and 65535. {br-joined}"
            "When a decimal number exceeds the range, its lower 16-bits is {br-joined}"
            "saved in memory. (Spec. of 1.2, note 2) {br-joined}"
            "A decimal number between -32768 and +32767 {br-joined}"
            "is saved in memory as binary data in 16 bits. {br-joined}"
            "The 15th bit is the sign bit. (Spec. of Orvane) {br}")
        // "WP" prints its own Japanese text of the unsigned finding.
        .Ja(kSetWP, kRangeNoteJaWP)
        .En(kSetWP,
            "{rec-head}{s1}{head}{br}"
            "The decimal number is out of range. {br}"
            "The range of a decimal number is from zerp to 65535.{br}"
            "When a decimal number exceeds the range, its lower 16-bits is{br}"
            " saved in memory. (Spec.of CASL2 2.3 (4)) {br}"
            "When a decimal number is between -32768 and 32767 {br}"
            "it is saved in memory as binary data in 16 bits. {br}"
            "The 15th bit is the sign bit. (Spec. of Orvane) {br}");

// The lowercase finding of the bad-start path.
inline constexpr Msg kAdrBadStartLower =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{prefix}{q1}{line}アドレス定数の中に小文字がある。 {br-joined}CASL2 では小文字は使えない。{br}")
        .En("{prefix}{q1}{line}A lowercase letter is found in the address constant. {br-joined}"
            "A lowercase letter is not allowed to be used in CASL2. {br}")
        .En(kSetAP,
            "{prefix}{q1}{line}A lower case letter is found in the address constant. {br-joined}"
            "A lowercase letter is not allowed to be used in CASL2. {br}")
        .En(kSetNW,
            "{prefix}{q1}{line}A small letter is found in the address constant. {br-joined}"
            "A lowercase character is not allowed to be used in CASL2. {br}")
        .Ja(kSetWP, "{rec-head}{s1}{prefix}{q1}{line}{br}アドレス定数の中に小文字がある。 {br}CASL2 では小文字は使えない。{br}")
        .En(kSetWP,
            "{rec-head}{s1}{prefix}{q1}{line}{br}"
            "A lowercase letter is found in the address constant. {br}"
            "A lowercase letter is not allowed to be used in CASL2. {br}");

// The bad-character report; {2} the 1-based position. The narrow form has
// no head; the wide form files a record in both wide pipelines.
inline constexpr Msg kAdrInvalidChar =
    Msg(Kind::Error)
        .Ja(kSetNarrow, "{2}文字目にアドレス定数で使えない文字がある。{br}")
        .En(kSetNarrow, "An invalid character is found in the address constant of {q1}.{br}")
        .Ja(kSetWide, "{rec-head}{s1}{head}{q1}{br}{2}　文字目にアドレス定数で使えない文字がある。{br}")
        .En(kSetWide, "{rec-head}{s1}{head}{q1}{br}An invalid character is found in the address constant of {q1}.{br}");

// A line of the buffer storages without the buffer the check reads.
inline constexpr Msg kAdrNoBuffer =
    Msg(Kind::PrgError)
        .Counts(Counter::Error)
        .Files(kSetWP)
        .Both("{rec-head}Prg. Error: line {n2}: The address constant has no operand buffer to read.{br}");

}  // namespace constants::texts
