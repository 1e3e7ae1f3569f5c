#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <iomanip>
#include <string>

#include "platform/console_sink.h"

using namespace platform;

namespace {

// Reads what a sink wrote into a pipe.
std::string Drain(int fd)
{
    std::string bytes;
    char buffer[256];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(got));
    return bytes;
}

std::string WriteThroughTerminal(const std::string& encoding, void (*print)(ConsoleSink&))
{
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    {
        ConsoleSink sink(fds[1], encoding);
        print(sink);
    }  // the destructor flushes
    ::close(fds[1]);
    std::string bytes = Drain(fds[0]);
    ::close(fds[0]);
    return bytes;
}

}  // namespace

TEST(ConsoleSink, KeepsTheOrderOfNarrowWideAndCp932Pieces)
{
    ScopedConsoleCapture capture;
    OutA() << "Error : " << 12;
    OutW() << u" 行目： ";
    OutA() << Cp932("\x83\x47\x83\x89\x81\x5B\x81\x46\x20") << 'x';
    OutW() << u'y' << platform::endl;
    OutA() << "second";
    EXPECT_EQ(capture.Text(), "Error : 12 行目： エラー： xy\nsecond");
}

TEST(ConsoleSink, JoinsCharactersSplitBetweenPieces)
{
    ScopedConsoleCapture capture;
    // A surrogate pair written unit by unit (as SVC OUT does) and a CP932
    // character written byte by byte.
    OutW() << char16_t(0xD83D) << char16_t(0xDE00);
    OutA() << Cp932("\x82") << Cp932("\xA0");
    // Halves that never get their partner.
    OutW() << char16_t(0xD83D);
    OutA() << "|";
    OutA() << Cp932("\x82");
    OutA() << platform::endl;
    EXPECT_EQ(capture.Text(), "\U0001F600あ\uFFFD|?\n");
}

TEST(ConsoleSink, ALongTextIsWrittenEarlyButNeverInTheMiddleOfACharacter)
{
    ScopedConsoleCapture capture;
    // The pending text passes the size at which it is written before its
    // line ends, just when a UTF-8 character has come in halfway.
    const std::string long_text(64 * 1024, 'a');
    OutA() << long_text + "\xE3\x81";
    OutA() << "\x82" << platform::endl;
    EXPECT_EQ(capture.Text(), long_text + "あ\n");
}

TEST(ConsoleSink, FormatsNumbersWithManipulators)
{
    ScopedConsoleCapture capture;
    OutA() << '#' << std::hex << std::uppercase << std::setw(4) << std::setfill('0') << 0x2AB << ' '
           << 255 << std::dec << ' ' << -7 << ' ' << std::int64_t{1} << ' ' << 2.5 << ' ' << 1.0 / 3
           << std::endl;
    OutA() << std::setfill(' ') << '[' << std::setw(6) << "ab" << ']' << '[' << std::left
           << std::setw(6) << u"あい" << ']' << '[' << std::right << std::setw(6) << "あ" << ']'
           << std::endl;
    Console().ResetFormat();
    EXPECT_EQ(capture.Text(), "#02AB FF -7 1 2.5 0.333333\n[    ab][あい    ][    あ]\n");
}

TEST(ConsoleSink, WritesUtf8ToAUtf8Terminal)
{
    const std::string bytes = WriteThroughTerminal("UTF-8", [](ConsoleSink& sink) {
        sink << Cp932("\x83\x47\x83\x89\x81\x5B\x81\x46\x20") << u"A" << "\xFF" << platform::endl;
    });
    EXPECT_EQ(bytes, "\xE3\x82\xA8\xE3\x83\xA9\xE3\x83\xBC\xEF\xBC\x9A\x20" "A?\n");
}

TEST(ConsoleSink, WritesEucJpWhenTheLocaleSaysSo)
{
    const std::string encoding = TerminalEncodingFor(nullptr, nullptr, "ja_JP.eucJP");
    EXPECT_EQ(encoding, "eucJP");
    const std::string bytes = WriteThroughTerminal(encoding, [](ConsoleSink& sink) {
        sink << Cp932("\x83\x47\x83\x89\x81\x5B") << "\xE3\x81\x82" << u"\u3044\U0001F600" << platform::endl;
    });
    EXPECT_EQ(bytes, "\xA5\xA8\xA5\xE9\xA1\xBC\xA4\xA2\xA4\xA4?\n");
}

TEST(ConsoleSink, TerminalEncodingFromTheLocaleEnvironment)
{
    struct Case {
        const char* lc_all;
        const char* lc_ctype;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "UTF-8"},
        {"C", nullptr, "ja_JP.eucJP", "UTF-8"},  // LC_ALL wins, C means UTF-8 here
        {"POSIX", nullptr, nullptr, "UTF-8"},
        {"", "", "ja_JP.EUC-JP", "EUC-JP"},       // empty counts as unset
        {nullptr, "ja_JP.SJIS", "ja_JP.EUC-JP", "SJIS"},
        {nullptr, nullptr, "ja_JP.utf8", "UTF-8"},
        {nullptr, nullptr, "ja_JP.UTF-8@mod", "UTF-8"},
        {nullptr, nullptr, "ja_JP", "UTF-8"},                // no code set named
        {nullptr, nullptr, "en_US.ISO-8859-1", "UTF-8"},     // single-byte
        {nullptr, nullptr, "xx_XX.NO-SUCH-CODESET", "UTF-8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TerminalEncodingFor(c.lc_all, c.lc_ctype, c.lang), c.expected) << (c.lang ? c.lang : "");
    }
}

TEST(ConsoleSink, SystemErrorsGoToTheErrorStreamAfterTheConsole)
{
    ScopedConsoleCapture capture;
    ScopedErrorCapture errors;
    OutA() << "before";
    PrintSystemError("Msg:", ENOENT);
    EXPECT_EQ(capture.Text(), "before");
    EXPECT_EQ(errors.Text(), "Msg:: No such file or directory\n");
}

TEST(ConsoleSink, TextWithoutALineEndIsWrittenAtExit)
{
    Console().Flush();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(fds[1], 1);
        ::close(fds[0]);
        ::close(fds[1]);
        OutA() << "prompt without line end " << 42;
        OutW() << u"\u3042";
        std::exit(0);
    }
    ::close(fds[1]);
    const std::string bytes = Drain(fds[0]);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(bytes, "prompt without line end 42\xE3\x81\x82");
}
