#pragma once

#include <cstdint>

class UIPageCore;

/// The rating prompt: its page, the game's store listing and the diamonds for rating.
class LogicRating {
public:
    static constexpr uint32_t POP_MISSION = 2;
    static constexpr uint32_t POP_LIMIT = 5;
    static constexpr const char* PAGE_NAME = "UIPGotoRating";

    static LogicRating& instance();
    static bool isInstanceExist();

    /// The rating page with its show animation.
    void PopRatingDialog();
    /// The store listing of the setting meta.rating_url in the browser; nothing (one log line) when it is
    /// empty, and nothing but a log line for an address that is not http or https.
    void GotoRatingPage();
    /// One more showing of the prompt, saved. Nothing calls it at present.
    void AddAndSavePopCount();
    /// The diamonds for rating with their popup, saved. Nothing calls it at present.
    void ObtainReward();
    /// The reward popup closed: the rating page goes when shown.
    void Callback_ObtainReward(UIPageCore* page);
    /// Nothing.
    void DoInitialize() {}

    bool pIsPopOnce() const { return mIsPopOnce; }
    void pIsPopOnce(bool value) { mIsPopOnce = value; }

    bool mIsPopOnce = false;
};
