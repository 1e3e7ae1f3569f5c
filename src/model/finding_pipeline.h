#pragma once
// The five pipelines as data, for the checks that print findings.
//
// A check is written once and takes the pipeline it runs in as a parameter:
// whether it prints narrow text (PrefixA, CP932 source text) or wide text
// (PrefixW, UTF-16 source text), and whether it files message records.
// Texts that differ between pipelines are variants of one message entry
// (model/message.h).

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

inline constexpr PipeSet kSetNone{0};
inline constexpr PipeSet kSetNH{1u << 0};
inline constexpr PipeSet kSetNA{1u << 1};
inline constexpr PipeSet kSetAP{1u << 2};
inline constexpr PipeSet kSetNW{1u << 3};
inline constexpr PipeSet kSetWP{1u << 4};
inline constexpr PipeSet kSetNarrow = kSetNH | kSetNA | kSetAP;
inline constexpr PipeSet kSetNarrowRecords = kSetNA | kSetAP;  // the narrow line records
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

}  // namespace findings
