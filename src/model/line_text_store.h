#pragma once
// LineTextStore: the line records of a file, whose raw texts are pieces of
// one text that holds them all, so that a line costs its characters and not
// a block of its own (model/compact_text.h).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

template <class Rec>
class LineTextStore {
public:
    using Char = typename Rec::Char;

    // Room for a file of about `chars` characters.
    explicit LineTextStore(std::size_t chars) { all_.reserve(chars); }
    void Add(std::basic_string_view<Char> line)
    {
        spans_.push_back({all_.size(), line.size()});
        all_ += line;
    }
    // `lines` := the records, one per line added, in their order.
    void MakeLines(std::vector<Rec>& lines)
    {
        const typename Rec::FieldText file_text(all_);
        std::basic_string<Char>().swap(all_);
        const std::basic_string_view<Char> text(file_text);
        lines.clear();
        lines.reserve(spans_.size());
        for (const Span& span : spans_) lines.emplace_back(text.substr(span.start, span.size), file_text);
    }

private:
    struct Span {
        std::size_t start;
        std::size_t size;
    };
    std::basic_string<Char> all_;
    std::vector<Span> spans_;
};
