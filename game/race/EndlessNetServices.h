#pragma once

#include <memory>

/// The endless mode's leaderboard requests to the game server (top lists, winner lists, prizes and the
/// score upload), which the network client brings: LogicEndless hands each call on here. The network
/// client installs its own; this base sends nothing, so without it every request quietly does nothing.
class EndlessNetServices {
public:
    virtual ~EndlessNetServices() = default;

    /// The installed services (this base until another is installed).
    static EndlessNetServices& Current();
    /// Install services; none puts the base back.
    static void Install(std::unique_ptr<EndlessNetServices> services);

    /// Upload the run's score for the selected map when the upload rule allows it.
    virtual void BeginUploadScore() {}
    /// Fetch the player's own top-list entry of the selected map for the choose page.
    virtual void BeginGetMyInfo() {}
    /// Open the top-list page of the shown map with fresh or cached data.
    virtual void ShowTopListPage() {}
    /// Open the winners page of the shown map with fresh or cached data.
    virtual void ShowWinnersPage() {}
    /// Claim the player's prize on the shown map.
    virtual void BeginGetEndlessAward() {}
};
