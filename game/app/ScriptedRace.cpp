#include "app/ScriptedRace.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "app/RaceAutopilot.h"

#include "app/menu/LogicMissionChoose.h"
#include "data/ItemSystem.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/ConfigXml.h"
#include "meta/LogicGiftSystem.h"
#include "race/CheckPoint.h"
#include "race/LogicEndless.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "ui/UIPageCore.h"
#include "ui/UISystem.h"

namespace {

std::optional<uint32_t> gMission;
uint32_t gSeed = ScriptedRace::RACE_SEED;
bool gAutopilot = false;
/// A scripted race was entered; its start and end are logged.
bool gWatching = false;
bool gSawStart = false;
bool gSawOver = false;
bool gSawKnockOut = false;
/// The pause seen last once the race had started (an offer or the pause page pauses it).
bool gSawPause = false;
/// Past the stick's dead zone the car's tilt gain of 7 turns any deflection into full lock, so the stick
/// steers like a thumb on the keys: full one way, full the other, or straight on.
constexpr float kStickLock = 0.3f;
constexpr const char* kRaceMenu = "UIPRaceMenu";

RaceAutopilot gPilot;
/// Where a HUD button is being tapped: pressed one frame, let go the next.
std::optional<engine::Vector2> gTap;

/// The race HUD's control at a path, when the HUD is up.
engine::RectTransform* HudControl(const std::string& path) {
    UIPageCore* hud = UISystem::instance().GetUIPage(std::string(kRaceMenu));
    return hud && hud->pVisible() ? hud->GetChildCtrl(path) : nullptr;
}

/// How many of a power-up the HUD's button shows left (0 when the button is not shown).
int32_t Offered(const char* button) {
    engine::RectTransform* rect = HudControl(button);
    engine::RectTransform* text = HudControl(std::string(button) + "/ItemCnt/Text");
    if (!rect || !rect->gameObject()->ActiveInHierarchy() || !text) return 0;
    auto* label = text->gameObject()->GetComponent<engine::Text>();
    if (!label) return 0;
    std::string_view shown = label->GetText();
    int32_t left = 0;
    std::from_chars(shown.data(), shown.data() + shown.size(), left);
    return std::max(left, 0);
}

/// The HUD control a button of the autopilot is.
const char* ControlOf(RaceAutopilot::Button button) {
    switch (button) {
        case RaceAutopilot::Button::Nitro: return "BtnN2O";
        case RaceAutopilot::Button::Missile: return "BtnMafengwo";
        case RaceAutopilot::Button::Invisibility: return "BtnYinshen";
        case RaceAutopilot::Button::Shield: return "BtnHudun";
        case RaceAutopilot::Button::PropBox: return "PropBtn/prop";
        case RaceAutopilot::Button::None: break;
    }
    return nullptr;
}

}  // namespace

void ScriptedRace::SetMission(std::optional<uint32_t> missionId) { gMission = missionId; }

void ScriptedRace::SetSeed(uint32_t seed) { gSeed = seed; }

std::optional<uint32_t> ScriptedRace::Mission() { return gMission; }

std::vector<uint32_t> ScriptedRace::MissionIds() {
    std::vector<uint32_t> ids;
    ConfigXml table("Config/ItemInfo/ItemInfo");
    if (!table.IsValid() || !table.FindNode("MissionCfg") || !table.IntoNode()) return ids;
    while (table.FindNode("Mission")) ids.push_back(table.GetAttrib_UInt("id"));
    return ids;
}

bool ScriptedRace::EnterPendingRace() {
    if (!gMission) return false;
    uint32_t id = *gMission;
    gMission.reset();
    ItemInfoPtr mission = ItemSystem::instance().GetItemInfo(id);
    if (!mission || !mission->pMissionCfg()) {
        engine::Log::Error("scripted race: no mission " + std::to_string(id) + " in the item registry");
        return false;
    }
    EnsureVehicle();
    // The race's draws from one seed, so a scripted run races the same race every time.
    engine::Random::InitState(gSeed);
    gWatching = true;
    engine::Log::Info("scripted race: mission " + std::to_string(id) + " in " + mission->pMissionCfg()->pSceneName());
    // An endless mission starts as its map's page starts it: that map selected, so the race gets its AI
    // field and its points, not those of the map chosen last.
    if (mission->pMissionCfg()->pIsEndless())
        for (int32_t map = 1; map <= 3; ++map)
            if (const LogicEndless::EndlessMapInfo* info = LogicEndless::GetEndlessMap(map); info && info->mMissionId == id) {
                LogicEndless::instance().pSelectedMapId(map);
                LogicEndless::instance().AnimationJumpToEndlessMode();
                return true;
            }
    LogicMissionChoose::instance().AnimationJumpToMissionBattle(mission);
    return true;
}

void ScriptedRace::EnsureVehicle() {
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    if (!info || archive.IsOwnItem(info->pCurGunId())) return;
    std::vector<ItemInfoPtr> guns = ItemSystem::instance().GetItemInfoList(EItemType::Gun);
    if (guns.empty()) return;
    // As the weapon guide of the menus would have done: the first vehicle, owned and driven.
    uint32_t gun = guns.front()->mItemId;
    if (!archive.IsOwnItem(gun)) archive.UpdateItem(gun, 1, false);
    info->pCurGunId(gun);
    ArchiveStore::Current().SetUInt(LocalStorgeConst::CUR_GUN_ID, gun);
    ArchiveStore::Current().Save();
    engine::Log::Info("scripted race: the player owns no vehicle, so races gun " + std::to_string(gun));
}

