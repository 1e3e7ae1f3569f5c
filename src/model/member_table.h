#pragma once
// Entry points from tables. A check family is one template over the line
// access of a storage (model/line_access.h) and one description per
// pipeline; the names its members carry are rows of one table per family:
//
//   // name, template, access, description
//   #define ORVANE_LINE_SPLIT_MEMBERS(X)
//       X(SplitLabelOpOprndNA, lexer::SplitLabelOpOprnd, NarrowInline, lexer::kPipeNA)
//       X(SplitLabelOpOprndNW, lexer::SplitLabelOpOprnd, WideInline, lexer::kPipeNW)
//
//   (each line but the last of a table ends with a backslash)
//
// The family's header declares the members with the macro of their shape,
// its source file defines them with the matching one:
//
//   ORVANE_LINE_SPLIT_MEMBERS(ORVANE_DECLARE_PROGRAM_MEMBER)   // in the header
//   ORVANE_LINE_SPLIT_MEMBERS(ORVANE_DEFINE_PROGRAM_MEMBER)    // in the source
//
// Every member works on the objects of the process (line_access::Globals(),
// and the session data where the family counts in it); tests call the
// templates with objects of their own.

#include <cstdint>

#include "model/line_access.h"
#include "model/session_data.h"

// int name(): a step over the whole file.
#define ORVANE_DECLARE_FILE_MEMBER(name, fn, access, desc) int name();
#define ORVANE_DEFINE_FILE_MEMBER(name, fn, access, desc) \
    int name() { return fn<line_access::access>(line_access::Globals(), desc); }

// int name(): a step over the whole file that counts in the session data.
#define ORVANE_DECLARE_SESSION_MEMBER(name, fn, access, desc) int name();
#define ORVANE_DEFINE_SESSION_MEMBER(name, fn, access, desc) \
    int name() { return fn<line_access::access>(line_access::Globals(), *pSessionData, desc); }

// int name(i): a step on program i or on line i.
#define ORVANE_DECLARE_INDEX_MEMBER(name, fn, access, desc) int name(std::int32_t i);
#define ORVANE_DEFINE_INDEX_MEMBER(name, fn, access, desc) \
    int name(std::int32_t i) { return fn<line_access::access>(line_access::Globals(), desc, i); }

// int name(start, end): a step on the lines start..end.
#define ORVANE_DECLARE_RANGE_MEMBER(name, fn, access, desc) int name(std::int32_t start, std::int32_t end);
#define ORVANE_DEFINE_RANGE_MEMBER(name, fn, access, desc)                       \
    int name(std::int32_t start, std::int32_t end)                               \
    {                                                                            \
        return fn<line_access::access>(line_access::Globals(), desc, start, end); \
    }
