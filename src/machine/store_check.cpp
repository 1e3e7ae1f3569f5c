// The store checks of an indexed ST: a warning once per run when the store
// leaves the reserved area, and the end of the run when it would pass the
// memory limit. During the check PR points at the ST's second word.

#include <cstdint>
#include <limits>
#include <string>

#include "machine/comet2.h"
#include "machine/hex_text.h"
#include "machine/run_links.h"
#include "model/text_utils_numbers.h"
#include "platform/console_sink.h"

namespace {

// Execution counts are 64-bit; those beyond an int get their "th" here.
std::string Ordinal(std::int64_t n) {
    // Counts above the int32 range skip OrdinalStrA and get plain digits plus "th", so 3000000000
    // gives "3000000000th"; smaller counts are narrowed safely.
    if (n > std::numeric_limits<std::int32_t>::max()) return std::to_string(n) + "th";
    return OrdinalStrA(static_cast<std::int32_t>(n));
}

}  // namespace

// Indexed-ST check for the wide runner. Below kLimitWide a store under the reserved size returns 0
// silently, and one at or past it prints a warning and still returns 0 so the run goes on. At or
// above kLimitWide it prints the termination text and returns kStoreStop. For example, with r =
// 100, ea = 50 is silent, ea = 150 warns, and ea = kLimitWide stops.
int Tcomet2::st511NW(int ea) {
    using machine::Hex;
    using machine::Hex4;
    using machine::Word4;
    auto& out = platform::OutA();
    const auto endl = platform::endl;
    // PR already points at the ST's second word, so the instruction word itself, which is the one
    // reported, is at PR - 1.
    const int a = PR - 1;
    const int w = Memory[a];
    // The limit test comes first. Only stores that stay inside memory are compared with the
    // reserved size, and only those can merely warn.
    if (ea < kLimitWide) {
        const int r = machine::ReservedMrySize();
        if (ea < r) return 0;
        if (English()) {
            out << endl << "Warning: Out of Range" << endl << "Your reserved memory is " << r << " words in size. "
                << endl << "A data has stored in an address of " << ea << "(Dec)." << endl
                << "The address is out of the reserved area." << endl << "Is this your intention?  "
                << "It has occured when a machine code of \n" << "(Address, Machine Code)=(#" << Hex4(a) << ", #"
                << Word4(w) << ")\n" << "is done at the " << Ordinal(RunKazu[a]) << " execution. " << endl;
        } else {
            // The Japanese text names the last reserved address, so it prints r - 1 (99 for r =
            // 100), while the English text gives the size r.
            out << endl << endl << " 警告： 確保した（comet2の）メモリ領域以外への書き込み！\n"
                << "あなたのプログラムが確保したメモリ領域は " << r - 1 << " （10進数）番地までです。\n"
                << "これを超えて " << ea << " （10進数）番地にデータがストア（ST）されました。\n"
                << "これはあなたが意図したものですか。" << endl << "(Address, Machine Code）=（#" << Hex4(a) << ", #"
                << Word4(w) << "）を\n" << static_cast<long long>(RunKazu[a]) << "回目に" << "実行した時に発生しました。 "
                << endl;
        }
        return 0;
    }
    // From here ea is at or above kLimitWide; the store must not happen, so only the stop text is
    // printed.
    if (English()) {
        out << "Terminated!" << endl << "The COMET2 has 65536 words in memory. " << endl << "When an opcode at " << "#"
            << Hex4(a) << " was executed, " << "a virtual OS in orvane has detected the comet2 was "
            << "going to store a data beyond the maximam address " << "of " << kLimitWide << ". "
            << "So the OS has terminated the comet2; " << " otherwise the comet2 would get out of control. " << endl;
    } else {
        out << "実行時エラー：　中止" << endl << "#" << Hex(a) << " = " << a << " （10進数）番地の命令の実行時 "
            << kLimitWide << " 番地を超えてデータを" << "ストア（ＳＴ）しようとしました。"
            << "これは危険なので暴走をしないように実行を停止させました。" << endl;
    }
    // A nonzero result tells the runner to end the run; 0 from the branches above lets the ST
    // finish.
    return kStoreStop;
}

// The same check for the "NH" runner. The warning bound is maxAdr, the end of the loaded words,
// rather than the reserved size, and the hard limit is kLimitNH.
int Tcomet2::st511(int ea) {
    using machine::Hex;
    using machine::Hex4;
    auto& out = platform::OutA();
    const auto endl = platform::endl;
    const int a = PR - 1;
    // The word is masked to 16 bits because it is printed with Hex, which has no fixed width,
    // unlike Hex4 in st511NW.
    const int w = Memory[a] & 0xFFFF;
    if (ea < kLimitNH) {
        // A store at or past the loaded words; maxAdr stays the end of them.
        if (ea < maxAdr) return 0;
        // Reached only when maxAdr <= ea < kLimitNH; for example, with maxAdr = 200, ea = 199
        // returns 0 above and ea = 200 warns here.
        if (English()) {
            out << "WARNING: Your reserved memory size is " << maxAdr << " words. " << "A data has stored "
                << "beyond the reserved area. " << "The address is " << ea << "(dec) in memory. "
                << "Is this your intention? " << "It has occured when a machine code of " << "#" << Hex(w)
                << " at the address of #" << Hex4(a) << "is executed. " << endl;
        } else {
            out << " 警告： あなたが作成したプログラムが確保したメモリ領域は " << maxAdr << " （10進数）番地までです。 "
                << "これを超えて " << ea << " （10進数）番地にデータがストア（ＳＴ）されました。 "
                << "これはあなたが意図したものですか。" << " " << "#" << Hex4(a) << " 番地の機械語命令 " << "#"
                << Hex(w) << " を実行した時に検出しました。 " << endl;
        }
        return 0;
    }
    // ea is at or above kLimitNH, which is smaller than the real address space; the text says
    // memory is cut down for this simulator.
    if (English()) {
        out << "Terminated!" << endl << "Originally the comet2 " << "has 65536 words in memory. "
            << "This simulator have only " << kLimitNH << " words for the sake of simplicity. " << "When an opcode at "
            << "#" << Hex(a) << " was executed, " << "a virtual OS in orvane has detected the comet2 was "
            << "going to store a data beyond the maximam address " << "of " << kLimitNH << ". "
            << "So the OS has terminated the comet2; " << " otherwise the comet2 would get out of control. " << endl;
    } else {
        out << "実行時エラー：　中止" << endl << "警告： このシミレイターで用意しているメモリは " << kLimitNH
            << " 個だけです。 " << "  " << "#" << Hex(a) << " = " << a << " （10進数）番地の命令を実行したときに"
            << kLimitNH << " 番地を超えてデータをストア（ＳＴ）しようとしたので" << "暴走をしないように実行を停止させました。"
            << "本来ＣＯＭＥＴ２は0番地から６５５３５番地までメモリがあります。 " << "プログラムを工夫してお使いください。 "
            << endl;
    }
    // The same stop code as st511NW, so the runner handles both variants alike.
    return kStoreStop;
}
