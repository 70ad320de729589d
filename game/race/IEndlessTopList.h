#pragma once

#include <memory>

class G2C_TopList;

/// The endless top-list page as the endless logic reaches it: UIPEndlessTopList of the endless pages
/// implements it; the endless logic finds the page by class name.
class IEndlessTopList {
public:
    virtual ~IEndlessTopList() = default;

    /// Show the list's entries up to the first with score 0; none clears the rows.
    virtual void RefreshScrollList(std::shared_ptr<const G2C_TopList> data) = 0;
};
