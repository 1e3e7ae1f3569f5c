// Placeholders of the DC and DS steps until the directives are built: they
// check and count nothing.
#include "directives/dc_ds.h"
#include "directives/dc_memory_words.h"
#include "directives/dc_word_count.h"
#include "directives/ds_directive.h"

// Every entry here ignores its arguments and returns 0. The dispatchers therefore see the same
// result as a step that found nothing, and no record, word count or finding is touched.
int OprndAtDCtoChH_APCS(std::int32_t) { return 0; }
int OprndAtDCtoChH_NACS(std::int32_t) { return 0; }
int OprndAtDCtoChH_NWCS(std::int32_t) { return 0; }
int OprndAtDCtoChH_NWPCS(std::int32_t) { return 0; }
int OprndAtDC_APCS(std::int32_t) { return 0; }
int OprndAtDC_NACS(std::int32_t) { return 0; }
int OprndAtDC_NWCS(std::int32_t) { return 0; }
int OprndAtDC_NWPCS(std::int32_t) { return 0; }
int OprndAtDS_APCS(std::int32_t) { return 0; }
int OprndAtDS_NACS(std::int32_t) { return 0; }
int OprndAtDS_NWCS(std::int32_t) { return 0; }
int OprndAtDS_NWPCS(std::int32_t) { return 0; }
// These DC word-count entries leave word_kazu as it was.
int SetWordKazuAtDC_NACS(std::int32_t) { return 0; }
int SetWordKazuAtDC_NWCS(std::int32_t) { return 0; }
int SetWordKazuAtDS_APCS(std::int32_t) { return 0; }
int SetWordKazuAtDS_NACS(std::int32_t) { return 0; }
int SetWordKazuAtDS_NWCS(std::int32_t) { return 0; }
int SetWordKazuAtDS_NWPCS(std::int32_t) { return 0; }
// The DS memory-word entries rebuild no zero words for the program they are given.
int SetMryInAtDS_NWPCS(std::int32_t) { return 0; }
int SetMryInAtDS_NWCS(std::int32_t) { return 0; }
int SetMryInAtDS_APCS(std::int32_t) { return 0; }
int SetMryInAtDS_NACS(std::int32_t) { return 0; }
// The wide DC words entry takes the checker but neither reads nor counts on it.
int SetMryInAtDC_NWCS(TCorrectScode&, std::int32_t) { return 0; }
int SetMryInAtDC_APCS(std::int32_t) { return 0; }
int SetMryInAtDC_NACS(std::int32_t) { return 0; }
// Both character-constant counts, narrow and UTF-16, give 0 words for any text, an empty one
// included.
int CountWordKazuAtCharConstNA(std::string_view) { return 0; }
int CountWordKazuAtCharConstNW(std::u16string_view) { return 0; }
