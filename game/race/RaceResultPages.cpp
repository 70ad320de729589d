/*
 * Keeps one shared table of page entries, which Reset replaces with unset ones.
 */
#include "race/RaceResultPages.h"

RaceResultPages& RaceResultPages::Current() {
    static RaceResultPages pages;
    return pages;
}

void RaceResultPages::Reset() { Current() = RaceResultPages(); }
