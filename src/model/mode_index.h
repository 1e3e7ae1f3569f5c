#pragma once
// TModeIndex: the language of the texts the mode loops print themselves,
// and the two indexes that select the short main menu. Before the settings
// are read it selects the full menu and English.

#include <cstdint>

#include "model/global_pointer.h"

class TModeIndex;
extern TModeIndex* pModeIndex;

class TModeIndex {
public:
    TModeIndex() : global_guard_(pModeIndex, this) {}
    TModeIndex(const TModeIndex&) = delete;
    TModeIndex& operator=(const TModeIndex&) = delete;

    std::int32_t LangIndex = 1;         // 0 Japanese, 1 English
    std::int32_t SimpleTitleIndex = 0;  // non-zero: short main menu (kept as read, any value)
    std::int32_t SilentModeIndex = 0;   // non-zero: short main menu

private:
    GlobalPointerGuard<TModeIndex> global_guard_;
};
