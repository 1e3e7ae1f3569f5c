#pragma once
// What the message entries of the DC and DS steps share.

#include "model/message.h"

namespace directives::msg {

using findings::Counter;
using findings::Kind;
using findings::Msg;
using findings::kSetAll;
using findings::kSetAP;
using findings::kSetNA;
using findings::kSetNarrow;
using findings::kSetNH;
using findings::kSetNW;
using findings::kSetWide;
using findings::kSetWP;

}  // namespace directives::msg
