/*
 * Presents a pet the player has obtained: a rendered preview, level, partner, skills and a button
 * to buy another. RefreshUI fills the page from the item info and the player's record and picks
 * the currency for the next purchase. Buying again hides this page, shows UIPGetPetIng and starts
 * a timed wait; the static OnBlockOPFinish_ToGetPet then opens a page for the new pet. Since
 * OnHide deletes the page, nothing carries over from one result to the next except the id handed
 * to that wait.
 */
#include "ui_menu/UIPGetPet.h"

#include "data/ItemSystem.h"
#include "data/archive/ItemArchiveInfo.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/PetCfg.h"
#include "engine/resources/Instantiate.h"
#include "app/menu/LogicMainMenu.h"
#include "meta/LogicPet.h"
#include "meta/MetaHooks.h"
#include "meta/MetaTips.h"
#include "ui/EventClickListener.h"
#include "ui/RenderTextureCtrl.h"
#include "ui/UIBlockOP.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_menu/UIPGetPetIng.h"
#include "ui_menu/UIPPet.h"

KIVO_REGISTER_PAGE(UIPGetPet);
KIVO_REGISTER_PAGE(UIPGetPetIng);

namespace {

constexpr const char* PAGE_FOLDER = "QyxUI/Page/";
const engine::Vector3 RENDER_OFFSET{0.051f, -0.542f, 15.627f};
const engine::Vector3 RENDER_ROTATION{-16.8f, -105.1f, -9.52f};
/// The preview camera frames a model standing on its origin; our pet models are centred on their bodies, so
/// each stands on a stage of its own, lifted by about half its height.
constexpr float PREVIEW_LIFT = 0.38f;

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetShown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetShown(engine::Component* component, bool on) {
    if (component) component->gameObject()->SetActive(on);
}

bool Is(engine::GameObject* clicked, engine::Component* control) { return control && clicked == control->gameObject(); }

// Turned on when the wait begins and off when the player closes the result or leaves for the pet
// page, so it covers both the wait and the result.
void SetDoNotEscape(bool value) { MetaHooks::Current().mMainObjSetDoNotEscape(value); }

}  // namespace

UIPGetPet::UIPGetPet() = default;
UIPGetPet::~UIPGetPet() = default;

void UIPGetPet::OnCreateChild() {
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    auto text = [this](const char* path) { return engine::Handle<engine::Text>(GetChildCtrl<engine::Text>(path)); };
    auto image = [this](const char* path) { return engine::Handle<engine::Image>(GetChildCtrl<engine::Image>(path)); };
    auto button = [this](const char* path) {
        return engine::Handle<engine::Button>(GetChildCtrl<engine::Button>(path));
    };
    mBtnClose = button("BtnClose");
    mRenderImage = engine::Handle<engine::RawImage>(GetChildCtrl<engine::RawImage>("ImgPlayerBG/PlayerRawImage"));
    mPetNameTxt = text("ImgPlayerBG/ImgInfo/PetName");
    mPetRankIma = image("ImgPlayerBG/ImgInfo/Rank");
    mPetLvTxt = text("ImgPlayerBG/PetLv");
    mLvUpIma = object("ImgPlayerBG/ImaUpLv");
    mCpIma = image("Tips_zuhe/touxiang");
    mCpNameTxt = text("Tips_zuhe/Text_name");
    mCpBuffTxt = text("Tips_zuhe/Tips");
    mSkillTipsTxt_1 = text("Tips_nengli/Tip1");
    mSkillTipsTxt_2 = text("Tips_nengli/Tip2");
    mSkillTipsTxt_3 = text("Tips_nengli/Tip3");
    mPetManualTxt = text("Tips_jianjie/Tips");
    mGoToUpBtn = button("UpBtn");
    mBuyAgainBtn = button("AgainBtn");
    mBuyIma = image("AgainBtn/Ima_cost");
    mBuyTxt = text("AgainBtn/CostNum");
    mLvMaxIma = object("ImaMaxLv");
    // The three buttons share one handler, which tells them apart by the clicked object. Buttons
    // that were not found are skipped.
    for (engine::Button* btn : {mBtnClose.Get(), mGoToUpBtn.Get(), mBuyAgainBtn.Get()})
        if (btn)
            if (auto* listener = EventClickListener::Get(btn->gameObject()))
                listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                    UIPointerClick(data, clicked);
                };
}

void UIPGetPet::OnShow() {
    UIPageCore::OnShow();
    showPetId = 0;
}

void UIPGetPet::OnHide() {
    UIPageCore::OnHide();
    ClearRenderTextureUnit();
    // Has to stay last: the page gives itself up here, so no member may be touched afterwards. The
    // preview stage is a separate object and is released before that.
    UISystem::instance().DeleteUIPage(this);
}

