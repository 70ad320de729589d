/*
 * Fills one card in two ways. On show, SetRaceTips picks the panel that fits the current race
 * mode; ShowTip instead switches between the first-game panel and the rival panel, for which
 * ShowModel looks the name up in a table, places one or two copies on a preview stage and renders
 * them into a raw image. The go button starts the hide animation. OnHide is the single place that
 * frees stage, copies and render target, and it also runs the opener's callback, so the order of
 * its steps matters.
 */
#include "ui_race/UIPMissionTip.h"

#include <array>

#include "app/MainObj.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Instantiate.h"
#include "foundation/LayerManager.h"
#include "foundation/TextSystem.h"
#include "race/LogicGame.h"
#include "ui/EventClickListener.h"
#include "ui/RenderTextureCtrl.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

KIVO_REGISTER_PAGE(UIPMissionTip);

namespace {

/// One rival of the new-rival card.
struct EnemyRow {
    const char* name;
    const char* model;
    // Completes the text key NewEnemy.Name., so each variant can have a name of its own.
    const char* nameSuffix;
    // Completes NewEnemy.Info1. and NewEnemy.Info2.; variants share it, so BOSS1_2 is named by
    // Boss1_2 but described by Boss1.
    const char* infoSuffix;
    // Uniform scale of a copy that stands alone.
    float scale;
    /// The scale of each copy when two come.
    float scaleTwo;
    /// The clip the first copy plays ("" for none) and the second copy's.
    const char* clip;
    const char* clipTwo;
    // Name of the sprite set beside the rival's name.
    const char* mark;
};

// Kind of rows: bosses with their own second-copy clip, the two BOSS3 rows with their animation one level
// deeper, the minions with one clip for both copies; BDGM is driven by an animator the engine lacks.
const std::array<EnemyRow, 18> kEnemies{{
    {"BOSS1", "Monsters/Monster007a", "Boss1", "Boss1", 0.6f, 0.5f, "move", "attack2", "boss"},
    {"BOSS1_2", "Monsters/Monster007aZ", "Boss1_2", "Boss1", 0.6f, 0.5f, "move", "attack2", "boss"},
    {"BOSS1_3", "Monsters/Monster007aR", "Boss1_3", "Boss1", 0.6f, 0.5f, "move", "attack2", "boss"},
    {"BOSS2", "Monsters/Monster010", "Boss2", "Boss2", 0.6f, 0.5f, "move", "stay", "boss"},
    {"BOSS2_2", "Monsters/Monster010Z", "Boss2_2", "Boss2", 0.6f, 0.5f, "move", "stay", "boss"},
    {"BOSS2_3", "Monsters/Monster010R", "Boss2_3", "Boss2", 0.6f, 0.5f, "move", "stay", "boss"},
    {"BOSS3", "Monsters/Monster012R", "Boss3", "Boss3", 0.4f, 0.3f, "xz", "xz", "boss"},
    {"BOSS3_2", "Monsters/Monster012Z", "Boss3_2", "Boss3", 0.4f, 0.3f, "xz", "xz", "boss"},
    {"KGA", "Monsters/Monster003a", "KGa", "KGa", 0.9f, 0.9f, "move", "move", "xiaoguai"},
    {"KGB", "Monsters/Monster003b", "KGb", "KGb", 0.9f, 0.9f, "run", "run", "xiaoguai"},
    {"QDG", "Monsters/Monster006b", "QDG", "QDG", 1.1f, 1.1f, "move", "move", "xiaoguai"},
    {"SHUIYI", "Monsters/Monster006a", "SHUIYI", "SHUIYI", 0.9f, 0.9f, "move", "move", "xiaoguai"},
    {"YINBOA", "Monsters/Monster005a", "YINBOA", "YINBOA", 0.8f, 0.8f, "move", "move", "xiaoguai"},
    {"YINBOB", "Monsters/Monster005b", "YINBOB", "YINBOB", 0.8f, 0.8f, "move", "move", "xiaoguai"},
    {"ZDJSA", "Monsters/Monster004a", "ZDJSA", "ZDJSA", 1.1f, 1.1f, "skill", "skill", "xiaoguai"},
    {"ZDJSB", "Monsters/Monster004b", "ZDJSB", "ZDJSB", 0.9f, 0.9f, "move", "move", "xiaoguai"},
    {"ZHONGA", "Monsters/Monster007b", "ZHONGA", "ZHONGA", 0.6f, 0.6f, "attack", "attack", "xiaoguai"},
    {"BDGM", "Monsters/Monster008Ma", "BDGM", "BDGM", 0.75f, 0.75f, "", "", "xiaoguai"},
}};

// Exact, case-sensitive match over the table; null for an unknown name, which ShowModel has to
// handle.
const EnemyRow* FindEnemy(const std::string& name) {
    for (const EnemyRow& row : kEnemies)
        if (name == row.name) return &row;
    return nullptr;
}

// Matches by prefix: BOSS3 and BOSS3_2 pass, BOSS1_3 does not. A new row whose name starts with
// BOSS3 would also get the deeper animation lookup and the extra turn and lift.
bool IsBoss3(const EnemyRow& row) { return std::string_view(row.name).starts_with("BOSS3"); }

std::string Text(const std::string& key) { return TextSystem::instance().pGameText().GetData(key); }

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void UIPMissionTip::OnCreateChild() {
    auto object = [this](const char* path) {
        engine::RectTransform* rt = GetChildCtrl(path);
        return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
    };
    mTitleName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ImgBG/TxtTitle"));
    mBtnGo = object("BtnGo");
    mFirstTip = object("FirstTip");
    mNewEnemyInfo = object("ImgEnemyBG");
    mRenderImage = engine::Handle<engine::RawImage>(GetChildCtrl<engine::RawImage>("ImgEnemyBG/PlayerRawImage"));
    mEnemyName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ImgEnemyBG/Name"));
    mEnemyPic = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("ImgEnemyBG/Name/EnemyPic"));
    mEnemyInfoTxt_1 = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ImgEnemyBG/BG/EnemyInfo1"));
    mEnemyInfoTxt_2 = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ImgEnemyBG/BG/EnemyInfo2"));
    mJingSuTips = object("JingSuTips");
    mTaoTaoTips = object("TaoTaiTips");
    mXianShiTips = object("XianShiTips");
    mDuiKangTips = object("DuiKangTips");
    mTiaoZhanTips = object("TiaoZhanTips");
    if (auto* listener = EventClickListener::Get(mBtnGo.Get()))
        listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
            UIPointerClick(data, clicked);
        };
}

