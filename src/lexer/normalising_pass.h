#pragma once
// The normalising pass: the first thing the assembler does with a source file
// that has just been read, once per assembly over the whole file, before the
// file is split into programs. It gives every line a working text that the
// later passes cut up in place: blank lines are emptied, whole-line comments
// go to the comment field, trailing blanks are cut, indentation becomes one
// blank, and TABs outside quoted text become blanks. A source without any code
// is an error.
//
// The mode loops call, in this order: the TAB pass, the raw-to-working copy,
// the file edit, and the TAB pass again.

#include "lexer/line_pipelines.h"
#include "model/member_table.h"

class TBasicData;
class TSessionData;

namespace lexer {

// WorkText := RawText for every line. Returns 0.
template <class A>
int CopySrcStrToWork(const Ctx& c, const LineDesc& d);

// Turns the TABs of every working text into blanks: those before the first
// apostrophe, then those behind the last one, unless a TAB stands between
// the first and the last apostrophe. Returns 0.
template <class A>
int TabToSpaceBeforeApost(const Ctx& c, const LineDesc& d);

// Copies raw to working text (where the pipeline's edit does), empties blank lines, moves whole-line comments
// to ComText, cuts trailing blanks and reduces indentation to one blank.
// Returns 1 after reporting a source without code (an error counted in the
// session data, in the language of the basic data), else 0.
template <class A>
int EditFile(const Ctx& c, TSessionData& session, const LineDesc& d);

}  // namespace lexer

// The members: name, template, access, description.
#define ORVANE_NORMALISING_FILE_MEMBERS(X)                                                    \
    X(CopySrcStrToWorkNA, lexer::CopySrcStrToWork, NarrowInline, lexer::kPipeNA)              \
    X(CopySrcStrToWorkNW, lexer::CopySrcStrToWork, WideInline, lexer::kPipeNW)                \
    X(TabToSpaceBeforeApostNA, lexer::TabToSpaceBeforeApost, NarrowInline, lexer::kPipeNA)    \
    X(TabToSpaceBeforeApostNW, lexer::TabToSpaceBeforeApost, WideInline, lexer::kPipeNW)
#define ORVANE_NORMALISING_SESSION_MEMBERS(X)                  \
    X(editNA, lexer::EditFile, NarrowInline, lexer::kPipeNA)   \
    X(editNWB, lexer::EditFile, WideInline, lexer::kPipeNW)

ORVANE_NORMALISING_FILE_MEMBERS(ORVANE_DECLARE_FILE_MEMBER)
ORVANE_NORMALISING_SESSION_MEMBERS(ORVANE_DECLARE_SESSION_MEMBER)
