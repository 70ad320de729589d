#pragma once

/// The axis a recycling list scrolls along.
enum class ScrollType { Horizontal = 0, Vertical = 1 };
