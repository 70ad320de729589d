/*
 * Runs the top bar of the endless battle: health, coins, kills, wave progress and the offer of a
 * vial. OnCreateChild binds the controls and measures the wave track, and both wave methods turn
 * wave numbers into positions with that width, so it must run first. OnShow resets the display,
 * and UpdateHp then applies each health change to mCurHp. ShowReLive opens a buy dialog whose
 * answer arrives in OnSysMsgDlg.
 */
#include "ui_race/UIPEndlessBattleTop.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/GameConfig.h"
#include "app/audio/AudioSystem.h"
#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/resources/Instantiate.h"
#include "foundation/TextSystem.h"
#include "meta/LogicBuySystem.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/EventClickListener.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

KIVO_REGISTER_PAGE(UIPEndlessBattleTop);

namespace {

std::string Text(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

// The cast drops the fraction: 37.9 of 100 reads "37/100", and 0.4 reads "0/100" although some
// health is left.
std::string HpText(float hp, uint32_t maxHp) {
    return std::to_string(static_cast<int64_t>(hp)) + "/" + std::to_string(maxHp);
}

/// The maximum HP of the current character's level; none when it is not configured or owned at a level.
std::optional<uint32_t> CharacterMaxHp() {
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    const PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    // Without archive info the driver is null, and the return below keeps info from being
    // dereferenced later.
    ItemInfoPtr driver = info ? ItemSystem::instance().GetItemInfo(info->mCurCharacterId) : nullptr;
    if (!driver || !driver->pCharacterCfg()) return std::nullopt;
    std::shared_ptr<ItemArchiveInfo> record = archive.GetItemArchiveInfo(info->mCurCharacterId);
    if (!record || record->mCharacterLevel == 0) return std::nullopt;
    // The level's maximum HP is stored in its mSkillOneValue.
    return driver->pCharacterCfg()->GetLevelInfo(record->mCharacterLevel).mSkillOneValue;
}

}  // namespace

void UIPEndlessBattleTop::OnCreateChild() {
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    mBtnPlusGas = object("HP/BtnPlus");
    mBtnReturn = object("BtnReturn");
    mSliderGas = engine::Handle<engine::Slider>(GetChildCtrl<engine::Slider>("HP/Slider"));
    mIconGas = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("HP/Icon"));
    mTextGas = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("HP/Text"));
    mTxtCoin = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ImgCoin/Txt"));
    mTxtKill = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ImgKill/Txt"));
    mTxtScore = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ImgScore/TxtScore"));
    mTxtWaveCnt = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ImgScore/ImgWave/TxtWave"));
    mSliderProgress = engine::Handle<engine::Slider>(GetChildCtrl<engine::Slider>("MFlag"));
    mImgMonsterWave = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("MFlag/ProgressRect/Image"));
    // The marker's parent is the track it moves along, so the marker must be bound before this.
    // Without a track the width is 0 and each wave position comes out as 0.
    auto* progress = dynamic_cast<engine::RectTransform*>(mImgMonsterWave.Get() ? mImgMonsterWave->transform()->Parent() : nullptr);
    mMaxWaveWidth = progress ? GameConfig::GetPixelWidth(progress) : 0.0f;
    // Counts the flags made by SetMWaveFlag; starting from 0 gives the first flag number 1.
    mTotalWave = 0;
    mPanelGas = engine::Handle<engine::RectTransform>(GetChildCtrl("HP"));
    // The whole HP panel is clickable as well as its plus button, and all three controls report to
    // UIPointerClick.
    for (engine::GameObject* go : {mPanelGas.Get() ? mPanelGas->gameObject() : nullptr, mBtnReturn.Get(), mBtnPlusGas.Get()})
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
}

void UIPEndlessBattleTop::OnShow() {
    UIPageCore::OnShow();
    if (engine::Text* text = mTextGas.Get()) text->SetText("");
    // When the maximum is unknown, mMaxHp and mCurHp keep their earlier values and are shown again
    // below.
    if (std::optional<uint32_t> maxHp = CharacterMaxHp()) {
        mMaxHp = *maxHp;
        mCurHp = static_cast<float>(*maxHp);
    }
    // Only the displayed value loses its sign; mCurHp itself is not changed.
    InitHp(std::fabs(mCurHp), mMaxHp);
    if (engine::Text* text = mTxtCoin.Get()) text->SetText("x 0");
    if (engine::Text* text = mTxtKill.Get()) text->SetText("x 0");
    if (engine::Slider* progress = mSliderProgress.Get()) progress->SetValue(0.0f);
}

// Only draws the values it is given and stores neither. UpdateHp goes on counting from mCurHp,
// whatever was drawn here.
void UIPEndlessBattleTop::InitHp(float CurHp, uint32_t MaxHp) {
    if (engine::Slider* bar = mSliderGas.Get()) {
        // The range is set before the value, so the value is placed on the new scale.
        bar->SetMinValue(0.0f);
        bar->SetMaxValue(static_cast<float>(MaxHp));
        bar->SetValue(CurHp);
    }
    if (engine::Text* text = mTextGas.Get()) text->SetText(HpText(CurHp, MaxHp));
}

