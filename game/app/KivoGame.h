#pragma once

#include <cstdint>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/// Play counters and the rating answer, kept in the local store under their keys; a component on its
/// own persistent object "[KivoGame]".
class KivoGame : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "[KivoGame]";
    static constexpr const char* KEY_RATE = "RATE";
    static constexpr const char* KEY_ENTER_GAME_COUNT = "ENTER_GAME_COUNT";
    static constexpr const char* KEY_ADMOB_SHOW_COUNT = "ADMOB_SHOW_COUNT";
    static constexpr const char* KEY_VIDNETADS_SHOW_COUNT = "VIDNETADS_SHOW_COUNT";
    static constexpr const char* KEY_FACEBOOKAD_SHOW_COUNT = "FACEBOOKAD_SHOW_COUNT";
    static constexpr const char* KEY_GAMEOVER_SHOW_AD_COUNT = "GAMEOVER_SHOW_AD_COUNT";
    static constexpr const char* KEY_DOUBLE_REWARD_COUNT = "DOUBLE_REWARD_COUNT";
    static constexpr const char* KEY_REVIVE_COUNT = "REVIVE_COUNT";
    static constexpr const char* KEY_REVIVE_AD_COUNT = "REVIVE_AD_COUNT";
    static constexpr const char* KEY_WIN_COUNT = "WIN_COUNT";
    static constexpr const char* KEY_PLAY_COUNT = "PLAY_COUNT";

    /// The live component, or null before DoInit (or after its object is gone).
    static KivoGame* instance();
    /// Create the object once and read the counters from the store.
    static void DoInit();

    void RateLike();
    void RateUnlike();
    bool pIsRate() const { return m_Rate != 0; }
    bool pIsRateLike() const { return m_Rate == 1; }
    void AddEnterCount();
    /// Wait a frame at a time while there is no game state or the current one is "GSBlank", then end; the
    /// arguments are not used. Nothing starts it.
    engine::Routine CorTryShowUpgradePage(int32_t code, std::string upgradeUrl);

    int32_t pEnterGameCount() const { return m_EnterGameCount; }
    int32_t pAdmobShowCount() const { return m_AdmobShowCount; }
    void pAdmobShowCount(int32_t value);
    int32_t pVidnetAdsShowCount() const { return m_VidnetAdsShowCount; }
    void pVidnetAdsShowCount(int32_t value);
    int32_t pFacebookAdShowCount() const { return m_FacebookAdShowCount; }
    void pFacebookAdShowCount(int32_t value);
    int32_t pGameOverShowAdCnt() const { return m_GameOverShowAdCnt; }
    void pGameOverShowAdCnt(int32_t value);
    int32_t pDoubleRewardCount() const { return m_DoubleRewardCount; }
    void pDoubleRewardCount(int32_t value);
    int32_t pReviveCount() const { return m_ReviveCount; }
    void pReviveCount(int32_t value);
    int32_t pReviveAdCount() const { return m_ReviveAdCount; }
    void pReviveAdCount(int32_t value);
    int32_t pPlayCount() const { return m_PlayCount; }
    void pPlayCount(int32_t value);
    int32_t pWinCount() const { return m_WinCount; }
    void pWinCount(int32_t value);

    int32_t m_Rate = 0;
    int32_t m_EnterGameCount = 0;
    int32_t m_AdmobShowCount = 0;
    int32_t m_VidnetAdsShowCount = 0;
    int32_t m_FacebookAdShowCount = 0;
    int32_t m_GameOverShowAdCnt = 0;
    int32_t m_DoubleRewardCount = 0;
    int32_t m_ReviveCount = 0;
    int32_t m_ReviveAdCount = 0;
    int32_t m_WinCount = 0;
    int32_t m_PlayCount = 0;

protected:
    bool WantsFrameCallbacks() const override { return false; }

private:
    void ReadAll();
    static void Store(const char* key, int32_t& field, int32_t value);
};
