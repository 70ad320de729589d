/*
 * Builds and fills one activity cell. Create instantiates the template and runs Init, which binds
 * the children; data handed to pData is kept and passed to OnSetData, which writes the name,
 * picture and tips. The red point is separate from the data and changes only through
 * OnSetTiShiGetAward.
 */
#include "ui_shop/UIActivityLeft.h"

#include <memory>

#include "data/config/ActivityCfg.h"
#include "engine/resources/Instantiate.h"
#include "ui/UICellRegistry.h"
#include "ui_shop/EventPageTools.h"

KIVO_REGISTER_CELL(UIActivityLeft, UIActivityLeft::TEMPLATE_PATH);

namespace {

engine::GameObject* ObjectOf(engine::RectTransform* node) { return node ? node->gameObject() : nullptr; }

/// The gift picture of the activity type; empty keeps the sprite.
const char* IconOf(EActivityType type) {
    // Only Unknow gives an empty name. A type without a case of its own gets "libao1", so a new
    // activity type has a picture without a change here.
    switch (type) {
    case EActivityType::Unknow: return "";
    case EActivityType::CanGet:
    case EActivityType::FirstPay:
    case EActivityType::ItemChange: return "libao3";
    case EActivityType::CheckIn: return "libao2";
    default: return "libao1";
    }
}

}  // namespace

UIActivityLeft* UIActivityLeft::Create(engine::RectTransform* node) {
    if (!node) return nullptr;
    engine::GameObject* go = engine::Instantiate(TEMPLATE_PATH, node->gameObject(), false);
    if (!go) return nullptr;
    auto* cell = go->AddComponent<UIActivityLeft>();
    cell->Init();
    return cell;
}

void UIActivityLeft::Init() {
    mImaItem = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Ima_left"));
    mTexName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Tex_Name"));
    mTexTips = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Tex_Tips"));
    mImgDone = engine::Handle<engine::GameObject>(ObjectOf(GetChildCtrl("Img_Done")));
    mImgGot = engine::Handle<engine::GameObject>(ObjectOf(GetChildCtrl("Img_Got")));
    mImaRedPoint = engine::Handle<engine::GameObject>(ObjectOf(GetChildCtrl("RedPoint")));
    // Each cell starts without the red point, whatever state the template was saved in.
    OnSetTiShiGetAward(false);
}

void UIActivityLeft::pData(std::any data) {
    m_Data = std::move(data);
    // Reads the member, not the parameter, whose content has just been moved away.
    OnSetData(m_Data);
}

void UIActivityLeft::OnSetData(const std::any& data) {
    // The cast matches the exact type only: a std::shared_ptr<ActivityCfg> without the const, or a
    // raw pointer, gives null. The cell then keeps what it showed before, though m_Data already
    // holds the new value.
    const auto* held = std::any_cast<std::shared_ptr<const ActivityCfg>>(&data);
    const ActivityCfg* row = held ? held->get() : nullptr;
    if (!row) return;
    if (engine::Text* name = mTexName.Get()) name->SetText(row->mName);
    if (engine::Image* icon = mImaItem.Get()) {
        const std::string sprite = IconOf(row->mType);
        // For Unknow the old sprite stays, but the picture's object is still switched on below.
        if (!sprite.empty()) icon->SetSprite(sprite);
        icon->gameObject()->SetActive(true);
    }
    if (engine::Text* tips = mTexTips.Get()) tips->SetText(row->mTitleTips);
}

void UIActivityLeft::OnSetTiShiGetAward(bool on) { EventPageTools::SetShown(mImaRedPoint.Get(), on); }
