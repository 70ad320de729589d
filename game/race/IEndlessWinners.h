#pragma once

#include <memory>
#include <string>

class G2C_EndlessWinnerList;

/// The endless winners page as the endless logic reaches it: UIPEndlessWinners of the endless pages
/// implements it; the endless logic finds the page by class name.
class IEndlessWinners {
public:
    virtual ~IEndlessWinners() = default;

    /// Show the winners up to the first without a rank, with the claim button by the player's entry; none
    /// clears the rows.
    virtual void RefreshScrollList(std::shared_ptr<const G2C_EndlessWinnerList> data) = 0;
    /// After a claim: the claim button (mBtnGetAward) shows the text on its label and is disabled.
    virtual void SetAwardGot(const std::string& label) = 0;
};
