/*
 * Keeps one set of hooks for the program; Reset overwrites it in place, so references stay valid.
 */
#include "race/RaceHooks.h"

RaceHooks& RaceHooks::Current() {
    static RaceHooks hooks;
    return hooks;
}

void RaceHooks::Reset() { Current() = RaceHooks(); }
