#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The pages a race's end opens, which the race pages and the shop pages above the race build: the result
/// page, the new-function notices, the trial-vehicle and failure-help offers, the card draw and the rating
/// prompt. Their pages install the entries when they are built; until then nothing opens, a page that
/// would be asked whether it exists answers no, and the rating prompt counts as never shown.
class RaceResultPages {
public:
    /// What the result page shows (UIPFinishMission::SetScoreDelay).
    struct Score {
        float delay = 1.0f;
        bool unlock = true;
        bool win = false;
        uint8_t stars = 0;
        int32_t rank = 0;
        uint32_t coin = 0, baseCoin = 0, score = 0, crystal = 0, baseCrystal = 0, chest = 0, fragment = 0,
                 baseFragment = 0;
    };

    /// The one table.
    static RaceResultPages& Current();
    /// Back to the defaults.
    static void Reset();

    /// Fetch (create on first use) and show the result page with its values.
    std::function<void(const Score& score)> showFinishMission;
    /// Hide the result page when it exists.
    std::function<void()> hideFinishMission;
    /// Add a notice to the new-function page (UIPGetNewFunction::AddInfo with the two texts).
    std::function<void(const std::string& title, const std::string& text)> addNewFunctionInfo;
    /// Whether the new-function page exists and holds a notice (UIPGetNewFunction::InfoEmpty false).
    std::function<bool()> newFunctionPending;
    /// The trial-vehicle offer (UIPGunProbation) and the failure help (UIPMissionFailHelper).
    std::function<void()> showGunProbation;
    std::function<void()> showMissionFailHelper;
    /// Show the card draw (UIPRandomReward) when it exists.
    std::function<void()> showRandomReward;
    /// UIPGotoRating::WAS_SHOW, read and set.
    std::function<bool()> ratingWasShown;
    std::function<void()> markRatingShown;
    /// Show the rating page; with cardAfter its hide shows the card draw.
    std::function<void(bool cardAfter)> showRating;
};
