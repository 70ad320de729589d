/*
 * Drives three text pages: a notice, a redeem-code form and a customer service form. A shared
 * helper routes the clicks to each page's own handler, which compares the clicked object with its
 * stored handles. Both forms clean the typed text, check its length in UTF-16 units, and then
 * either show the error tip or pass the text to their service, so what is measured is exactly what
 * is submitted. The notice can be prepared through static helpers that take a plain page pointer,
 * and it deletes itself when it hides.
 */
#include "ui_shop/UIPTextPages.h"

#include "data/config/SysParamMgr.h"
#include "engine/core/Log.h"
#include "foundation/TextSystem.h"
#include "foundation/Utf.h"
#include "meta/LogicCDKeyExchange.h"
#include "meta/LogicCustomService.h"
#include "meta/LogicGiftSystem.h"
#include "ui/EventClickListener.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"

KIVO_REGISTER_PAGE(UIPNetNotice);
KIVO_REGISTER_PAGE(UIPCDKeyExchange);
KIVO_REGISTER_PAGE(UIPCustomService);

namespace {

constexpr const char* SUGGEST_ERROR_TIP = "CS.Suggest.Error";

engine::Handle<engine::GameObject> ObjectOf(engine::RectTransform* rt) {
    return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
}

// A template, so that each page's own UIPointerClick is called directly. The listeners keep the
// bare page pointer, so the page has to live as long as its buttons can be clicked.
template <typename Page>
void RouteClicks(Page* page, std::initializer_list<engine::GameObject*> buttons) {
    for (engine::GameObject* button : buttons)
        if (auto* listener = EventClickListener::Get(button))
            listener->onPointerClick = [page](engine::PointerEventData& data, engine::GameObject* clicked) {
                page->UIPointerClick(data, clicked);
            };
}

// Tabs are not included and so survive the cleaning. These three are single bytes in UTF-8 and
// never part of a longer character, which lets the cleaners work byte by byte.
bool IsBreakOrBlank(char c) { return c == ' ' || c == '\n' || c == '\r'; }

/// A text the servers take: 1 to maxUnits UTF-16 units.
bool Acceptable(const std::string& text, size_t maxUnits) {
    // Expects cleaned text: input made of blanks alone has become empty by then and is refused at
    // 0 units. The limit itself still passes, so with maxUnits of 20 a text of 20 units is taken
    // and one of 21 is not.
    const size_t units = Utf16Length(text);
    return units > 0 && units <= maxUnits;
}

}  // namespace

// Counts units, not bytes or characters. The letter a followed by an emoji outside the basic plane
// gives 1 + 2 = 3, though the string holds 5 bytes.
size_t Utf16Length(const std::string& text) {
    size_t units = 0;
    for (char32_t point : KivoUtility::Utf::DecodeUtf8(text)) units += static_cast<size_t>(KivoUtility::Utf::Utf16Units(point));
    return units;
}

// The notice.

void UIPNetNotice::OnCreateChild() {
    mScrollRect = engine::Handle<engine::ScrollRect>(gameObject()->GetComponentInChildren<engine::ScrollRect>(true));
    mBtnClose = ObjectOf(GetChildCtrl("Btn_back"));
    mTxtContent = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ScrollViewVertical_/ScrollRect/viewport/Rich_Text"));
    RouteClicks(this, {mBtnClose.Get()});
}

void UIPNetNotice::pTxtContent(const std::string& text) {
    if (engine::Text* content = mTxtContent.Get()) content->SetText(text);
}

// Meant for the moment before the page appears, so that it does not open at an old scroll
// position; OnTick repeats the step once the page is shown.
void UIPNetNotice::BeforeShow() {
    if (engine::ScrollRect* scroll = mScrollRect.Get()) scroll->SetNormalizedPosition(engine::Vector2(1.0f, 1.0f));
}

void UIPNetNotice::OnShow() {
    UIPageCore::OnShow();
    // The text's layout settles during the first frame, so the top is set again after it.
    mScrollToTopNextFrame = true;
}

void UIPNetNotice::OnTick(float deltaTime) {
    UIPageCore::OnTick(deltaTime);
    if (!mScrollToTopNextFrame) return;
    // Cleared at once, so only the first tick after a showing moves the text and the player can
    // scroll from then on.
    mScrollToTopNextFrame = false;
    if (engine::ScrollRect* scroll = mScrollRect.Get()) {
        scroll->SetNormalizedPosition(engine::Vector2(1.0f, 1.0f));
        scroll->StopMovement();
    }
}

void UIPNetNotice::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (clicked && clicked == mBtnClose.Get()) AnimationHide();
}

void UIPNetNotice::OnHide() {
    UIPageCore::OnHide();
    // Reads and clears the flag while the page still exists. The deletion stays last because no
    // member may be used after it.
    if (std::exchange(mShowGiftPageOnHide, false)) LogicGiftSystem::instance().ShowGiftPageOnMainMenu(EGiftID::None);
    UISystem::instance().DeleteUIPage(this);
}

// This helper and the two below serve callers that hold only a UIPageCore pointer. A null pointer
// or a page of another type is passed over, since the dynamic_cast gives null.
void UIPNetNotice::SetContentOnPage(UIPageCore* page, const std::string& text) {
    if (auto* notice = dynamic_cast<UIPNetNotice*>(page)) notice->pTxtContent(text);
}

