/*
 * Binds the controls of an endless result page and returns them to a blank state around each
 * showing. OnCreateChild must run first, because it looks the controls up by path into the handles
 * that the other methods work through. ResetImages greys the stars after creation and again at
 * every hide, while OnShow zeroes the figures and hides the boxes, buttons and titles.
 * SetStarByRank then lights the stars on request. An empty handle is skipped throughout, so a
 * control absent from the page costs only its own display.
 */
#include "ui_race/UIPFinishEndless.h"

#include <string>

#include "app/GameConfig.h"
#include "engine/render/Material.h"
#include "ui/EventClickListener.h"
#include "ui/UITweenerBase.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPFinishEndless);

namespace {

void SetShown(const engine::Handle<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* object = go.Get()) object->SetActive(shown);
}

void SetZero(const engine::Handle<engine::Text>& text) {
    if (engine::Text* control = text.Get()) control->SetText("0");
}

}  // namespace

void UIPFinishEndless::OnCreateChild() {
    // A path that finds no control gives an empty handle, which SetShown later passes over.
    auto object = [this](const std::string& path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    auto text = [this](const std::string& path) { return engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(path)); };
    mBtnContinue = object("BtnContinue");
    mBtnUpload = object("BtnUpload");
    mBtnReplay = object("BtnReplay");
    mTex_Tishi = object("ItemRoot/Tex_Tishi");
    mTex_Kill = object("ItemRoot/ImgKill/Tex");
    mNum_Kill = text("ItemRoot/ImgKill/Num");
    mTex_Crystal = object("ItemRoot/ImgCrystal/Tex");
    mNum_Crystal = text("ItemRoot/ImgCrystal/Num");
    mTex_Chest = object("ItemRoot/ImgCheat/Tex");
    mNum_Chest = text("ItemRoot/ImgCheat/Num");
    mGoToOpenChest = object("ItemRoot/ImgCheat/Text");
    mTex_Fragment = object("ItemRoot/ImgFragment/Tex");
    mNum_Fragment = text("ItemRoot/ImgFragment/Num");
    mNum_RankScore = text("ItemRoot/ImgCoin/Num_RankScore");
    mFirstPassText = object("ItemRoot/Tex_FirstPassText");
    mLine4 = object("ItemRoot/BG1/Image_Line4");
    mVipImg = object("ItemRoot/ImgCoin/Num_RankScore/VipImage");
    mVipLv = text("ItemRoot/ImgCoin/Num_RankScore/VipImage/TxtVipLevel");
    mLookVipBtn = object("ItemRoot/Btn_LookVip");
    mCoinCtrl = object("ItemRoot/ImgCoin");
    mKillCtrl = object("ItemRoot/ImgKill");
    mCrystalCtrl = object("ItemRoot/ImgCrystal");
    mChestCtrl = object("ItemRoot/ImgCheat");
    mFragmentCtrl = object("ItemRoot/ImgFragment");
    mTex_Fail = object("ItemRoot/Tex_Fail");
    // The children are numbered from 1 and the array from 0, so star1 is index 0 and star3 is
    // index 2.
    for (uint32_t i = 0; i < STAR_COUNT; ++i)
        mStarList[i] = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("ItemRoot/StarList/star" + std::to_string(i + 1)));
    mImgWin = object("ItemRoot/CtrWin/ImgWin");
    mImgWingL = object("ItemRoot/CtrWin/ImgWingL");
    mImgWingR = object("ItemRoot/CtrWin/ImgWingR");
    mImgLose = object("ItemRoot/CtrLose/ImgLose");
    mTexScore = object("ItemRoot/CtrWin/ImgWin/Score");
    mTexNewScore = object("ItemRoot/CtrWin/NewScore");
    mMapName = object("ItemRoot/Title2/MapName");
    mWaveCnt = object("ItemRoot/Title2/WaveCnt");
    for (engine::GameObject* go : {mBtnUpload.Get(), mBtnContinue.Get(), mBtnReplay.Get(), mLookVipBtn.Get(), mGoToOpenChest.Get()})
        if (auto* listener = EventClickListener::Get(go))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    ResetImages();
}

void UIPFinishEndless::OnHide() {
    UIPageCore::OnHide();
    ResetImages();
}

// The index is not checked here; both callers loop below STAR_COUNT.
void UIPFinishEndless::Grey(uint32_t index, bool grey) {
    if (engine::Image* star = mStarList[index].Get())
        star->SetMaterial(grey ? GameConfig::MATERIAL_UI_GRAY()->ShaderName() : std::string());
}

void UIPFinishEndless::ResetImages() {
    for (uint32_t i = 0; i < STAR_COUNT; ++i) {
        Grey(i, true);
        engine::Image* star = mStarList[i].Get();
        // The shine sits two levels down, as the first child of the star's first child. Both child
        // counts are tested before GetChild, so a star without that nesting is only greyed.
        engine::Transform* first = star && star->transform()->ChildCount() ? star->transform()->GetChild(0) : nullptr;
        if (first && first->ChildCount()) first->GetChild(0)->gameObject()->SetActive(false);
    }
    SetShown(mLine4, false);
    SetShown(mFirstPassText, false);
    SetShown(mVipImg, false);
    SetShown(mLookVipBtn, false);
}

void UIPFinishEndless::OnShow() {
    UIPageCore::OnShow();
    // The stars and the fourth line are not touched here. They keep what ResetImages left at
    // creation or at the last hide, or what SetStarByRank has set since.
    for (auto* go : {&mBtnReplay, &mBtnUpload, &mBtnContinue, &mLookVipBtn, &mTex_Tishi, &mFirstPassText, &mVipImg})
        SetShown(*go, false);
    for (auto* number : {&mNum_RankScore, &mNum_Kill, &mNum_Crystal, &mNum_Chest, &mNum_Fragment}) SetZero(*number);
    for (auto* go : {&mTex_Fail, &mCoinCtrl, &mKillCtrl, &mCrystalCtrl, &mChestCtrl, &mFragmentCtrl, &mImgWin, &mImgWingL,
                     &mImgWingR, &mImgLose, &mTexNewScore, &mWaveCnt, &mMapName})
        SetShown(*go, false);
}

// With starCount 2, indexes 0 and 1 light up and index 2 turns grey. A count above STAR_COUNT
// lights all the stars, because the loop is bounded by the array.
void UIPFinishEndless::SetStarByRank(uint32_t starCount) {
    for (uint32_t i = 0; i < STAR_COUNT; ++i) {
        bool lit = i < starCount;
        Grey(i, !lit);
        if (!lit) continue;
        if (engine::Image* star = mStarList[i].Get())
            for (UITweenerBase* tween : star->gameObject()->GetComponents<UITweenerBase>()) {
                // Rewound first, so that a tween left at its end by an earlier showing plays again
                // from the start.
                tween->ResetToBeginning();
                tween->PlayForward();
            }
    }
}
