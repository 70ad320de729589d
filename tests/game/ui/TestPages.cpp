/*
 * Registers the test page classes so that tests can open them.
 */
#include "TestPages.h"

#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPTestDialog);
KIVO_REGISTER_PAGE(UIPTestBrokenDialog);
KIVO_REGISTER_PAGE(UIPTestClearDialog);
KIVO_REGISTER_PAGE(UIPTestBackground);