void UIPMissionTip::OnShow() {
    UIPageCore::OnShow();
    SetRaceTips();
}

void UIPMissionTip::SetRaceTips() {
    // All five go dark first, so a panel left on by the layout or an earlier mode cannot stay
    // beside the new one.
    for (engine::GameObject* panel : {mJingSuTips.Get(), mTaoTaoTips.Get(), mXianShiTips.Get(), mDuiKangTips.Get(),
                                      mTiaoZhanTips.Get()})
        SetActive(panel, false);
    switch (LogicGame::instance().mRaceMode) {
        case ERaceMode::JingSuSaiMode: SetActive(mJingSuTips.Get(), true); break;
        case ERaceMode::TaoTaiSaiMode: SetActive(mTaoTaoTips.Get(), true); break;
        case ERaceMode::XianShiSaiMode: SetActive(mXianShiTips.Get(), true); break;
        case ERaceMode::DuiKangSaiMode: SetActive(mDuiKangTips.Get(), true); break;
        case ERaceMode::TiaoZhanSaiMode: SetActive(mTiaoZhanTips.Get(), true); break;
        default: break;
    }
}

void UIPMissionTip::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // The null test matters when BtnGo was not found: a null click would otherwise equal its empty
    // handle and close the card.
    if (clicked && clicked == mBtnGo.Get()) AnimationHide();
}