// The model is a child of the stage and goes with it, so its handles are only emptied. Calling
// this with nothing built does no harm, which ShowModel relies on for its first run.
void UIPGetPet::ClearRenderTextureUnit() {
    if (m_RenderTextureUnit) m_RenderTextureUnit->Destroy();
    m_RenderTextureUnit.reset();
    if (engine::GameObject* stage = mPreviewStage.Get()) engine::GameObject::Destroy(stage);
    mPreviewStage = {};
    mPetObj = {};
    mAnim = {};
    mPetTrans = {};
}

void UIPGetPet::RefreshUI(uint32_t petId) {
    showPetId = petId;
    ItemInfoPtr pet = ItemSystem::instance().GetItemInfo(petId);
    auto record = PlayerArchiveMgr::instance().GetItemArchiveInfo(petId);
    // Needs a pet with its config and a record of the player owning it; otherwise the page keeps
    // whatever it showed before.
    if (!pet || !pet->petCfg || !record) return;
    const uint32_t rank = pet->petCfg->mRank;
    // Ranks 1 and 2 are paid in coins, 3 and 4 in diamonds; any other rank keeps the earlier type.
    // It must be settled before ShowButton, which picks icon and price by it, and a later click on
    // the buy button passes it on.
    if (rank == 1 || rank == 2) petPayType = EPayType::Coin;
    else if (rank == 3 || rank == 4) petPayType = EPayType::Diamond;
    ShowModel(pet);
    ShowUnderTips(pet, *record);
    ShowCpInfo(pet);
    ShowSkillTips(pet);
    ShowManual(pet);
    ShowButton(pet, *record);
}

void UIPGetPet::ShowModel(const ItemInfoPtr& pet) {
    // Clears the previous preview first, so repeated refreshes do not pile up stages.
    ClearRenderTextureUnit();
    engine::GameObject* stage = engine::GameObject::Create("PetPreviewStage");
    // Stored before the model is loaded, so that ClearRenderTextureUnit can still find the stage
    // if loading fails and the method returns early.
    mPreviewStage = engine::Handle<engine::GameObject>(stage);
    engine::GameObject* model = engine::Instantiate(pet->petCfg->mPrefabPath, stage, false);
    if (!model) return;
    model->transform()->SetLocalPosition({0.0f, PREVIEW_LIFT, 0.0f});
    mPetObj = engine::Handle<engine::GameObject>(model);
    mPetTrans = engine::Handle<engine::Transform>(model->transform());
    model->transform()->SetLocalScale(engine::Vector3::One() * MODEL_SCALE);
    // The Animation is looked for on the model's first child, not on its root; a model without
    // children leaves the handle empty.
    engine::GameObject* child = model->Child(0);
    mAnim = engine::Handle<engine::Animation>(child ? child->GetComponent<engine::Animation>() : nullptr);
    if (pet->petCfg->mShowAction != LogicMainMenu::NO_ACTION)
        LogicMainMenu::pAnimator().playLoop(model, pet->petCfg->mShowAction);
    m_RenderTextureUnit =
        RenderTextureCtrl::CreateRenderTextureUnit(RENDER_SIZE, RENDER_SIZE, stage, RENDER_OFFSET, RENDER_ROTATION);
    if (m_RenderTextureUnit && mRenderImage.Get()) mRenderImage->SetTexture(m_RenderTextureUnit->rt);
}

void UIPGetPet::ShowUnderTips(const ItemInfoPtr& pet, const ItemArchiveInfo& record) {
    SetText(mPetNameTxt.Get(), pet->pRealName());
    if (engine::Image* rank = mPetRankIma.Get()) rank->SetSprite(LogicPet::GetPetRankPath(pet->petCfg->mRank));
    SetText(mPetLvTxt.Get(), MetaTips::Text("Common.LabelValue", {MetaTips::Text("PlayerInfo.Level"), record.mCharacterLevel}));
    SetShown(mLvUpIma.Get(), record.mCharacterLevel < pet->petCfg->mR_MaxLv);
}

void UIPGetPet::ShowCpInfo(const ItemInfoPtr& pet) {
    ItemInfoPtr partner = ItemSystem::instance().GetItemInfo(pet->petCfg->mCpId);
    // Without a partner the fields stay as they were.
    if (!partner) return;
    if (engine::Image* icon = mCpIma.Get()) icon->SetSprite(partner->mIconPath);
    SetText(mCpNameTxt.Get(), partner->pRealName());
    SetText(mCpBuffTxt.Get(), pet->petCfg->mCpBuffDesc);
}

