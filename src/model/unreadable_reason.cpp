/*
 * Gives the system's reason, unless the link is dangling; then fixed words in Japanese or English.
 */
#include "model/unreadable_reason.h"

std::string UnreadableReason(const platform::ReadProblem& problem, bool japanese)
{
    if (!problem.dangling_link) return problem.reason;
    return japanese ? "リンク先のファイルがありません" : "The link points to a missing file";
}
