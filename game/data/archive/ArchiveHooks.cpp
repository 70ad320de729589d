/*
 * Holds the one shared hook set, built empty on first use.
 */
#include "data/archive/ArchiveHooks.h"

ArchiveHooks& ArchiveHooks::Current() {
    static ArchiveHooks hooks;
    return hooks;
}