void UIPMissionTip::OnHide() {
    UIPageCore::OnHide();
    for (engine::GameObject* go : {mEnemyObj.Get(), mEnemyObj_1.Get(), mEnemyPos.Get()})
        if (go) engine::GameObject::Destroy(go);
    // Emptied before the callback below, so the accessors no longer give out objects already
    // marked for destruction.
    mEnemyObj = {};
    mEnemyObj_1 = {};
    mEnemyPos = {};
    mAnim = {};
    // Calling an empty std::function throws, hence the test: an opener may set none. The returned
    // number is ignored.
    if (mHideFun) mHideFun();
    ClearRenderTextureUnit();
    // Must stay last, as no member may be used once the page is deleted.
    UISystem::instance().DeleteUIPage(this);
}

// The new-rival form.

void UIPMissionTip::ShowTip(bool firstGame, const std::optional<std::string>& newEnemyName, uint32_t enemyCnt) {
    // The first game wins: with firstGame true the name and the count are ignored. The race mode
    // panels are left to SetRaceTips.
    mFirstGame = firstGame;
    if (firstGame) {
        if (engine::Text* title = mTitleName.Get()) title->SetText(Text("MissionTips.Title.FirstGame"));
        SetActive(mFirstTip.Get(), true);
        SetActive(mNewEnemyInfo.Get(), false);
        return;
    }
    // No name leaves title and panels as they were.
    if (!newEnemyName) return;
    if (engine::Text* title = mTitleName.Get()) title->SetText(Text("MissionTips.Title.NewEnemy"));
    ShowModel(*newEnemyName, enemyCnt);
    SetActive(mNewEnemyInfo.Get(), true);
    SetActive(mFirstTip.Get(), false);
}

void UIPMissionTip::ClearRenderTextureUnit() {
    // Called by both ShowModel and OnHide, so a second call with nothing to free has to be
    // harmless.
    if (!m_RenderTextureUnit) return;
    m_RenderTextureUnit->Destroy();
    m_RenderTextureUnit.reset();
}

engine::GameObject* UIPMissionTip::PlaceModel(const std::string& model, float scale, const std::string& clip,
                                              bool deepAnim, engine::Animation*& anim) {
    // Cleared first, so every early return reports no animation instead of the one from the
    // previous copy.
    anim = nullptr;
    engine::GameObject* stage = mEnemyPos.Get();
    engine::Transform* rolePos = stage ? stage->transform()->Find("rolePos") : nullptr;
    // The copy goes under rolePos, or straight under the stage if that node is missing.
    engine::GameObject* copy = engine::Instantiate(model, rolePos ? rolePos->gameObject() : stage);
    if (!copy) return nullptr;
    engine::Transform* t = copy->transform();
    t->SetLocalRotation(engine::Quaternion::Euler(0.0f, -25.0f, 0.0f));
    t->SetLocalScale(engine::Vector3::One() * scale);
    LayerManager::PutObj(copy, PREVIEW_LAYER);
    if (clip.empty()) return copy;
    // The animation sits on the second child (index 1), or for deepAnim on the second child of
    // that child. A model with fewer children is still shown, just without a clip.
    engine::Transform* animNode = t->ChildCount() > 1 ? t->GetChild(1) : nullptr;
    if (deepAnim && animNode) animNode = animNode->ChildCount() > 1 ? animNode->GetChild(1) : nullptr;
    anim = animNode ? animNode->gameObject()->GetComponent<engine::Animation>() : nullptr;
    // A routine needs an active page object; on an inactive page the animation is returned but its
    // clip is not started.
    if (anim && pSceneObject()->ActiveInHierarchy())
        StartRoutine(MainObj::AnimationPlayIgnoreTimeScale(anim, clip, nullptr));
    return copy;
}

