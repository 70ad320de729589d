#pragma once

/// Declared by the game data and empty: nothing uses it.
class PDBaseDataManager {};