void UIPNetNotice::SetShowGiftPageOnHideOnPage(UIPageCore* page, bool value) {
    if (auto* notice = dynamic_cast<UIPNetNotice*>(page)) notice->pShowGiftPageOnHide(value);
}

void UIPNetNotice::BeforeShowOnPage(UIPageCore* page) {
    if (auto* notice = dynamic_cast<UIPNetNotice*>(page)) notice->BeforeShow();
}

// The redeem code.

void UIPCDKeyExchange::OnCreateChild() {
    mBtnClose = ObjectOf(GetChildCtrl("BtnClose"));
    mBtnSubmit = ObjectOf(GetChildCtrl("BtnSubmit"));
    mTxtCDkey = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("InputField/Text"));
    mInputField = engine::Handle<engine::InputField>(GetChildCtrl<engine::InputField>("InputField"));
    RouteClicks(this, {mBtnClose.Get(), mBtnSubmit.Get()});
}

// Drops blanks and breaks wherever they stand, so a code pasted as "AB12 CD34" with a line break
// at its end becomes "AB12CD34".
std::string UIPCDKeyExchange::CleanCode(const std::string& text) {
    std::string out;
    for (char c : text)
        if (!IsBreakOrBlank(c)) out += c;
    return out;
}

void UIPCDKeyExchange::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (!clicked) return;
    if (clicked == mBtnClose.Get()) AnimationHide();
    else if (clicked == mBtnSubmit.Get()) Submit();
}

// The text child is read only when the input field is missing. With neither, the code is empty and
// ends in the error tip.
void UIPCDKeyExchange::Submit() {
    // The field holds the typed text; the text child shows it.
    std::string typed = mInputField.Get() ? mInputField->GetText() : (mTxtCDkey.Get() ? mTxtCDkey->GetText() : std::string());
    const std::string code = CleanCode(typed);
    // Measured after the cleaning, so blanks in a pasted code do not count against the limit. A
    // refusal leaves the page open with the text still in the field.
    if (!Acceptable(code, static_cast<size_t>(LogicCDKeyExchange::MAX_CONTENT_LEN))) {
        UISystem::pFloatTips().Show_GT(SUGGEST_ERROR_TIP);
        return;
    }
    LogicCDKeyExchange::instance().BeginSubmit(code);
}

// The customer service.

void UIPCustomService::OnCreateChild() {
    mTextTitle = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Text_Title"));
    mTextDesc1 = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Text_Desc_1"));
    mTextDesc2 = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Text_Desc_2"));
    mTextDesc3 = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Text_Desc_3"));
    mInputSuggest = engine::Handle<engine::InputField>(GetChildCtrl<engine::InputField>("InputField"));
    mBtnClose = ObjectOf(GetChildCtrl("Button_Close"));
    mBtnSubmit = ObjectOf(GetChildCtrl("Button_Submit"));
    mBtnCallPhone = ObjectOf(GetChildCtrl("Button_CallPhone"));
    if (engine::Text* desc = mTextDesc1.Get()) desc->SetText(TextSystem::instance().pGameText().GetData("CS.Content.1"));
    RouteClicks(this, {mBtnClose.Get(), mBtnSubmit.Get(), mBtnCallPhone.Get()});
}

// Unlike a redeem code, a message keeps its inner blanks. Blanks and breaks at both ends are cut
// and each inner break becomes one blank, so "Hello", a Windows line break, "world" and a final
// newline give "Hello world".
std::string UIPCustomService::CleanSuggestion(const std::string& text) {
    // Both loops stop where begin meets end, so a text of blanks alone leaves an empty range and
    // an empty result.
    size_t begin = 0, end = text.size();
    while (begin < end && IsBreakOrBlank(text[begin])) ++begin;
    while (end > begin && IsBreakOrBlank(text[end - 1])) --end;
    std::string out;
    for (size_t i = begin; i < end; ++i) {
        // Skips the first half of a Windows line break and lets the newline after it supply the
        // blank. Two separate newlines in a row still give two blanks.
        if (text[i] == '\r' && i + 1 < end && text[i + 1] == '\n') continue;  // one break, one blank
        out += (text[i] == '\n' || text[i] == '\r') ? ' ' : text[i];
    }
    return out;
}

void UIPCustomService::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // Without this a null click would match the null handle of a button missing from the layout.
    if (!clicked) return;
    if (clicked == mBtnClose.Get()) {
        AnimationHide();
    } else if (clicked == mBtnSubmit.Get()) {
        Submit();
    } else if (clicked == mBtnCallPhone.Get()) {
        // The desktop has no phone to dial: the number goes to the log.
        engine::Log::Info("CustomService: call " + SysParamMgr::instance().pCsPhone());
    }
}

void UIPCustomService::Submit() {
    const std::string message = CleanSuggestion(mInputSuggest.Get() ? mInputSuggest->GetText() : std::string());
    // A message of blanks alone has been cleaned to nothing and is refused here, as is one over
    // the limit; the page stays open for a correction.
    if (!Acceptable(message, static_cast<size_t>(LogicCustomService::MAX_CONTENT_LEN))) {
        UISystem::pFloatTips().Show_GT(SUGGEST_ERROR_TIP);
        return;
    }
    LogicCustomService::instance().BeginSubmit(message);
}
