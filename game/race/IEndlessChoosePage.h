#pragma once

/// The endless choose page as the shell, the meta-game and the mission info page reach it: UIPEndlessChoose
/// implements it; callers find the page by class name.
class IEndlessChoosePage {
public:
    virtual ~IEndlessChoosePage() = default;

    /// The ticket text: owned count "/" maximum.
    virtual void RefreshTicketShow() = 0;
    /// Hide the gift button once its pack was bought.
    virtual void RefreshGiftBtn() = 0;
    /// Start a run of the selected map: refused with its tip while the map is locked, the power-above-range
    /// box when the vehicle is too strong, else one ticket spent and the race entered.
    virtual void BeginEndless() = 0;
};
