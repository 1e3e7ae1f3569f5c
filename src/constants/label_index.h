#pragma once
// The labels of a program, indexed for the steps that look names up once per
// operand (the opcode walk with its DC
// operands, the DC memory words, the address pass), so that a program of n
// lines costs time in proportion to n instead of n squared.
//
// The index answers what a walk would answer first: the first line from the
// START line up to, not including, the END line (or the first line outside
// the records) whose label is the name. It keeps views of the label texts,
// so it is valid only while no label or line is added, changed or removed: a
// step that looks names up opens a ScopedLabelIndex for its own duration, and
// none of those steps writes a label. Outside a scope, lookups walk the
// lines. (Program names are few and compared where they are looked up: an
// index of them, built per scope, would cost each program's steps time in
// proportion to the number of programs.)

#include <cstdint>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "model/line_access.h"

namespace constants {

template <class A>
class LabelIndex {
public:
    using View = typename A::View;

    explicit LabelIndex(const line_access::Ctx& c) : b_(&c.b) {}

    // Built for the records `c` leads to.
    bool Serves(const line_access::Ctx& c) const { return &c.b == b_; }

    // The first line of program `prg` labelled `name`; none for an empty
    // name.
    std::optional<std::int32_t> LabelLine(const line_access::Ctx& c, std::int32_t prg, View name)
    {
        if (prg < 0 || name.empty()) return std::nullopt;
        auto [at, added] = labels_.try_emplace(prg);
        Table& table = at->second;
        if (added) {
            if (const auto span = A::Program(c, prg)) table.Build(c, span->start, span->end);
        }
        const std::int32_t line = table.Find(name);
        if (line < 0) return std::nullopt;
        return line;
    }

private:
    // Label to its first line, in one array probed in order from the hash of
    // the label (FNV-1a over its units): no allocation per label.
    class Table {
    public:
        void Build(const line_access::Ctx& c, std::int32_t start, std::int32_t end)
        {
            std::size_t labelled = 0;
            std::int32_t last = start;
            for (; last < end && A::HasLine(c, last); ++last) labelled += A::Label(c, last).empty() ? 0 : 1;
            std::size_t size = 16;
            while (size < 2 * labelled) size *= 2;  // at most half full
            slots_.assign(size, Slot{});
            for (std::int32_t l = start; l < last; ++l) {
                const View label = A::Label(c, l);
                if (!label.empty()) Add(label, l);
            }
        }
        std::int32_t Find(View name) const
        {
            if (slots_.empty()) return -1;
            for (std::size_t k = Hash(name) & (slots_.size() - 1);; k = (k + 1) & (slots_.size() - 1)) {
                const Slot& slot = slots_[k];
                if (slot.line < 0) return -1;
                if (slot.label == name) return slot.line;
            }
        }

    private:
        struct Slot {
            View label;
            std::int32_t line = -1;
        };
        static std::size_t Hash(View text)
        {
            std::uint64_t h = 14695981039346656037ull;
            for (const auto ch : text) {
                h ^= static_cast<std::make_unsigned_t<typename View::value_type>>(ch);
                h *= 1099511628211ull;
            }
            return static_cast<std::size_t>(h ^ (h >> 32));
        }
        // The first line of a label wins: a later one is not added.
        void Add(View label, std::int32_t line)
        {
            for (std::size_t k = Hash(label) & (slots_.size() - 1);; k = (k + 1) & (slots_.size() - 1)) {
                Slot& slot = slots_[k];
                if (slot.line < 0) {
                    slot = Slot{label, line};
                    return;
                }
                if (slot.label == label) return;
            }
        }
        std::vector<Slot> slots_;
    };

    const TBasicData* b_;
    // Per program asked for (a scope mostly serves one).
    std::unordered_map<std::int32_t, Table> labels_;
};

// The index of the records `c` leads to while the scope lives; the scopes
// of one storage nest.
template <class A>
class ScopedLabelIndex {
public:
    explicit ScopedLabelIndex(const line_access::Ctx& c) : index_(c), previous_(active_) { active_ = &index_; }
    ~ScopedLabelIndex() { active_ = previous_; }
    ScopedLabelIndex(const ScopedLabelIndex&) = delete;
    ScopedLabelIndex& operator=(const ScopedLabelIndex&) = delete;

    // The open index for the records of `c`, or null.
    static LabelIndex<A>* Active(const line_access::Ctx& c)
    {
        return active_ != nullptr && active_->Serves(c) ? active_ : nullptr;
    }

private:
    static inline thread_local LabelIndex<A>* active_ = nullptr;
    LabelIndex<A> index_;
    LabelIndex<A>* previous_;
};

}  // namespace constants
