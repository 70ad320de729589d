#pragma once

/// The endless choose page as the mission info dialog hands it an endless start: UIPEndlessChoose of the
/// endless pages implements it; the dialog finds the live page by class name.
class IEndlessBegin {
public:
    virtual ~IEndlessBegin() = default;

    /// Start the run on the selected endless map (the ticket and power checks are the page's).
    virtual void BeginEndless() = 0;
};
