/*
 * Registers the low-HP banner page; its countdown and hiding come from UITimedBannerPage.
 */
#include "ui_race/UIPWarningLowHP.h"

#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPWarningLowHP);
