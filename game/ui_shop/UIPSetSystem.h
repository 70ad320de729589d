#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/UIPageCore.h"

/// The settings page: the music, sound and vibration switches, each stored at once, and the about, help
/// and rating pages. It stays alive hidden once made.
class UIPSetSystem : public UIPageCore {
public:
    /// The three pairs of on and off images from the archive.
    void InitImage();
    void UIPointerClick(engine::PointerEventData& eventData, engine::GameObject* clicked);
    /// Page-loaded callbacks that show the loaded page; nothing uses them at present.
    static void Callback_OnUIPHelpHandle(bool succeed, const std::string& pageName, UIPageCore* page);
    static void Callback_OnUIPAboutHandle(bool succeed, const std::string& pageName, UIPageCore* page);

    engine::GameObject* pBtn_setMus() const { return mBtn_setMus.Get(); }
    engine::GameObject* pBtn_setSound() const { return mBtn_setSound.Get(); }
    engine::GameObject* pBtnSetVibrate() const { return mBtnSetVibrate.Get(); }
    engine::GameObject* pBtn_about() const { return mBtn_about.Get(); }
    engine::GameObject* pBtn_help() const { return mBtn_help.Get(); }
    engine::GameObject* pBtnRating() const { return mBtnRating.Get(); }
    engine::GameObject* pBtn_back() const { return mBtn_back.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;

private:
    enum class Switch { Music, Sound, Vibrate };
    void Toggle(Switch which);

    engine::Handle<engine::GameObject> mBtn_setMus, mBtn_setSound, mBtnSetVibrate, mBtn_about, mBtn_help, mBtnRating,
        mBtn_back;
    engine::Handle<engine::GameObject> mIma_MusicOpen, mIma_MusicClose, mIma_SoundOpen, mIma_SoundClose,
        mImgVibrateOpen, mImgVibrateClose;
};

/// The about page: the game's version and the support number, filled once when it is made.
class UIPAbout : public UIPageCore {
public:
    void UIbackBtnClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    engine::GameObject* pBtn_back() const { return mBtn_back.Get(); }
    engine::Text* pTxtAbout() const { return mTxtAbout.Get(); }
    engine::Text* pContent() const { return mContent.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;

private:
    engine::Handle<engine::GameObject> mBtn_back;
    engine::Handle<engine::Text> mTxtAbout;
    engine::Handle<engine::Text> mContent;
};

/// The help page: a scrolling text that opens at its top every time.
class UIPHelp : public UIPageCore {
public:
    void UIbackBtnClick(engine::PointerEventData& eventData, engine::GameObject* clicked);

    engine::GameObject* pBtn_back() const { return mBtn_back.Get(); }
    engine::ScrollRect* pScrollList() const { return mScrollList.Get(); }

protected:
    void OnCreateChild() override;
    void OnShow() override;
    void OnTick(float deltaTime) override;

private:
    engine::Handle<engine::GameObject> mBtn_back;
    engine::Handle<engine::ScrollRect> mScrollList;
    bool mScrollToTopNextFrame = false;
};
