/*
 * Holds the one shared set of slots, built on first use.
 */
#include "meta/MetaHooks.h"

MetaHooks& MetaHooks::Current() {
    static MetaHooks hooks;
    return hooks;
}