void ScriptedRace::SetAutopilot(bool on) { gAutopilot = on; }

bool ScriptedRace::Autopilot() { return gAutopilot; }

void ScriptedRace::OnFrame() {
    if (!LogicGame::isInstanceExist()) return;
    LogicGame& game = LogicGame::instance();
    if (gWatching) {
        double now = engine::Time::UnscaledTime();
        if (game.mStartRace && !gSawStart) {
            gSawStart = true;
            engine::Log::Info("scripted race: started at " + std::to_string(now) + " s");
        }
        // Knocked out, the race waits on the revive offer.
        if (game.mPlayerHost && game.mStartRace && game.mPlayerHost->pHp() <= 0 && !gSawKnockOut) {
            gSawKnockOut = true;
            engine::Log::Info("scripted race: knocked out on lap " + std::to_string(game.mPlayerHost->pCurLap()) + " after " +
                              std::to_string(game.mTimeEscape) + " s of race");
        }
        if (game.mStartRace && !game.mRaceOver && game.mPause != gSawPause) {
            gSawPause = game.mPause;
            engine::Log::Info(gSawPause ? "scripted race: paused" : "scripted race: resumed");
        }
        if (game.mRaceOver && !gSawOver) {
            gSawOver = true;
            // What the finish paid: the mission's award and the coins picked up on the way.
            engine::Log::Info("scripted race: over after " + std::to_string(game.mTimeEscape) + " s of race, rank " +
                              std::to_string(game.mCurRank) + ", " + std::to_string(game.mStarCnt) + " stars, " +
                              std::to_string(game.mBaseCoinCnt) + " + " + std::to_string(game.mCoin) +
                              " coins: " + game.mFinishGameTips);
        }
    }
    if (gAutopilot) {
        DriveAutopilot(game);
        DeclineReLive(game);
    }
}

void ScriptedRace::LogStandings() {
    if (!gWatching || !LogicGame::isInstanceExist()) return;
    LogicGame& game = LogicGame::instance();
    if (!game.mStartRace || game.mRaceOver) return;
    engine::Log::Info("scripted race: under way after " + std::to_string(game.mTimeEscape) + " s of race, rank " +
                      std::to_string(game.mCurRank));
    int index = 0;
    for (const std::shared_ptr<NPC>& racer : game.mPlayersList) {
        engine::Transform* root = racer->mRigidbodyTransform.Get();
        engine::Vector3 p = root ? root->Position() : engine::Vector3::Zero();
        engine::Vector3 f = root ? root->Forward() : engine::Vector3::Zero();
        char line[256];
        std::snprintf(line, sizeof line, "scripted race: racer %d (%s) lap %d checkpoint %d at %.9g %.9g %.9g heading %.9g %.9g %.9g speed %.9g hp %d",
                      index++, racer->pIsHost() ? "player" : racer->pIsPingminChe() ? "traffic" : "AI", racer->pCurLap(),
                      racer->pCurCPId(), p.x, p.y, p.z, f.x, f.y, f.z, racer->mNowSpeed, racer->pHp());
        engine::Log::Info(line);
    }
}

void ScriptedRace::DeclineReLive(LogicGame& game) {
    if (!game.m_IsReLiveUI) return;
    // As a player closing the offer without buying: the race ends lost.
    engine::Log::Info("scripted race: the autopilot declines the revive offer");
    if (const char* pageClass = LogicGiftSystem::PageOf(EGiftID::Revive))
        if (UIPageCore* page = UISystem::instance().GetUIPage(std::string(pageClass))) page->Hide();
    LogicGiftSystem::instance().HandleBuyGiftFail(EGiftID::Revive);
}

void ScriptedRace::DriveAutopilot(LogicGame& game) {
    // A tap of the last frame lifts first; the next one waits a frame.
    bool lifting = gTap.has_value();
    if (lifting) {
        engine::Input::InjectPointer(engine::Input::kMouseLeft, *gTap, false);
        gTap.reset();
    }
    RaceAutopilot::Offers offers;
    offers.nitro = Offered(ControlOf(RaceAutopilot::Button::Nitro));
    offers.missile = Offered(ControlOf(RaceAutopilot::Button::Missile));
    offers.invisibility = Offered(ControlOf(RaceAutopilot::Button::Invisibility));
    offers.shield = Offered(ControlOf(RaceAutopilot::Button::Shield));
    engine::RectTransform* box = HudControl("PropBtn/prop");
    if (box && box->gameObject()->ActiveInHierarchy() && game.mPlayerHost) offers.propBox = game.mPlayerHost->pCurPropItem();
    if (!game.mStartRace) gPilot.Reset();

    RaceAutopilot::Controls controls = gPilot.Drive(game, offers, engine::Time::UnscaledDeltaTime());
    engine::Input::InjectStick(controls.steer * kStickLock, 0.0f);
    const char* control = ControlOf(controls.press);
    engine::RectTransform* rect = control && !lifting ? HudControl(control) : nullptr;
    if (!rect) return;
    // A finger on the button's middle, as a player taps it.
    std::array<engine::Vector3, 4> corners = rect->GetWorldCorners();
    engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(rect, (corners[0] + corners[2]) * 0.5f);
    engine::Input::InjectMouseMove(at);
    engine::Input::InjectPointer(engine::Input::kMouseLeft, at, true);
    gTap = at;
}
