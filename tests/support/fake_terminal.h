#pragma once
// A terminal for the console input in tests, where the end key ends one
// answer.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/console_input.h"

namespace test_support {

// A terminal as the console input sees it, one read(2) after another: each
// read gives the bytes typed up to Enter or the end key, and an empty read
// is the end key at the start of a line. After the last read the terminal
// can no longer be read (it hung up).
class FakeTerminal : public platform::InputSource {
public:
    // `end_key_ends_line`: as a Windows console, where Enter follows the end key.
    explicit FakeTerminal(std::vector<std::string> reads, bool end_key_ends_line = false)
        : reads_(std::move(reads)), end_key_ends_line_(end_key_ends_line)
    {
    }
    int Get() override
    {
        if (pos_ < current_.size()) return static_cast<unsigned char>(current_[pos_++]);
        if (next_ == reads_.size()) return -1;
        current_ = reads_[next_++];
        pos_ = 0;
        return current_.empty() ? kEndOfAnswer : static_cast<unsigned char>(current_[pos_++]);
    }
    // What was typed ahead is the rest of the read at hand; later reads
    // stand for what the user types after the flush.
    void FlushTypeAhead() override { pos_ = current_.size(); }
    bool IsTerminal() const override { return true; }
    bool EndKeyEndsItsLine() const override { return end_key_ends_line_; }

private:
    std::vector<std::string> reads_;
    bool end_key_ends_line_;
    std::string current_;
    std::size_t pos_ = 0;
    std::size_t next_ = 0;
};

// Feeds the console input from a FakeTerminal while alive.
class ScopedFakeTerminal {
public:
    explicit ScopedFakeTerminal(std::vector<std::string> reads, bool end_key_ends_line = false)
        : previous_(platform::Input().SetSource(std::make_unique<FakeTerminal>(std::move(reads), end_key_ends_line)))
    {
    }
    ~ScopedFakeTerminal() { platform::Input().SetSource(std::move(previous_)); }
    ScopedFakeTerminal(const ScopedFakeTerminal&) = delete;
    ScopedFakeTerminal& operator=(const ScopedFakeTerminal&) = delete;

private:
    std::unique_ptr<platform::InputSource> previous_;
};

}  // namespace test_support
