/*
 * Keeps the play, ad and revive counters and the rating answer in fields that mirror the local
 * store. DoInit creates the object and loads the fields; later changes made through the setters go
 * through Store, which updates the field and the store entry together. Nothing here saves the
 * store: MainObj does that on pause and quit.
 */
#include "app/KivoGame.h"

#include "app/state/GSBlank.h"
#include "app/state/GameStateMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "foundation/SimpleLSManager.h"

namespace {
engine::Handle<KivoGame> gInstance;
}

KivoGame* KivoGame::instance() { return gInstance.Get(); }

void KivoGame::DoInit() {
    // The handle reads as none once the object is gone, so a repeated call does nothing while it
    // lives and creates a new one afterwards.
    if (gInstance) return;
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    KivoGame* game = go->AddComponent<KivoGame>();
    gInstance = engine::Handle<KivoGame>(game);
    engine::GameObject::KeepAcrossLoads(go);
    game->ReadAll();
}

void KivoGame::ReadAll() {
    auto& ls = SimpleLSManager::instance();
    // A missing key reads as 0, which for the rating means not answered yet.
    m_Rate = ls.GetInt(KEY_RATE, 0);
    m_WinCount = ls.GetInt(KEY_WIN_COUNT, 0);
    m_PlayCount = ls.GetInt(KEY_PLAY_COUNT, 0);
    m_EnterGameCount = ls.GetInt(KEY_ENTER_GAME_COUNT, 0);
    m_AdmobShowCount = ls.GetInt(KEY_ADMOB_SHOW_COUNT, 0);
    m_VidnetAdsShowCount = ls.GetInt(KEY_VIDNETADS_SHOW_COUNT, 0);
    m_FacebookAdShowCount = ls.GetInt(KEY_FACEBOOKAD_SHOW_COUNT, 0);
    m_ReviveCount = ls.GetInt(KEY_REVIVE_COUNT, 0);
    m_DoubleRewardCount = ls.GetInt(KEY_DOUBLE_REWARD_COUNT, 0);
    m_ReviveAdCount = ls.GetInt(KEY_REVIVE_AD_COUNT, 0);
    m_GameOverShowAdCnt = ls.GetInt(KEY_GAMEOVER_SHOW_AD_COUNT, 0);
}

// Key and field must belong together, or the value would come back in another field at the next
// ReadAll.
void KivoGame::Store(const char* key, int32_t& field, int32_t value) {
    field = value;
    SimpleLSManager::instance().SetInt(key, value);
}

void KivoGame::RateLike() { Store(KEY_RATE, m_Rate, 1); }
// With -1, pIsRate is true but pIsRateLike is false.
void KivoGame::RateUnlike() { Store(KEY_RATE, m_Rate, -1); }
void KivoGame::AddEnterCount() { Store(KEY_ENTER_GAME_COUNT, m_EnterGameCount, m_EnterGameCount + 1); }

engine::Routine KivoGame::CorTryShowUpgradePage(int32_t, std::string) {
    for (;;) {
        GSBase* current = GameStateMgr::instance().GetTopActiveGameState();
        // A null state keeps waiting too, and the name is read only after that check.
        if (current && current->name() != GSBlank::STATE_NAME) co_return;
        co_await engine::WaitNextFrame{};
    }
}
void KivoGame::pAdmobShowCount(int32_t v) { Store(KEY_ADMOB_SHOW_COUNT, m_AdmobShowCount, v); }
void KivoGame::pVidnetAdsShowCount(int32_t v) { Store(KEY_VIDNETADS_SHOW_COUNT, m_VidnetAdsShowCount, v); }
void KivoGame::pFacebookAdShowCount(int32_t v) { Store(KEY_FACEBOOKAD_SHOW_COUNT, m_FacebookAdShowCount, v); }
void KivoGame::pGameOverShowAdCnt(int32_t v) { Store(KEY_GAMEOVER_SHOW_AD_COUNT, m_GameOverShowAdCnt, v); }
void KivoGame::pDoubleRewardCount(int32_t v) { Store(KEY_DOUBLE_REWARD_COUNT, m_DoubleRewardCount, v); }
void KivoGame::pReviveCount(int32_t v) { Store(KEY_REVIVE_COUNT, m_ReviveCount, v); }
void KivoGame::pReviveAdCount(int32_t v) { Store(KEY_REVIVE_AD_COUNT, m_ReviveAdCount, v); }
void KivoGame::pPlayCount(int32_t v) { Store(KEY_PLAY_COUNT, m_PlayCount, v); }
void KivoGame::pWinCount(int32_t v) { Store(KEY_WIN_COUNT, m_WinCount, v); }
