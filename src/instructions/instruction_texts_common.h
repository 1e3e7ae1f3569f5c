#pragma once
// What the message entries of the instruction families share.

#include "model/finding_pipeline.h"
#include "model/message.h"

namespace instructions::texts {

using findings::Counter;
using findings::Kind;
using findings::Msg;
using findings::Phrase;
using findings::kSetAP;
using findings::kSetNA;
using findings::kSetNarrow;
using findings::kSetNH;
using findings::kSetNW;
using findings::kSetWide;
using findings::kSetWP;

// Most instruction findings are only printed and counted; an entry that
// files a message record says so with its own set.
inline constexpr findings::PipeSet kNoRecords{};

}  // namespace instructions::texts
