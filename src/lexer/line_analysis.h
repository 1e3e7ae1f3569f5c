#pragma once
// Line analysis: every source line is normalised in place and split into
// label, opcode word, operand field and comment, then the operand field into
// operand slots; opcode words, literal figures, commas and full-width
// characters are checked on the way.
//
// The steps of the wide pipelines ("NaW", "NWW", "WP"), in the order the mode
// loops and check drivers run them:
//
//   mode loop, whole file           TabToSpaceBeforeApostNW, CopySrcStrToWorkNW,
//                                   editNWB, TabToSpaceBeforeApostNW
//   mode loop, per program          CutComOutsideApostW(i)  (after the START/END labels)
//   check driver, per program i     SplitLabelOpOprndNW(i) / SplitLabelOpOprndNWP(i), CkOpStrNWCS(i)
//                                   SearchApostInPrgNW(i)
//                                   CopyOprndComStrToWorkNW(i), edit30cNWCS(i)
//                                   SplitComAtSemicolonNW(i)
//                                   TrimZenOprndComNWCS(), TrimOprndComStrNW(i),
//                                   CopyOprndComStrToChWH2BD(i) + ExtractOprndsInPrgNW(i)  ("NaW", "NWW")
//                                   CopyOprndComStrToChWH_WP3BD(i), NewOprndsOfPrgW(i),
//                                   CkNextOprndAriWithCommaWP_CS(i)                        ("WP")
//                                   operand20m15NWPCS(i)                                   ("WP")
//                                   ExtractAllOprndsNWCS(i, ...) / ExtractAllOprndsNWPCS(i, ...)
//
// The narrow pipelines ("AP", "NA") run the same steps with the narrow texts:
//
//   mode loop, whole file           TabToSpaceBeforeApostNA, CopySrcStrToWorkNA,
//                                   editNA, TabToSpaceBeforeApostNA
//   mode loop, per program          CutComOutsideApostA(i)
//   check driver, per program i     SplitLabelOpOprndNA(i), CkOpStrNACS(i)
//                                   SearchApostInPrgNA(i)
//                                   CopyOprndComStrToWorkNA(i), edit30cNACS(i)
//                                   SplitComAtSemicolonNA(i)
//                                   TrimZenOprndComNACS(), TrimOprndComStrNA(i),
//                                   CopyOprndComStrToChH2BD(i) + ExtractOprndsInPrgNA(i)  ("NA")
//                                   CopyOprndComStrToChH_AP3BD(i), NewOprndsOfPrgA(i),
//                                   CkNextOprndAriWithCommaAP_CS(i)                       ("AP")
//                                   operand20m15AP_CS(i)                                  ("AP")
//                                   ExtractAllOprndsNA10CS(i, ...) / ExtractAllOprndsAP_CS(i, ...)
//
// The pipelines themselves are described in lexer/line_pipelines.h; each
// step is written once (namespace lexer) and the names above are its entry
// points for one pipeline.

#include "lexer/comma_flags.h"
#include "lexer/comments.h"
#include "lexer/dc_text_functions.h"
#include "lexer/full_width_checks.h"
#include "lexer/line_pipelines.h"
#include "lexer/line_split.h"
#include "lexer/normalising_pass.h"
#include "lexer/opcode_check.h"
#include "lexer/opcode_words.h"
#include "lexer/operand_copies.h"
#include "lexer/operand_extraction.h"
#include "lexer/operand_field_normalising.h"
#include "lexer/operand_slots.h"
#include "lexer/operand_text_steps.h"