void UIPMissionTip::ShowModel(const std::string& enemyName, uint32_t enemyCnt) {
    // The old render target goes before a new stage is made, since the unit is replaced at the
    // end.
    ClearRenderTextureUnit();
    mEnemyPos = engine::Handle<engine::GameObject>(engine::Instantiate(PREVIEW_STAGE));
    const EnemyRow* row = FindEnemy(enemyName);
    // A name outside the table has no model.
    if (!row) return;
    if (engine::Text* name = mEnemyName.Get()) name->SetText(Text(std::string("NewEnemy.Name.") + row->nameSuffix));
    if (engine::Text* info = mEnemyInfoTxt_1.Get()) info->SetText(Text(std::string("NewEnemy.Info1.") + row->infoSuffix));
    if (engine::Text* info = mEnemyInfoTxt_2.Get()) info->SetText(Text(std::string("NewEnemy.Info2.") + row->infoSuffix));
    if (engine::Image* mark = mEnemyPic.Get()) mark->SetSprite(row->mark);

    // Only a count of exactly 2 makes a pair; 0, 1 or 3 show a single copy.
    bool two = enemyCnt == 2;
    bool boss3 = IsBoss3(*row);
    engine::Animation* anim = nullptr;
    // BOSS1 alone stands at 0.6 playing move; as a pair both are 0.5, the first playing move and
    // the second attack2.
    mEnemyObj = engine::Handle<engine::GameObject>(PlaceModel(row->model, two ? row->scaleTwo : row->scale, row->clip, boss3, anim));
    // Stored before the second PlaceModel overwrites anim, so pAnim keeps meaning the first copy.
    mAnim = engine::Handle<engine::Animation>(anim);
    if (two) {
        mEnemyObj_1 = engine::Handle<engine::GameObject>(PlaceModel(row->model, row->scaleTwo, row->clipTwo, boss3, anim));
        // The two shifts part the copies by 0.15 + 0.2 = 0.35 in x and 0.07 + 0.6 = 0.67 in z;
        // otherwise both would stand on the same spot.
        if (engine::GameObject* first = mEnemyObj.Get())
            first->transform()->SetLocalPosition(first->transform()->LocalPosition() + engine::Vector3{0.15f, 0.0f, 0.07f});
        if (engine::GameObject* second = mEnemyObj_1.Get())
            second->transform()->SetLocalPosition(second->transform()->LocalPosition() + engine::Vector3{-0.2f, 0.0f, -0.6f});
    }
    for (engine::GameObject* copy : {mEnemyObj.Get(), mEnemyObj_1.Get()}) {
        if (!copy) continue;
        engine::Transform* t = copy->transform();
        // Zero scale makes this one part of the KGA model vanish without removing its node. The
        // child counts are tested first, so a model built differently is left alone.
        if (std::string_view(row->name) == "KGA" && t->ChildCount() > 2 && t->GetChild(2)->ChildCount() > 0)
            t->GetChild(2)->GetChild(0)->SetLocalScale(engine::Vector3::Zero());
        // Both turns are about y, so PlaceModel's -25 degrees and these 30 leave the model at 5.
        if (boss3) {
            // Turned to face the camera and lifted off the stage's floor.
            t->SetLocalRotation(t->LocalRotation() * engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
            t->SetLocalPosition(t->LocalPosition() + engine::Vector3{0.0f, 0.1f, 0.0f});
        }
    }
    m_RenderTextureUnit = RenderTextureCtrl::CreateRenderTextureUnit(PREVIEW_SIZE, PREVIEW_SIZE, mEnemyPos.Get(),
                                                                     {0.0f, -0.356f, 8.192f}, {-19.266f, -133.709f, -0.48f});
    // The image shows a texture that belongs to the unit, so the unit is kept in a member until
    // ClearRenderTextureUnit.
    if (m_RenderTextureUnit && mRenderImage) mRenderImage->SetTexture(m_RenderTextureUnit->rt);
}
