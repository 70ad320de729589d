/*
 * Binds one attribute row and writes the sliders, increment text and balloon texts that the page
 * asks for. OnComponentInit fills the handles, and the setters test them, so a part that was not
 * found is passed over. SetIncrement also leaves the two halves of its text in public strings for
 * others to read. The balloon's flag and timer are only stored here; UIAttrBarBalloons drives
 * them.
 */
#include "ui_menu/UIAttrBarForDirver.h"

#include <cmath>

#include "foundation/NumberFormat.h"
#include "foundation/TextSystem.h"

namespace {

using KivoUtility::FormatArg;

std::string Number(double value) { return KivoUtility::NumberFormat::DefaultText(FormatArg(value)); }

std::string TextOf(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

std::string TextOf(std::string_view key, const FormatArg& arg) {
    return TextSystem::instance().pGameText().GetData(key, arg);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void SetMax(engine::Slider* slider, double value) {
    if (slider) slider->SetMaxValue(static_cast<float>(value));
}

}  // namespace

UIAttrBarForDirver* UIAttrBarForDirver::Create(engine::RectTransform* node) {
    if (!node) return nullptr;
    engine::GameObject* go = node->gameObject();
    if (!go) return nullptr;
    auto* bar = go->GetComponent<UIAttrBarForDirver>();
    if (!bar) bar = go->AddComponent<UIAttrBarForDirver>();
    bar->Init();
    return bar;
}

void UIAttrBarForDirver::OnComponentInit() {
    engine::Transform* root = pRectTransform();
    // Cleared first, so a second run would not list the same tweens twice.
    mPlayTweenObject.clear();
    // The leading :: is needed: inside this class the plain name PlayTween means the method.
    for (::PlayTween* tween : gameObject()->GetComponentsInChildren<::PlayTween>(true)) mPlayTweenObject.emplace_back(tween);
    mAttrName = engine::Handle<engine::Text>(CheckTypeAndGetComp<engine::Text>(root, "Layout/Text_AttrName"));
    mIncrement = engine::Handle<engine::Text>(CheckTypeAndGetComp<engine::Text>(root, "Layout/Text_Increment"));
    mSlider_Top = engine::Handle<engine::Slider>(CheckTypeAndGetComp<engine::Slider>(root, "Slider_Top"));
    mSlider_Bottom = engine::Handle<engine::Slider>(CheckTypeAndGetComp<engine::Slider>(root, "Slider_Bottom"));
    if (engine::Slider* top = mSlider_Top.Get())
        mSliderAnim_Top = engine::Handle<UITweenerSlider>(top->gameObject()->GetComponent<UITweenerSlider>());
    if (engine::Slider* bottom = mSlider_Bottom.Get())
        mSliderAnim_Bottom = engine::Handle<UITweenerSlider>(bottom->gameObject()->GetComponent<UITweenerSlider>());
    mAttrLogo = engine::Handle<engine::Image>(CheckTypeAndGetComp<engine::Image>(root, "Img_Logo"));
    mDescBar = engine::Handle<engine::RectTransform>(GetChildCtrl<engine::RectTransform>("DescBar"));
    mDescName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("DescBar/Text_DescName"));
    mDesc = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("DescBar/Text_Desc"));
    mCurInc = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("DescBar/Text_CurInc"));
    mNextInc = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("DescBar/Text_NextInc"));
    mImgClick = engine::Handle<engine::Image>(GetChildCtrl<engine::Image>("Img_Click"));
}

// Set the maximum before the values. The slider limits a value to its range, so 80 set under a
// maximum of 50 would be cut.
void UIAttrBarForDirver::SetSliderMaxValue(double value) {
    SetMax(mSlider_Bottom.Get(), value);
    SetMax(mSlider_Top.Get(), value);
}

void UIAttrBarForDirver::SetSliderValue_Top(double value) {
    if (engine::Slider* slider = mSlider_Top.Get()) slider->SetValue(static_cast<float>(value));
}

void UIAttrBarForDirver::SetSliderValue_Bottom(double value) {
    if (engine::Slider* slider = mSlider_Bottom.Get()) slider->SetValue(static_cast<float>(value));
}

