// SVC IN and OUT through a scripted console, and the note of other SVCs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine_fixture.h"
#include "platform/codecs.h"
#include "platform/console_input.h"
#include "support/fake_terminal.h"

namespace machine_test {
namespace {

constexpr int kExit = 0x8800;

// The IN prompt names the key that ends input at this system's terminal
// (Ctrl + D on Linux, Ctrl + Z on Windows).
const std::string kEndKey(1, platform::EndOfAnswerKeyLetter());

class VirtualOsTest : public MachineTest {
protected:
    // LAD GR1,200; LAD GR2,100; SVC n; EXIT
    void LoadSvc(int n, int times = 1) {
        Load(0, {Word(0x12, 1), 200, Word(0x12, 2), 100});
        int at = 4;
        for (int i = 0; i < times; ++i) {
            m->Memory[at++] = Word(0xF0);
            m->Memory[at++] = n;
        }
        m->Memory[at] = kExit;
    }
    std::string Word16(int base, int n) {
        std::u16string units;
        for (int k = 0; k < n; ++k) units += static_cast<char16_t>(m->Memory[base + k]);
        return platform::Utf16ToUtf8(units);
    }
    static std::string InTerminal(const std::u16string& text) {
        return platform::Utf16ToEncoding(text, platform::Console().TerminalEncoding());
    }
};

TEST_F(VirtualOsTest, InStoresLengthAndCodeUnits) {
    LoadSvc(1);
    platform::ScopedConsoleInput input("ABC\n");
    const std::string text = RunText(kNW);
    EXPECT_EQ(m->Memory[100], 3);
    EXPECT_EQ(m->Memory[200], 0x41);
    EXPECT_EQ(m->Memory[201], 0x42);
    EXPECT_EQ(m->Memory[202], 0x43);
    EXPECT_EQ(m->Memory[203], 0);
    EXPECT_EQ(text, kStartE +
                        "\nOS: Input some letters from your keyboard. \n(Input Requirement by a Macro Instruction of "
                        "IN) \nPress Enter key or Ctrl + " + kEndKey + " Keys at the end of your input. \n" +
                        kEndE);
}

TEST_F(VirtualOsTest, InPromptInJapanese) {
    LoadSvc(1);
    m->LangIndex = 0;
    platform::ScopedConsoleInput input("x\n");
    EXPECT_EQ(RunText(kNW), kStartJ +
                                "\nOS: 文字を入力してください。 \nマクロ命令( IN )による入力要求。\nEnter キイ を押す 又は "
                                "CTRL + " + kEndKey + " を押す と 入力終了。 \n" +
                                kEndJ);
}

TEST_F(VirtualOsTest, InLines) {
    struct InCase {
        const char* name;
        std::string typed;
        int length;
        std::u16string stored;
    };
    const std::string long_line(300, 'a');
    const std::string a255(255, 'a');
    const InCase cases[] = {
        {"Japanese character", InTerminal(u"あ") + "\n", 1, u"\u3042"},
        {"CR before LF dropped", "AB\r\n", 2, u"AB"},
        {"end of input, nothing typed", "", 0, u""},
        {"end of input after text", "xy", 2, u"xy"},
        {"empty line", "\n", 0, u""},
        {"cut at 256 bytes", long_line + "\n", 256, std::u16string(256, u'a')},
        {"256 bytes and CR LF", std::string(256, 'b') + "\r\n", 256, std::u16string(256, u'b')},
        {"cut at a character boundary", a255 + InTerminal(u"あ") + "\n", 255, std::u16string(255, u'a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m->Reset();
        LoadSvc(1);
        m->Memory[100] = 999;
        platform::ScopedConsoleInput input(c.typed);
        RunText(kNW);
        EXPECT_EQ(m->Memory[100], c.length);
        EXPECT_EQ(Word16(200, c.length), platform::Utf16ToUtf8(c.stored));
        EXPECT_EQ(m->Memory[200 + c.length], 0);
    }
}

TEST_F(VirtualOsTest, CtrlDAtATerminalEndsOnlyThatIn) {
    // "abc", Ctrl+D, Ctrl+D; and Ctrl+D alone. IN takes what came before
    // it, the run goes on to its end, and the console input goes on too.
    const struct {
        std::vector<std::string> reads;
        std::string stored;
    } cases[] = {{{"abc", "", "next\n"}, "abc"}, {{"", "next\n"}, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        m->Reset();
        LoadSvc(1);
        test_support::ScopedFakeTerminal terminal(c.reads);
        const std::string text = RunText(kNW);
        EXPECT_EQ(m->Memory[100], static_cast<int>(c.stored.size()));
        EXPECT_EQ(Word16(200, static_cast<int>(c.stored.size())), c.stored);
        EXPECT_EQ(text.substr(text.size() - kEndE.size()), kEndE);
        EXPECT_FALSE(platform::Input().AtEnd());
        EXPECT_EQ(platform::Input().ReadLine(40), "next");
    }
}

TEST_F(VirtualOsTest, InWithBytesThatAreNoTextGivesAnEmptyTextAndSaysWhy) {
    // #FF is no byte of UTF-8 text (nor of the other encodings a terminal
    // here may use, nor of CP932); no part of the line is stored.
    if (platform::TerminalTextToUtf16("AB\xFF" "C")) {
        GTEST_SKIP() << "the system's ANSI code page (Windows) reads every byte";
    }
    const std::string prompt_e =
        "\nOS: Input some letters from your keyboard. \n(Input Requirement by a Macro Instruction of IN) \nPress "
        "Enter key or Ctrl + " + kEndKey + " Keys at the end of your input. \n";
    for (int lang : {1, 0}) {
        SCOPED_TRACE(lang);
        m->Reset();
        m->LangIndex = lang;
        LoadSvc(1);
        m->Memory[100] = 999;
        m->Memory[200] = 7;
        platform::ScopedConsoleInput input("AB\xFF" "C\n");
        const std::string text = RunText(kNW);
        EXPECT_EQ(m->Memory[100], 0);
        EXPECT_EQ(m->Memory[200], 7);
        EXPECT_EQ(m->RunKazu[6], 1);  // the run goes on to its EXIT
        const std::string encoding = platform::TerminalTextEncodings();
        if (lang == 1) {
            EXPECT_EQ(text, kStartE + prompt_e + "OS: IN: the input is not text in the terminal's encoding (" +
                                encoding + "); MbChToWCsH could not convert it to UTF-16, so the input is empty. " +
                                kEndE);
        } else {
            EXPECT_NE(text.find("OS: IN: 入力された文字を端末の文字コード（" + encoding +
                                "）から UTF-16 に変換できませんでした（MbChToWCsH）。入力は空とします。 " + kEndJ),
                      std::string::npos)
                << text;
        }
    }
}

TEST_F(VirtualOsTest, TheRestOfALongLineIsDiscarded) {
    LoadSvc(1, 2);
    // The second IN goes to the same buffer; its line is the next one.
    platform::ScopedConsoleInput input(std::string(300, 'a') + "\nXYZ\n");
    RunText(kNW);
    EXPECT_EQ(m->Memory[100], 3);
    EXPECT_EQ(Word16(200, 3), "XYZ");
    EXPECT_EQ(m->Memory[203], 'a');
}

TEST_F(VirtualOsTest, InAddressesWrapWithinMemory) {
    // GR1 = #FFFE: the text runs through #FFFF on into addresses 0 and 1;
    // GR2 holds a sign-extended -3, that is address #FFFD.
    Load(0x100, {Word(0xF0), 1, kExit});
    Load(0, {Word(0x64), 0x100});
    m->GR[1] = 0xFFFE;
    m->GR[2] = -3;  // address #FFFD
    platform::ScopedConsoleInput input("ABCD\n");
    RunText(kNW);
    EXPECT_EQ(m->Memory[0xFFFD], 4);
    EXPECT_EQ(m->Memory[0xFFFE], 'A');
    EXPECT_EQ(m->Memory[0xFFFF], 'B');
    EXPECT_EQ(m->Memory[0], 'C');
    EXPECT_EQ(m->Memory[1], 'D');
    EXPECT_EQ(m->Memory[0x10000], 0);
}

TEST_F(VirtualOsTest, OutPrintsEveryWord) {
    LoadSvc(2);
    m->Memory[100] = 4;
    const std::u16string text = u"Hiあ\U0001F600";  // the last is a surrogate pair
    for (std::size_t k = 0; k < text.size(); ++k) m->Memory[200 + static_cast<int>(k)] = text[k];
    m->Memory[100] = static_cast<int>(text.size());
    EXPECT_EQ(RunText(kNW),
              kStartE + "\nOS: Output by a Macro Instruction of OUT. \nHiあ\U0001F600\n" + kEndE);
    m->LangIndex = 0;
    EXPECT_EQ(RunText(kNW), kStartJ + "\nOS: マクロ命令( OUT )による出力 \nHiあ\U0001F600\n" + kEndJ);
}

TEST_F(VirtualOsTest, OutWithNoCount) {
    for (int count : {0, 0xFFFF, -1}) {  // the count is a signed 16-bit word
        SCOPED_TRACE(count);
        m->Reset();
        LoadSvc(2);
        m->Memory[100] = count;
        m->Memory[200] = 'Z';
        EXPECT_EQ(RunText(kNW), kStartE + "\nOS: Output by a Macro Instruction of OUT. \n\n" + kEndE);
    }
}

TEST_F(VirtualOsTest, OutAddressesWrapWithinMemory) {
    Load(0x100, {Word(0xF0), 2, kExit});
    Load(0, {Word(0x64), 0x100});
    m->GR[1] = 0xFFFF;
    m->GR[2] = 0x1FFFE;  // held beyond 16 bits: address #FFFE
    m->Memory[0xFFFE] = 3;
    m->Memory[0xFFFF] = 'p';
    m->Memory[0x10000] = 'X';  // beyond the address space: never read
    // #FFFF, then addresses 0 and 1 (the JUMP at the start).
    EXPECT_EQ(RunText(kNW), kStartE + "\nOS: Output by a Macro Instruction of OUT. \n" +
                                platform::Utf16ToUtf8(u"p\u6400\u0100") + "\n" + kEndE);
}

TEST_F(VirtualOsTest, OtherSvcNumbersOnlyPrintTheirNote) {
    LoadSvc(3);
    EXPECT_EQ(RunText(kNW), kStartE +
                                "3 works as NOP does. Because there does not exist any description about 3 in Spec.of "
                                "CASL2. " +
                                kEndE);
    m->LangIndex = 0;
    EXPECT_EQ(RunText(kNW), kStartJ + "svc 3 は仕様に記述がないので、NOP と同じ動作をするものとした。 " + kEndJ);
    EXPECT_EQ(m->GR[1], 200);
    EXPECT_EQ(m->RunKazu[6], 2);  // the EXIT after it ran in both runs
}

}  // namespace
}  // namespace machine_test
