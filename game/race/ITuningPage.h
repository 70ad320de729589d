#pragma once

/// The race-feel tuning page as the race camera reads it: UIPTest of the race pages implements it, and
/// the camera looks its live instance up by class name when it starts following a racer.
class ITuningPage {
public:
    /// The class name the page is registered and looked up under.
    static constexpr const char* PAGE_CLASS = "UIPTest";

    virtual ~ITuningPage() = default;

    /// The keep-parameters switch: while on, following a racer keeps the tuned camera parameters.
    virtual bool pNotChangeParam() const = 0;
};