// Builds the text in one of two ways, shows it, then splits what is shown. The second value and
// its arrow are added only when the two values differ, so an unchanged attribute shows a single
// number.
void UIAttrBarForDirver::SetIncrement(double value0, double value1, uint8_t flagType) {
    std::string text;
    if (flagType == 2) {
        const std::string unit = TextOf("Param.Unit.Second");
        text = Number(value0) + unit;
        if (value0 != value1) text += " ->" + Number(value1) + unit;
    } else {
        if (flagType == 1) {
            // Signs are dropped before the comparison below, so -5 and 5 count as equal here and
            // give no second part.
            value0 = std::fabs(value0);
            value1 = std::fabs(value1);
        }
        const char* key = flagType == 1 ? "Common.Increment" : "Common.IncNumber";
        // A negative value carries its own sign in place of the blank or the arrow.
        auto part = [key](double value, const std::string& lead) {
            // The blank or arrow goes in as part of the argument, so the text pattern decides what
            // stands around it: for 10 and 12 the arguments are " 10" and " ->12".
            return value >= 0.0 ? TextOf(key, FormatArg(lead + Number(value))) : TextOf(key, FormatArg(value));
        };
        text = part(value0, " ");
        if (value0 != value1) text += part(value1, " ->");
    }
    if (engine::Text* increment = mIncrement.Get()) {
        increment->SetText(text);
        // The split uses the text as the label gives it back. Without a label, the text built
        // above is split instead.
        text = increment->GetText();
    }
    // With no text, nowParamString keeps the value of the earlier call and the next half is made
    // equal to it.
    if (text.empty()) {
        nextParamString = nowParamString;
        return;
    }
    size_t arrow = text.find("->");
    if (arrow == std::string::npos) {
        // No arrow means one value, so both halves get the whole text.
        nowParamString = nextParamString = text;
        return;
    }
    nowParamString = text.substr(0, arrow);
    // The 2 skips the arrow itself. In "10 ->12" it is found at index 3, which gives "10 " with
    // its blank and "12".
    std::string after = text.substr(arrow + 2);
    // An arrow with nothing behind it repeats the first half, so the next half is not left empty.
    nextParamString = after.empty() ? nowParamString : after;
}

void UIAttrBarForDirver::SetDescBar(bool isPercent, const std::string& name, const std::string& desc, double cur,
                                    double next, bool isHave) {
    SetText(mDescName.Get(), name);
    SetText(mDesc.Get(), desc);
    SetText(mCurInc.Get(), TextOf(isPercent ? "Common.CurInc" : "Common.CurInc.NoPercent", FormatArg(cur)));
    // Two choices give four keys: isPercent picks the form and isHave picks next or maximum. The
    // current value's line above depends on isPercent alone.
    const char* nextKey = isPercent ? (isHave ? "Common.NextInc" : "Common.MaxInc")
                                    : (isHave ? "Common.NextInc.NoPercent" : "Common.MaxInc.NoPercent");
    SetText(mNextInc.Get(), TextOf(nextKey, FormatArg(next)));
}

void UIAttrBarForDirver::SetDescBar(const std::string& name, const std::string& desc, const std::string& cur,
                                    const std::string& next) {
    SetText(mDescName.Get(), name);
    SetText(mDesc.Get(), desc);
    SetText(mCurInc.Get(), TextOf("Common.CurInc.NoPercent", FormatArg(cur)));
    // The strings are compared as written, not as numbers: "5" and "5.0" differ and give the next
    // form.
    SetText(mNextInc.Get(), TextOf(cur != next ? "Common.NextInc.NoPercent" : "Common.MaxInc.NoPercent", FormatArg(next)));
}

void UIAttrBarForDirver::SetDescBar(bool isPercent, const std::string& name, const std::string& desc, double cur,
                                    double next, bool isHave, bool isMaxLevel) {
    // This must come first, since it writes the next line too and would otherwise replace the
    // maximum-level text. That text takes the place of whatever isPercent and isHave chose, on
    // this line only.
    SetDescBar(isPercent, name, desc, cur, next, isHave);
    if (isMaxLevel) SetText(mNextInc.Get(), TextOf("Common.MaxLevel", FormatArg(next)));
}

void UIAttrBarForDirver::SetDescBar_ShowSecond(const std::string&, const std::string&, double, double, bool) {}

void UIAttrBarForDirver::PlayTween() {
    // A handle that no longer gives a tween is skipped.
    for (const auto& tween : mPlayTweenObject)
        if (::PlayTween* play = tween.Get()) play->Play(true);
}
