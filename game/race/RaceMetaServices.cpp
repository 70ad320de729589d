/*
 * Keeps one table, built on first use and emptied in place by Reset.
 */
#include "race/RaceMetaServices.h"

RaceMetaServices& RaceMetaServices::Current() {
    static RaceMetaServices services;
    return services;
}

void RaceMetaServices::Reset() { Current() = RaceMetaServices(); }
