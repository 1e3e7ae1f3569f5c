/*
 * Runs the link steps in order: DC words for each program, the address pass that stops at the
 * first program leaving errors, the size check, then lays each program into memory.
 */
#include "driver/narrow_link.h"

#include "driver/game.h"

int RunNarrowLink(TGame& game, const NarrowLink& link, int program_count)
{
    if (link.dc_words) {
        for (int i = 0; i < program_count; ++i) {
            link.dc_words(game, i);
        }
    }
    if (link.address_pass) {
        for (int i = 0; i < program_count; ++i) {
            link.address_pass(game, i);
            if (game.SumErrorKazu() > 0) {
                // The first program whose pass leaves a positive error sum sets the code: i=0
                // gives -1, i=2 gives -3.
                return -(i + 1);
            }
        }
    }
    if (link.max_size_check && link.max_size_check(game) < 0) {
        return -2;
    }
    if (link.lay_into_memory) {
        for (int i = 0; i < program_count; ++i) {
            link.lay_into_memory(game, i);
        }
    }
    return 0;
}
