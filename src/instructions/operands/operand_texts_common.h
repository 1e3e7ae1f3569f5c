#pragma once
// What the message entries of the operand checks share.

#include "model/message.h"

namespace operands::texts {

using findings::Counter;
using findings::Kind;
using findings::Msg;
using findings::kSetAll;
using findings::kSetAP;
using findings::kSetNA;
using findings::kSetNH;
using findings::kSetNW;
using findings::kSetWide;
using findings::kSetWP;

// The operand checks print and count; only the second-register check files
// message records.
inline constexpr findings::PipeSet kFilesNone{};

// The start of every entry that files no record.
inline constexpr Msg kUnfiledError = Msg(Kind::Error).Files(kFilesNone);
inline constexpr Msg kUnfiledWarning = Msg(Kind::Warning).Files(kFilesNone);

}  // namespace operands::texts
