#pragma once
// The five pipelines as data, for the checks that print findings.
//
// A check is written once and takes the pipeline it runs in as a parameter:
// whether it prints narrow text (PrefixA, CP932 source text) or wide text
// (PrefixW, UTF-16 source text), and whether it files message records.
// Texts that differ between pipelines are kept in Wording tables.

#include <array>
#include <cstddef>
#include <string_view>

namespace findings {

// "NH" char table, "NA" narrow, "AP" narrow buffers, "NaW"/"NWW" wide,
// "WP" wide buffers.
enum class PipelineId : unsigned { NH = 0, NA = 1, AP = 2, NW = 3, WP = 4 };
inline constexpr std::size_t kPipelineCount = 5;

// A set of pipelines, for texts and layouts that only some of them use.
struct PipeSet {
    unsigned bits = 0;

    constexpr bool Has(PipelineId id) const { return (bits >> static_cast<unsigned>(id)) & 1u; }
    friend constexpr PipeSet operator|(PipeSet a, PipeSet b) { return PipeSet{a.bits | b.bits}; }
};

inline constexpr PipeSet kSetNH{1u << 0};
inline constexpr PipeSet kSetNA{1u << 1};
inline constexpr PipeSet kSetAP{1u << 2};
inline constexpr PipeSet kSetNW{1u << 3};
inline constexpr PipeSet kSetWP{1u << 4};
inline constexpr PipeSet kSetNarrow = kSetNH | kSetNA | kSetAP;
inline constexpr PipeSet kSetWide = kSetNW | kSetWP;
inline constexpr PipeSet kSetAll = kSetNarrow | kSetWide;

// What a check needs to know about the pipeline it runs in.
struct Pipeline {
    PipelineId id;
    bool wide;           // prints on the wide stream with PrefixW
    bool files_records;  // files a MsgRecW per finding unless the check says otherwise

    constexpr bool In(PipeSet set) const { return set.Has(id); }
};

inline constexpr Pipeline kNH{PipelineId::NH, false, false};
inline constexpr Pipeline kNA{PipelineId::NA, false, false};
inline constexpr Pipeline kAP{PipelineId::AP, false, false};
inline constexpr Pipeline kNW{PipelineId::NW, true, true};
inline constexpr Pipeline kWP{PipelineId::WP, true, true};

// One text of a finding in Japanese and English (UTF-8 literals), with the
// variants some pipelines print instead. Built as a constant table entry:
//
//   constexpr Wording kE2 = Wording("...", "The comma should be deleted or replaced with a space or semicolon.")
//                               .En(kSetAP, "The comma should be deleted or replace with a space or semicolon.")
//                               .En(kSetWP, "The comma should be deleted or replaced a space or a semicolon.");
//
// An empty variant prints nothing in that pipeline.
class Wording {
public:
    constexpr Wording(std::string_view ja, std::string_view en) {
        ja_.fill(ja);
        en_.fill(en);
    }
    // The same text in both languages.
    constexpr explicit Wording(std::string_view both) : Wording(both, both) {}

    constexpr Wording Ja(PipeSet set, std::string_view text) const {
        Wording w = *this;
        for (std::size_t i = 0; i < kPipelineCount; ++i) {
            if (set.Has(static_cast<PipelineId>(i))) w.ja_[i] = text;
        }
        return w;
    }
    constexpr Wording En(PipeSet set, std::string_view text) const {
        Wording w = *this;
        for (std::size_t i = 0; i < kPipelineCount; ++i) {
            if (set.Has(static_cast<PipelineId>(i))) w.en_[i] = text;
        }
        return w;
    }

    constexpr std::string_view Get(PipelineId id, bool japanese) const {
        const std::size_t i = static_cast<std::size_t>(id);
        return japanese ? ja_[i] : en_[i];
    }

private:
    std::array<std::string_view, kPipelineCount> ja_{};
    std::array<std::string_view, kPipelineCount> en_{};
};

}  // namespace findings
