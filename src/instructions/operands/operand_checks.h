#pragma once
// Everything the instruction families call of the shared operand checks.

#include "instructions/operands/address_operand.h"
#include "instructions/operands/first_operand.h"
#include "instructions/operands/index_register.h"
#include "instructions/operands/operand_desc.h"
#include "instructions/operands/register_comma.h"
#include "instructions/operands/register_text.h"
#include "instructions/operands/second_register.h"