void UIPGetPet::ShowSkillTips(const ItemInfoPtr& pet) {
    const std::string skill = MetaTips::Text(pet->petCfg->mSkillName);
    SetText(mSkillTipsTxt_1.Get(), skill);
    SetText(mSkillTipsTxt_2.Get(), MetaTips::Text("Common.LabelValue", {MetaTips::Text("Pet.Speed.Text"), pet->petCfg->mSpeedDesc}));
    SetText(mSkillTipsTxt_3.Get(), skill);
}

void UIPGetPet::ShowManual(const ItemInfoPtr& pet) { SetText(mPetManualTxt.Get(), pet->pRealDesc()); }

void UIPGetPet::ShowButton(const ItemInfoPtr& pet, const ItemArchiveInfo& record) {
    const PetCfg& cfg = *pet->petCfg;
    const std::string name = pet->pRealName();
    if (record.mCharacterLevel < cfg.mR_MaxLv) {
        SetShown(mGoToUpBtn.Get(), true);
        SetShown(mLvMaxIma.Get(), false);
        // With a maximum of 5, level 1 gives the GoTo tip, levels 2 to 4 the LvUp tip, and level 5
        // takes the other branch with the LvMax tip.
        MetaTips::Show(record.mCharacterLevel < 2 ? "Pet.SummonTips.GoTo" : "Pet.SummonTips.LvUp", {name});
    } else {
        SetShown(mGoToUpBtn.Get(), false);
        SetShown(mLvMaxIma.Get(), true);
        MetaTips::Show("Pet.SummonTips.LvMax", {name});
    }
    // Shows the price of the pet on view, in the currency RefreshUI derived from its rank: a rank
    // 3 pet shows mCost_Diamond.
    if (petPayType == EPayType::Diamond) {
        if (engine::Image* icon = mBuyIma.Get()) icon->SetSprite("Icon_Diamond");
        SetText(mBuyTxt.Get(), std::to_string(cfg.mCost_Diamond));
    } else if (petPayType == EPayType::Coin) {
        if (engine::Image* icon = mBuyIma.Get()) icon->SetSprite("Icon_Coin");
        SetText(mBuyTxt.Get(), std::to_string(cfg.mCost_Coin));
    }
}

void UIPGetPet::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    if (Is(clicked, mBtnClose.Get())) {
        AnimationHide();
        SetDoNotEscape(false);
    } else if (Is(clicked, mGoToUpBtn.Get())) {
        SetDoNotEscape(false);
        AnimationHide();
        if (auto* pets = UISystem::instance().GetUIPage<UIPPet>()) {
            pets->AnimationShow();
            pets->GoToPetUI();
        }
    } else if (Is(clicked, mBuyAgainBtn.Get())) {
        const uint32_t petId = LogicPet::instance().BuyRamdomPet(petPayType);
        // An id of 0 means no pet was bought; the page then stays open and no wait starts.
        if (petId == 0) return;
        mBuyPetId = petId;
        AnimationGoToGetPetUI(mBuyPetId);
        AnimationHide();
    }
}

void UIPGetPet::AnimationGoToGetPetUI(uint32_t petId) {
    SetDoNotEscape(true);
    if (auto* waiting = UISystem::instance().CreateAndGetUIPage<UIPGetPetIng>(PAGE_FOLDER)) waiting->Show();
    // The callback is static and gets the id as its data, because this page is hidden, and thereby
    // deleted, while the wait is running. Capturing this here would leave a dangling pointer.
    UISystem::pUIBlockOP().Begin(SUMMON_WAIT_SECONDS, &UIPGetPet::OnBlockOPFinish_ToGetPet, petId);
}

void UIPGetPet::OnBlockOPFinish_ToGetPet(const std::any& userData) {
    // The waiting page is closed and the counts are refreshed before the id is checked, so a
    // missing id cannot leave the waiting page open.
    if (auto* waiting = UISystem::instance().GetUIPage<UIPGetPetIng>()) waiting->Hide();
    if (auto* pets = UISystem::instance().GetUIPage<UIPPet>()) pets->RefreshRemainCnt_LvS();
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The type
    // must match exactly, so Begin has to be given a uint32_t.
    const uint32_t* petId = std::any_cast<uint32_t>(&userData);
    if (!petId || *petId == 0) return;
    auto* page = UISystem::instance().CreateAndGetUIPage<UIPGetPet>(PAGE_FOLDER);
    if (!page) return;
    // Shown before it is filled, because OnShow resets showPetId to 0.
    page->AnimationShow();
    page->RefreshUI(*petId);
}
