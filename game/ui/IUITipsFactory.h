#pragma once

class UITipsPageCore;

/// Makes the page of a rect tip; the game installs one into TipsData.
class IUITipsFactory {
public:
    virtual ~IUITipsFactory() = default;
    /// A tip page, or none.
    virtual UITipsPageCore* CreateAndGetSysTipsPage() = 0;
};
