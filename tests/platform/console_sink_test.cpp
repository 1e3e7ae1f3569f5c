#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iomanip>
#include <string>

#include "platform/console_sink.h"

using namespace platform;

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

TEST(ConsoleSink, SystemErrorsGoToTheErrorStreamAfterTheConsole)
{
    ScopedConsoleCapture capture;
    ScopedErrorCapture errors;
    OutA() << "before";
    PrintSystemError("Msg:", std::strerror(ENOENT));
    EXPECT_EQ(capture.Text(), "before");
    EXPECT_EQ(errors.Text(), "Msg:: No such file or directory\n");
}