// deHp is a signed change, not a new value. With mCurHp at 80 and MaxHp at 100, +30 gives 110 and
// is held at 100, while -90 gives -10 and is held at 0. A lower maximum also pulls health down: a
// change of 0 with MaxHp 50 turns 80 into 50.
void UIPEndlessBattleTop::UpdateHp(float deHp, uint32_t MaxHp) {
    if (engine::Slider* bar = mSliderGas.Get()) bar->SetMaxValue(static_cast<float>(MaxHp));
    mCurHp = std::clamp(mCurHp + deHp, 0.0f, static_cast<float>(MaxHp));
    if (engine::Slider* bar = mSliderGas.Get()) bar->SetValue(mCurHp);
    if (engine::Text* text = mTextGas.Get()) text->SetText(HpText(mCurHp, MaxHp));
}

// Adds one flag to the track at the share of it that now has of total. A total of 0 or less is
// refused, since it is the divisor below.
void UIPEndlessBattleTop::SetMWaveFlag(int32_t now, int32_t total) {
    if (total <= 0) return;
    engine::Image* marker = mImgMonsterWave.Get();
    engine::Transform* progress = marker ? marker->transform()->Parent() : nullptr;
    engine::GameObject* flag = engine::Instantiate(WAVE_FLAG_TEMPLATE, progress ? progress->gameObject() : nullptr);
    if (!flag) return;
    // Counted only after the flag exists, so a failed instantiation leaves no gap in the numbers.
    ++mTotalWave;
    flag->SetName(flag->Name() + std::to_string(mTotalWave));
    flag->transform()->SetLocalScale(engine::Vector3::One());
    flag->transform()->SetLocalPosition(engine::Vector3::Zero());
    if (auto* rt = dynamic_cast<engine::RectTransform*>(flag->transform())) {
        // Both anchors sit at the middle of the track's left edge, so the x below is measured from
        // that edge. They are set before the position, which is relative to them.
        rt->SetAnchorMin({0.0f, 0.5f});
        rt->SetAnchorMax({0.0f, 0.5f});
        // The casts avoid integer division, which would make 2 / 5 zero. Wave 2 of 5 on a track
        // 300 wide gives 0.4 * 300 = 120.
        float x = static_cast<float>(now) / static_cast<float>(total) * mMaxWaveWidth;
        rt->SetAnchoredPosition({x, 0.0f});
    }
}

// Moves the marker and the slider to the same fraction. Wave 3 of 4 gives 0.75, which is x = 150
// on a track 200 wide. The cap on now keeps a wave beyond the total at the end: 7 of 5 counts as
// 1.
void UIPEndlessBattleTop::RefreshMonsterWaveFlag(int32_t now, int32_t total) {
    if (total <= 0) return;
    float fraction = static_cast<float>(std::min(now, total)) / static_cast<float>(total);
    if (engine::Image* marker = mImgMonsterWave.Get())
        if (auto* rt = dynamic_cast<engine::RectTransform*>(marker->transform()))
            rt->SetAnchoredPosition({fraction * mMaxWaveWidth, rt->AnchoredPosition().y});
    // Scaled by the slider's own maximum, so the fraction fits whatever range the slider has,
    // provided it starts at 0.
    if (engine::Slider* progress = mSliderProgress.Get()) progress->SetValue(fraction * progress->MaxValue());
}

// Passes this page as the receiver and MSG_RELIVE as the id by which OnSysMsgDlg recognises the
// answer.
void UIPEndlessBattleTop::ShowReLive() {
    UIPSysMsgDlg::ShowBuy(this, Text("HpVial.Buy.Buy"), Text("HpVial.Buy.Desc"), EPayType::Diamond, RELIVE_PRICE,
                          Text("Common.Buy"), MSG_RELIVE);
}

bool UIPEndlessBattleTop::OnSysMsgDlg(UIPageCore*, int32_t msgID, int32_t btnID, const std::any&) {
    constexpr uint32_t vial = PlayerArchiveMgr::DEFAULT_HPVIAL_ID;
    // The order of the conditions matters: BuyItem spends diamonds and stands last, so it runs
    // only for the buy button of this dialog and a vial that has item info.
    if (msgID == MSG_RELIVE && btnID == ESysMsgDlgBtn::BUY && ItemSystem::instance().GetItemInfo(vial) &&
        LogicBuySystem::instance().BuyItem(vial, EItemType::Prop, 1, EPayType::Diamond) == EPayResultCode::PC_SUCCESS) {
        UISystem::pFloatTips().Show_GT("Buy.Item.Succeed.NoName");
        AudioSystem::instance().pSound().PlayGameSound("Character/GetReward");
    }
    // Returns true for each message, also when the dialog was another one or the purchase failed.
    return true;
}
