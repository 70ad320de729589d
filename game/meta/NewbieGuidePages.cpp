/*
 * Holds the one shared table, built on the first call to Current.
 */
#include "meta/NewbieGuidePages.h"

NewbieGuidePages& NewbieGuidePages::Current() {
    static NewbieGuidePages pages;
    return pages;
}
