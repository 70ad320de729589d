#pragma once

#include <memory>

class G2C_TopList;

/// The endless choose page as the endless logic reaches it for the player's own entry: UIPEndlessChoose of
/// the endless pages implements it; the endless logic finds the page by class name.
class IEndlessChoose {
public:
    virtual ~IEndlessChoose() = default;

    /// Show the player's score and rank (rank 0: "Endless.NoRank") from the top list.
    virtual void RefreshMyInfo(std::shared_ptr<const G2C_TopList> data) = 0;
};
