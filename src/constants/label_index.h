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
#include <unordered_map>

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
        auto& lines = at->second;
        if (added) {
            if (const auto span = A::Program(c, prg)) {
                for (std::int32_t l = span->start; l < span->end; ++l) {
                    if (!A::HasLine(c, l)) break;
                    const View label = A::Label(c, l);
                    if (!label.empty()) lines.try_emplace(label, l);
                }
            }
        }
        const auto it = lines.find(name);
        if (it == lines.end()) return std::nullopt;
        return it->second;
    }

private:
    const TBasicData* b_;
    // Per program asked for (a scope mostly serves one): label to line.
    std::unordered_map<std::int32_t, std::unordered_map<View, std::int32_t>> labels_;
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
