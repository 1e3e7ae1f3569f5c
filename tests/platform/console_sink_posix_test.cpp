// The console sink on Linux: bytes in the terminal's encoding, and what is
// left unwritten at exit.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/console_sink.h"

using namespace platform;

namespace {

// Reads what a sink wrote into a pipe.
std::string Drain(int fd)
{
    std::string bytes;
    char buffer[256];
    // The loop ends when read returns 0, at end of file once every write end is closed, or -1 on
    // an error.
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<std::size_t>(got));
    return bytes;
}

// Runs print against a sink on a new pipe and returns the bytes that reached it. The write end is
// closed only after the sink's scope ends, so Drain meets end of file instead of waiting.
std::string WriteThroughTerminal(const std::string& encoding, void (*print)(ConsoleSink&))
{
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    {
        // The sink gets the descriptor and the encoding name directly, so the environment plays no
        // part.
        ConsoleSink sink(fds[1], encoding);
        print(sink);
    }  // the destructor flushes
    ::close(fds[1]);
    std::string bytes = Drain(fds[0]);
    ::close(fds[0]);
    return bytes;
}

}  // namespace

TEST(ConsoleSink, WritesUtf8ToAUtf8Terminal)
{
    const std::string bytes = WriteThroughTerminal("UTF-8", [](ConsoleSink& sink) {
        // The nine CP932 bytes become thirteen UTF-8 bytes, and the lone narrow byte 0xFF, not
        // valid text, comes out as '?'.
        sink << Cp932("\x83\x47\x83\x89\x81\x5B\x81\x46\x20") << u"A" << "\xFF" << platform::endl;
    });
    EXPECT_EQ(bytes, "\xE3\x82\xA8\xE3\x83\xA9\xE3\x83\xBC\xEF\xBC\x9A\x20" "A?\n");
}

TEST(ConsoleSink, WritesEucJpWhenTheLocaleSaysSo)
{
    // Only LANG is set here, and the code set after its dot names the encoding.
    const std::string encoding = TerminalEncodingFor(nullptr, nullptr, "ja_JP.eucJP");
    EXPECT_EQ(encoding, "eucJP");
    const std::string bytes = WriteThroughTerminal(encoding, [](ConsoleSink& sink) {
        // UTF-8 and UTF-16 pieces are converted to EUC-JP as well; U+1F600 has no EUC-JP form and
        // becomes a single '?'.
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
    // The first non-empty variable in the order LC_ALL, LC_CTYPE, LANG decides. "C" and "POSIX"
    // give UTF-8, and so do a locale with no code set, a single-byte code set or an unknown one.
    // "utf8" is spelled as UTF-8, and "@mod" is ignored.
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

TEST(ConsoleSink, TextWithoutALineEndIsWrittenAtExit)
{
    // Flushing first keeps text pending in this process from being copied into the child by fork
    // and written into the pipe when the child exits.
    Console().Flush();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child points descriptor 1 at the pipe, prints with no line end and leaves through
    // std::exit. The bytes arrive only if pending text is written at a normal exit.
    if (child == 0) {
        ::dup2(fds[1], 1);
        ::close(fds[0]);
        ::close(fds[1]);
        OutA() << "prompt without line end " << 42;
        OutW() << u"\u3042";
        std::exit(0);
    }
    ::close(fds[1]);
    // The parent closes its own write end first, so Drain ends once the child has exited.
    const std::string bytes = Drain(fds[0]);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(bytes, "prompt without line end 42\xE3\x81\x82");
}
