#pragma once

/// The win or lose banner of a race end (UIPFinishTip, in the race pages, implements it). The race fetches
/// the page by class name ("QyxUI/Page/", "UIPFinishTip"), shows it, casts it to this and tells the result.
class IFinishTip {
public:
    virtual ~IFinishTip() = default;

    /// Show the banner of the result; the page hides itself 3 seconds later.
    virtual void ShowWinOrLose(bool win) = 0;
};
