// Texts of the runners. They are the program's own wording, typos included:
// users and teaching material quote them.

#include "machine/run_texts.h"

#include "driver/TimeVcl/time_vcl.h"
#include "machine/hex_text.h"
#include "machine/run_links.h"
#include "platform/console_sink.h"

namespace machine {
namespace {

// Every text here goes to the narrow console sink; the only exception is the wide run time in
// PrintRunTime, which goes to the wide sink.
platform::ConsoleSink& Out() { return platform::OutA(); }
constexpr auto endl = platform::endl;

}  // namespace

// Flushes so the notice is on the console before control goes back to the caller.
void PrintRunStart(bool english) {
    if (english) {
        Out() << "The comet2 starts running, please wait for a moment ...,\n";
    } else {
        Out() << "\n演算実行 開始、しばらくお待ちください。\n" << "COMET2 実行中 ";
    }
    Out().Flush();
}

// The English form leaves its line open after "in ", while the Japanese form closes its line.
void PrintEndLines(bool english) {
    if (english) {
        Out() << "and it has come to an end of the program\n" << "in ";
    } else {
        Out() << "--> 終了\n";
    }
}

// The time text comes from the timer's "RunTime" stamp, in wide or narrow form to match the sink.
// Both branches flush only the narrow sink, even when the text went to the wide one.
void PrintRunTime(bool english, bool wide) {
    if (wide) {
        platform::OutW() << RunTimer().DetTimeDiff_GeneralW_TimeVcl("RunTime") << (english ? u". " : u" 実行時間 ");
    } else {
        Out() << RunTimer().DetTimeDiff_GeneralA_TimeVcl("RunTime") << (english ? ". " : " 実行時間 ");
    }
    Out().Flush();
}

// In the wide family the sentences are broken by endl, and the English text also ends with one.
// The narrow and character-table families print one unbroken block. The word appears as four hex
// digits, and PR appears in hex and in decimal. Returning after the wide branch keeps the other
// families' text from following it.
void PrintRegisterStop(RunFamily family, bool english, int word, int pr) {
    if (family == RunFamily::kWide) {
        if (english) {
            Out() << "Runtime Error: The comet2 is terminated! " << endl
                  << "The binary code has been rewriten " << "while the comet2 is running. " << endl
                  << "The machine code has specifyed " << "such a non-general register as GR8, GR9. " << endl
                  << "The comet2 has been terminated " << "because an opcode of #" << Word4(word)
                  << " is going to be executed. " << endl
                  << "Program Register(PR)=#" << Hex4(pr) << "= " << pr << "(Address in Decimal Number).  " << endl;
        } else {
            Out() << "実行時エラー：実行途中停止" << endl
                  << "機械語命令が GR0-GR7 以外のレジスターを指定している。 "
                  << "あるいは、機械語命令が実行中に変更された。 " << "命令コード #" << Word4(word)
                  << " を実行しようとしたのでCOMET2を停止させました。 " << "Program Register(PR)=#" << Hex4(pr)
                  << "= " << pr << " （十進数）番地  ";
        }
        return;
    }
    if (english) {
        Out() << "The comet2 is terminated! " << "There is a machine code instruction to specify "
              << "a non-exisitinggeneral register excluding GR0-GR7. " << " Or the instruction has been rewriten so "
              << "during the execution of the comet2. " << "The comet2 has been terminated "
              << "because an opcode of #" << Word4(word) << " is going to be executed. "
              << "Program Register(PR)=#" << Hex4(pr) << "= " << pr << "(Address in Decimal Number).  ";
    } else {
        Out() << "中止" << endl
              << "機械語命令が GR0-GR7 以外のレジスターを指定しているかのように読み取れる。 "
              << "あるいは、機械語命令がそのように変化している。 " << "命令コード #" << Word4(word)
              << " を実行しようとしたので実行が中断された。 " << "Program Register(PR)=#" << Hex4(pr) << "= " << pr
              << " （十進数）番地  ";
    }
}

// The limit is printed as passed in, so the text names the calling runner's own bound, such as
// 65000 or 3500. PR is printed in hex and in decimal.
void PrintProgramRegisterStop(RunFamily family, bool english, int pr, int limit) {
    if (family == RunFamily::kWide) {
        if (english) {
            Out() << "Runtime Error: The comet2 is terminated！\n"
                  << "Because the Program Register(PR) has exceeded the maximum memory address " << "of " << limit
                  << ". " << "Your program cannnot access any address over there. "
                  << "It might haved executed a lot of opcodes in vain " << "in the higher address area. "
                  << "The comet2 has 65536 words in memory in truth. " << "But this simulator has only " << limit
                  << " memories for the sake of simplicity. " << "PR = #" << Hex4(pr) << " = " << pr << "(dec) "
                  << endl;
        } else {
            Out() << "実行時エラー：実行途中停止！\n" << "プログラムレジスター(PR)が この COMET2 シミレーター の "
                  << "最大メモリー " << limit << " 番地を超えました。 "
                  << "さらに、最大アドレスを超えてメモリにアクセスしようとしたので" << "実行を中止しました。  "
                  << "本来の COMET2 では もちろん "
                  << "PR = 65535 までアクセス可能ですが、Orvane では制限を設けています。"
                  << "プログラムを工夫修正してご利用ください。 " << "PR = #" << Hex4(pr) << " = " << pr
                  << "（十進数）番地 Run. " << "おそらく、プログラムの定義域を飛び出して、メモリ後半にある "
                  << "NOP=#0000 の連続部分が実行されたものと考えられます。";
        }
        return;
    }
    // The character-table and narrow texts differ only in the order of the English sentences, the
    // spacing in Japanese and the ending of the English line ("(dec). " against "(dec) ").
    const bool nh = family == RunFamily::kCharTable;
    if (english) {
        Out() << "--> The comet2 is terminated！\n"
              << "Because the Program Register(PR) has exceeded the maximum memory address " << "of " << limit << ". ";
        if (nh) {
            Out() << "It might haved executed a lot of opcodes in vain " << "in the higher address parts. "
                  << "Your program cannnot access any address over there. "
                  << "The comet2 has 65536 words in memory in truth, ";
        } else {
            Out() << "Your program cannnot access any address over there. "
                  << "It might haved executed a lot of opcodes in vain " << "in the higher address parts. "
                  << "The comet2 has 65536 words in memory in truth. ";
        }
        Out() << "But this simulator has only " << limit << " memories " << "for the sake of simplicity. " << "PR = #"
              << Hex4(pr) << " = " << pr << (nh ? "(dec). " : "(dec) ");
    } else {
        Out() << "--> 中止！\n" << "プログラムレジスター(PR)が この COMET2 シミレーター の " << "最大メモリー "
              << limit << " 番地を超えました。 " << "そして、最大メモリーを超えてアクセスしようとしたので";
        if (nh) {
            Out() << "実行を中止しました。本来の COMET2 では もちろん ";
        } else {
            Out() << "実行を中止しました。  " << "本来の COMET2 では もちろん ";
        }
        Out() << "PR = 65535 までアクセス可能ですが、Orvane では。" << "プログラムを工夫修正してご利用ください。 "
              << "PR = #" << Hex4(pr) << " = " << pr << "（十進数）番地 Run. "
              << "おそらく、プログラムの定義域を飛び出して、メモリ後半にある "
              << "NOP=#0000 の連続部分が実行されたものと考えられます。";
    }
}

// Reads the instruction's two words at a and a+1, then the word at the address held in its second
// word. This needs a+1 and that address to index memory.
void PrintMemoryLimitStop(RunFamily family, bool english, const int* memory, int a) {
    const int m0 = memory[a];
    const int m1 = memory[a + 1];
    // This is the raw address field, without the index register. For an indexed instruction, the
    // last line therefore shows the word at adr and not at the effective address. For example, a
    // second word held as 70000 gives 70000 & 0xFFFF = 4464.
    const int adr = m1 & 0xFFFF;
    const int at_adr = memory[adr] & 0xFFFF;
    switch (family) {
    case RunFamily::kWide:
        if (english) {
            Out() << "\nRuntime Error: --> OS: Forced Termination of the comet2.  "
                  << "The virtual OS has detected that the comet2 " << "is going to access a memory beyond tMaxMemory. "
                  << endl;
        } else {
            Out() << "\n実行時エラー：途中中止：  tMaxMemory を超えてロードしようとしたので" << "実行を中止しました。 "
                  << endl;
        }
        break;
    case RunFamily::kNarrow:
    case RunFamily::kCharTable: {
        // The narrow family names tMaxMemory, and the character-table family names MaxMemory.
        const char* name = family == RunFamily::kNarrow ? "tMaxMemory" : "MaxMemory";
        if (english) {
            Out() << "--> OS: Termination of the comet2.  " << "The virtual OS has detected that the comet2 "
                  << "is going to access a memory beyond " << name << ". " << endl;
        } else {
            Out() << "-> 中止。  " << name << " を超えてロードしようとしたので" << "実行を中止しました。 " << endl;
        }
        break;
    }
    }
    // After each family's lead line, all families print the same listing of the instruction's two
    // words, then the word at adr.
    if (english) {
        Out() << "PR=" << a << " (address), " << "Memory[" << a << "]=#" << Word4(m0) << "=" << m0 << "(dec) and "
              << endl
              << "PR=" << a + 1 << " (address), " << "Memory[" << a + 1 << "]=#" << Word4(m1) << "=" << m1
              << "(dec) " << endl;
    } else {
        Out() << "PR=" << a << " 番地の " << "Memory[" << a << "]=#" << Word4(m0) << "=" << m0 << "(dec) " << "と "
              << endl
              << "PR=" << a + 1 << " 番地の " << "Memory[" << a + 1 << "]=#" << Word4(m1) << "=" << m1
              << "(dec)\n" << " を実行により発生。 " << endl;
    }
    Out() << "Memory[" << adr << "]=#" << Word4(at_adr) << "=" << at_adr << "(dec). " << endl;
}

// Only the wide family reads english. The narrow and character-table families print their English
// text in both languages, and the character-table text ends without a newline.
void PrintNopStop(RunFamily family, bool english, int word, int pr) {
    switch (family) {
    case RunFamily::kWide:
        if (english) {
            Out() << "\nRuntime Error: Forced Termination of comet2 by OS:" << endl;
        } else {
            Out() << "\n実行時エラー：COMET2 を強制終了させました。" << endl << "ソースコードを見直してください。" << endl;
        }
        Out() << "An unknown error has happened while comet2 is running. " << "The comet2 is going to " << "execute #"
              << Word4(word) << " at an address of " << pr << " (Dec). "
              << "It is strange. Because NOP machine code is not #" << Word4(word)
              << " but #0000. Please check your source code carefully, " << "you will find out this main cause in it.\n"
              << endl;
        break;
    case RunFamily::kNarrow:
        Out() << "An unknown error has happened in Tcomet2::Run(). " << "NOP should be #0000. But this NOP is " << "#"
              << Word4(word) << " at an address of " << pr << " in the comet2.  8DFA436D" << endl;
        break;
    case RunFamily::kCharTable:
        Out() << "An unknown error has happened in Tcomet2::Run(). " << "Because NOP should be #0000, "
              << "but this NOP is " << "#" << Word4(word) << " at the address of " << pr
              << " in the memory of comet2.  8DFA436D";
        break;
    }
}

// Only the lead differs by family: the wide family adds a "Runtime Error" opening in English, or a
// line of its own in Japanese. PR is printed with Hex, unlike Hex4 in the other stop texts. The
// flush at the end covers every branch.
void PrintUnregisteredStop(RunFamily family, bool english, int word, int pr) {
    const bool wide = family == RunFamily::kWide;
    if (english) {
        if (wide) Out() << "\nRuntime Error: " << "The comet2 has been terminated by OS.  ";
        else Out() << "The comet2 has been terminated.  ";
        Out() << "Because a non-registered machine code of " << "#" << Word4(word) << " is going to be executed.  "
              << "Program Register(pr)=#" << Hex(pr) << "=dec" << pr << " " << endl
              << "An unknown error has happened in Tcomet2::Run(). ";
    } else {
        if (wide) Out() << "\n実行時エラー： comet2 を強制終了させました。" << endl;
        Out() << "登録されていない命令コード " << "#" << Word4(word) << " を実行しようとしたので実行を中止しました。"
              << endl
              << "Program Register(pr)=#" << Hex(pr) << "=dec" << pr << endl
              << " An unknown error has happened in Tcomet2::Run(). ";
    }
    Out().Flush();
}

// The English text describes the stack range in fixed words and gives a in hex only. The Japanese
// text prints kStackLimit as the stack's size and gives a in hex and in decimal.
void PrintStackAreaStop(bool english, int a) {
    if (english) {
        Out() << "The virtual OS has terminated the comet2. " << "Because the comet2 was going to save a data "
              << "into an inappropriate memory area " << "beyond the so-called stack area. "
              << "It has happened when an opcode at address " << "of #" << Hex(a) << " is executed. "
              << "The stack area is allocated between " << "#FFFF and (#FFFF(hex)-500(dec)) in memory. ";
    } else {
        Out() << "スタックエリア（このシミレイターでは " << Tcomet2::kStackLimit << " 個）をこえて"
              << "スタックしようとしたので実行を中止しました。" << "#" << Hex(a) << "=Dec" << a
              << "番地の実行で発生。";
    }
}

// One text for every language, with no newline at its end.
void PrintStackPointerStop(int sp) {
    Out() << "SP=#" << Hex4(sp) << " " << "An unknown error has happened " << "in Tcomet2::ret581(), ret681. ";
}

// The leading newline starts the notice on a line of its own after whatever the run printed last.
void PrintInterruptNotice(bool english) {
    if (english) {
        Out() << "\nCtrl+C: the run of the comet2 has been stopped. " << endl;
    } else {
        Out() << "\nCtrl+C により COMET2 の実行を中止しました。 " << endl;
    }
}

}  // namespace machine
