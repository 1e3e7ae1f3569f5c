#pragma once
// The DC and DS steps the opcode dispatchers of the record pipelines call,
// three per DC or DS line, in this order: the operand text, the operand
// check, the word count. Each takes the line index (0-based over the whole
// source file), prints and counts its own findings, and returns an int that
// the dispatchers do not use. The operand extraction calls the operand text
// of DC lines too. The per-program steps that follow the dispatchers are in
// directives/ds_directive.h and directives/dc_memory_words.h; the steps
// themselves, written once for the four pipelines, in dc_ds_steps.h.
//
//   pipeline   DC                                                   DS
//   "AP"       OprndAtDCtoChH_APCS, OprndAtDC_APCS, SetWordKazuAtDC_NACS     OprndAtDCtoChH_APCS, OprndAtDS_APCS, SetWordKazuAtDS_APCS
//   "NA"       OprndAtDCtoChH_NACS, OprndAtDC_NACS, SetWordKazuAtDC_NACS     OprndAtDCtoChH_NACS, OprndAtDS_NACS, SetWordKazuAtDS_NACS
//   "NaW/NWW"  OprndAtDCtoChH_NWCS, OprndAtDC_NWCS, SetWordKazuAtDC_NWCS     OprndAtDCtoChH_NWCS, OprndAtDS_NWCS, SetWordKazuAtDS_NWCS
//   "WP"       OprndAtDCtoChH_NWPCS, OprndAtDC_NWPCS, SetWordKazuAtDC_NWCS   OprndAtDCtoChH_NWPCS, OprndAtDS_NWPCS, SetWordKazuAtDS_NWPCS

#include <cstdint>

// The operand text of a DC or DS line, prepared in place.
int OprndAtDCtoChH_APCS(std::int32_t line);
int OprndAtDCtoChH_NACS(std::int32_t line);
int OprndAtDCtoChH_NWCS(std::int32_t line);
int OprndAtDCtoChH_NWPCS(std::int32_t line);

// The operand list of a DC line.
int OprndAtDC_APCS(std::int32_t line);
int OprndAtDC_NACS(std::int32_t line);
int OprndAtDC_NWCS(std::int32_t line);
int OprndAtDC_NWPCS(std::int32_t line);

// The operand of a DS line.
int OprndAtDS_APCS(std::int32_t line);
int OprndAtDS_NACS(std::int32_t line);
int OprndAtDS_NWCS(std::int32_t line);
int OprndAtDS_NWPCS(std::int32_t line);

// word_kazu of a DC line: narrow records ("AP", "NA") and wide ones.
int SetWordKazuAtDC_NACS(std::int32_t line);
int SetWordKazuAtDC_NWCS(std::int32_t line);

// word_kazu and the zero words of a DS line.
int SetWordKazuAtDS_APCS(std::int32_t line);
int SetWordKazuAtDS_NACS(std::int32_t line);
int SetWordKazuAtDS_NWCS(std::int32_t line);
int SetWordKazuAtDS_NWPCS(std::int32_t line);
