#pragma once

#include "ui_menu/UIPCraftTeach.h"

/// The driver screen's one-time note; the same card as the vehicle screen's with its own text.
class UIPCharacterTeach : public UIPCraftTeach {};
