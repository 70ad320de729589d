/*
 * Registers the time-up banner page; its countdown and hiding come from UITimedBannerPage.
 */
#include "ui_race/UIPTimeUp.h"

#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPTimeUp);
