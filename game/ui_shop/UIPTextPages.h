#pragma once

#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"

/// The server notice: a scrolled text and a back button. It opens at the top of the text, may offer the
/// main-menu gift page when it closes, and deletes itself whenever it hides.
class UIPNetNotice : public UIPageCore {
public:
    /// Scroll the text to its top.
    void BeforeShow();
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    engine::Text* pTxtContent() const { return mTxtContent.Get(); }
    void pTxtContent(const std::string& text);
    bool pShowGiftPageOnHide() const { return mShowGiftPageOnHide; }
    void pShowGiftPageOnHide(bool value) { mShowGiftPageOnHide = value; }
    engine::ScrollRect* pScrollRect() const { return mScrollRect.Get(); }
    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }

    /// The notice slots of the meta-game, on a page of this class.
    static void SetContentOnPage(UIPageCore* page, const std::string& text);
    static void SetShowGiftPageOnHideOnPage(UIPageCore* page, bool value);
    static void BeforeShowOnPage(UIPageCore* page);

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnTick(float deltaTime) override;
    void OnHide() override;

private:
    engine::Handle<engine::ScrollRect> mScrollRect;
    engine::Handle<engine::GameObject> mBtnClose;
    engine::Handle<engine::Text> mTxtContent;
    bool mShowGiftPageOnHide = false;
    bool mScrollToTopNextFrame = false;
};

/// The redeem-code page: the code typed without its blanks and line breaks goes to LogicCDKeyExchange.
class UIPCDKeyExchange : public UIPageCore {
public:
    /// The code as sent: every line break and blank removed.
    static std::string CleanCode(const std::string& text);
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }
    engine::GameObject* pBtnSubmit() const { return mBtnSubmit.Get(); }
    engine::InputField* pInputField() const { return mInputField.Get(); }

protected:
    void OnCreateChild() override;

private:
    void Submit();

    engine::Handle<engine::GameObject> mBtnClose;
    engine::Handle<engine::GameObject> mBtnSubmit;
    engine::Handle<engine::Text> mTxtCDkey;
    engine::Handle<engine::InputField> mInputField;
};

/// The customer-service page: a suggestion to LogicCustomService, the support texts, and a call button.
class UIPCustomService : public UIPageCore {
public:
    /// The message as sent: trimmed of blanks and line breaks at both ends, inner line breaks as blanks;
    /// the blanks between words stay.
    static std::string CleanSuggestion(const std::string& text);
    /// Check the input and hand it on; a refused text shows "CS.Suggest.Error" and sends nothing.
    void Submit();
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    engine::GameObject* pBtnClose() const { return mBtnClose.Get(); }
    engine::GameObject* pBtnSubmit() const { return mBtnSubmit.Get(); }
    engine::GameObject* pBtnCallPhone() const { return mBtnCallPhone.Get(); }
    engine::InputField* pInputSuggest() const { return mInputSuggest.Get(); }

protected:
    void OnCreateChild() override;

private:
    engine::Handle<engine::Text> mTextTitle, mTextDesc1, mTextDesc2, mTextDesc3;
    engine::Handle<engine::InputField> mInputSuggest;
    engine::Handle<engine::GameObject> mBtnClose, mBtnSubmit, mBtnCallPhone;
};

/// UTF-16 units of UTF-8 text, as the servers count a text's length.
size_t Utf16Length(const std::string& text);
