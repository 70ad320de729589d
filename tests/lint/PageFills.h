#pragma once

#include <functional>
#include <string>
#include <vector>

class PageLayoutWorld;

/// One way the game opens a page and fills it: by the call the game makes at that place, with the values a
/// player meets there. It may open the screen's other pages too (the top bar beside a choose screen).
struct PageFill {
    /// The page template it opens.
    std::string page;
    /// What the filling shows, for the reports ("won", "exit dialog").
    std::string name;
    std::function<void(PageLayoutWorld&)> open;
    /// How long the screen runs before it is looked at: its show animations done, a passing page still up.
    float settle = 2.0f;
};

/// The fillings of every page whose plain show animation is not how the game opens it, grouped by page; a
/// page may have several (the message dialog in each of its uses).
const std::vector<PageFill>& PageFills();
