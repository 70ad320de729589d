/*
 * Registers the character teaching page, whose behaviour comes entirely from UIPCraftTeach.
 */
#include "ui_menu/UIPCharacterTeach.h"

#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPCharacterTeach);
