/*
 * Runs the settings page and the about and help pages opened from it. A click on a settings button
 * arrives in one handler, which compares the clicked object with the stored handles and then flips
 * a switch, opens a page or hides the settings. A flipped switch goes to the player archive and to
 * the local store, and the images are then redrawn from the archive, so the archive decides what
 * is shown. The about page fills its texts at creation, while the help page returns its scroll to
 * the top after each showing. OnCreateChild must gather the handles before a click or a refresh
 * can find its objects.
 */
#include "ui_shop/UIPSetSystem.h"

#include "data/archive/ArchiveHooks.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/SysParamMgr.h"
#include "engine/core/Log.h"
#include "foundation/StringFormat.h"
#include "foundation/TextSystem.h"
#include "meta/LogicRating.h"
#include "meta/MetaPages.h"
#include "ui/EventClickListener.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_shop/ShopPageServices.h"

KIVO_REGISTER_PAGE(UIPSetSystem);
KIVO_REGISTER_PAGE(UIPAbout);
KIVO_REGISTER_PAGE(UIPHelp);

namespace {

// A child the layout lacks gives an empty handle here, so later code tests Get() before it uses
// the object.
engine::Handle<engine::GameObject> ObjectOf(engine::RectTransform* rt) {
    return engine::Handle<engine::GameObject>(rt ? rt->gameObject() : nullptr);
}

/// The on image shown exactly when the switch is on, the off image exactly when it is off.
void ShowPair(engine::GameObject* open, engine::GameObject* close, bool on) {
    // With one image missing neither is touched, so a pair is not left half switched.
    if (!open || !close) return;
    open->SetActive(on);
    close->SetActive(!on);
}

// Ends a page load. A failure is only logged, and a page of another type, or none at all, is
// passed over because the dynamic_cast gives null.
template <typename Page>
void ShowLoaded(bool succeed, const std::string& pageName, UIPageCore* page) {
    if (!succeed) {
        engine::Log::Info("Load fail:" + pageName);
        return;
    }
    if (auto* loaded = dynamic_cast<Page*>(page)) loaded->AnimationShow();
}

template <typename Page>
void ShowPage() {
    // When the page cannot be created the tap shows nothing and the settings stay as they are.
    if (auto* page = UISystem::instance().CreateAndGetUIPage<Page>(MetaPages::PAGE_FOLDER)) page->AnimationShow();
}

}  // namespace

// The settings.

void UIPSetSystem::OnCreateChild() {
    mBtn_setMus = ObjectOf(GetChildCtrl("Btn_setMus"));
    mBtn_setSound = ObjectOf(GetChildCtrl("Btn_setSound"));
    mBtnSetVibrate = ObjectOf(GetChildCtrl("Btn_setVibrate"));
    mBtn_about = ObjectOf(GetChildCtrl("Btn_about"));
    mBtn_help = ObjectOf(GetChildCtrl("Btn_help"));
    mBtnRating = ObjectOf(GetChildCtrl("Btn_Rating"));
    mBtn_back = ObjectOf(GetChildCtrl("Btn_back"));
    // The on and off images are children of their buttons, hence the paths with a slash. Renaming
    // a node in the layout without changing its path here would leave the handle empty.
    mIma_MusicOpen = ObjectOf(GetChildCtrl("Btn_setMus/Audio_open"));
    mIma_MusicClose = ObjectOf(GetChildCtrl("Btn_setMus/Audio_close"));
    mIma_SoundOpen = ObjectOf(GetChildCtrl("Btn_setSound/Audio_open"));
    mIma_SoundClose = ObjectOf(GetChildCtrl("Btn_setSound/Audio_close"));
    mImgVibrateOpen = ObjectOf(GetChildCtrl("Btn_setVibrate/Vibrate_open"));
    mImgVibrateClose = ObjectOf(GetChildCtrl("Btn_setVibrate/Vibrate_close"));
    for (engine::GameObject* button : {mBtn_setMus.Get(), mBtn_setSound.Get(), mBtnSetVibrate.Get(), mBtn_about.Get(),
                                       mBtn_help.Get(), mBtnRating.Get(), mBtn_back.Get()})
        if (auto* listener = EventClickListener::Get(button))
            listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
                UIPointerClick(data, clicked);
            };
    // Needs the image handles gathered above; run earlier it would find them empty and change
    // nothing.
    InitImage();
}

void UIPSetSystem::InitImage() {
    const PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    // Without an archive there is no state to draw, so the images keep their present look.
    if (!info) return;
    ShowPair(mIma_MusicOpen.Get(), mIma_MusicClose.Get(), info->pIsOpenMusic());
    ShowPair(mIma_SoundOpen.Get(), mIma_SoundClose.Get(), info->pIsOpenSound());
    ShowPair(mImgVibrateOpen.Get(), mImgVibrateClose.Get(), info->pIsOpenVibrate());
}

void UIPSetSystem::OnShow() {
    UIPageCore::OnShow();
    // The pause menu switches music and sound too; vibration changes only here.
    const PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    // The vibration pair can be left out because Toggle redraws all three pairs after its own
    // change.
    if (!info) return;
    ShowPair(mIma_MusicOpen.Get(), mIma_MusicClose.Get(), info->pIsOpenMusic());
    ShowPair(mIma_SoundOpen.Get(), mIma_SoundClose.Get(), info->pIsOpenSound());
}

void UIPSetSystem::UIPointerClick(engine::PointerEventData&, engine::GameObject* clicked) {
    // A button missing from the layout has a null handle, which a null click would match, so null
    // is turned away first.
    if (!clicked) return;
    if (clicked == mBtn_setMus.Get()) Toggle(Switch::Music);
    else if (clicked == mBtn_setSound.Get()) Toggle(Switch::Sound);
    else if (clicked == mBtnSetVibrate.Get()) Toggle(Switch::Vibrate);
    else if (clicked == mBtn_about.Get()) ShowPage<UIPAbout>();
    else if (clicked == mBtn_help.Get()) ShowPage<UIPHelp>();
    else if (clicked == mBtnRating.Get()) LogicRating::instance().PopRatingDialog();
    else if (clicked == mBtn_back.Get()) AnimationHide();
}

// Flips one switch and carries the new value to every place that holds it. With music on, a tap
// makes on false; the audio hook gets false, the archive flag becomes false, false is stored under
// IS_OPEN_AUDIO, and InitImage then hides the open image and shows the close image.
void UIPSetSystem::Toggle(Switch which) {
    PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    // The new value is the opposite of the archived one, so without an archive nothing is switched
    // or stored.
    if (!info) return;
    ArchiveHooks& hooks = ArchiveHooks::Current();
    bool on = false;
    // Each case must set the key of its own switch, because the single write below the switch
    // statement serves all three.
    std::string_view key;
    switch (which) {
        case Switch::Music:
            on = !info->pIsOpenMusic();
            ArchiveHooks::Call(hooks.mSetMusicOn, on);
            info->pIsOpenMusic(on);
            key = LocalStorgeConst::IS_OPEN_AUDIO;
            break;
        case Switch::Sound:
            on = !info->pIsOpenSound();
            ArchiveHooks::Call(hooks.mSetSoundOn, on);
            info->pIsOpenSound(on);
            key = LocalStorgeConst::IS_OPEN_SOUND;
            break;
        case Switch::Vibrate:
            // The racers read the flag before they vibrate; nothing to tell the audio.
            on = !info->pIsOpenVibrate();
            info->pIsOpenVibrate(on);
            key = LocalStorgeConst::IS_OPEN_VIBRATE;
            break;
    }
    // Saved on every tap, so a choice does not depend on a later save of the page.
    ArchiveStore::Current().SetBoolean(key, on);
    ArchiveStore::Current().Save();
    // Must follow the change of the archive, since it reads the flags back and would otherwise
    // draw the old state.
    InitImage();
}

void UIPSetSystem::Callback_OnUIPHelpHandle(bool succeed, const std::string& pageName, UIPageCore* page) {
    ShowLoaded<UIPHelp>(succeed, pageName, page);
}

void UIPSetSystem::Callback_OnUIPAboutHandle(bool succeed, const std::string& pageName, UIPageCore* page) {
    ShowLoaded<UIPAbout>(succeed, pageName, page);
}

// The about page.

void UIPAbout::OnCreateChild() {
    mBtn_back = ObjectOf(GetChildCtrl("Btn_back"));
    mTxtAbout = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("ScrollViewVertical_/ScrollRect/Text"));
    mContent = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Text_Version"));
    if (auto* listener = EventClickListener::Get(mBtn_back.Get()))
        listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
            UIbackBtnClick(data, clicked);
        };
    const ShopPageServices::BuildInfo build = ShopPageServices::Current().GetBuildInfo();
    SysParamMgr& params = SysParamMgr::instance();
    // A gameVersion of 1.2.0 with a versionCode of 35 gives 1.2.0(35), which goes into the about
    // text together with the support number.
    const std::string version = KivoUtility::StringFormat::Format("{0}({1})", build.gameVersion, build.versionCode);
    if (engine::Text* about = mTxtAbout.Get())
        about->SetText(TextSystem::instance().pGameText().GetData("UI.About.Content", version, params.pCsPhone()));
    // Two lines: the device id, then the spId, a colon and the version in the same form as above.
    if (engine::Text* line = mContent.Get())
        line->SetText(KivoUtility::StringFormat::Format("{0}\n{1}:{2}({3})", params.GetDeviceId(), build.spId,
                                                        build.gameVersion, build.versionCode));
}

void UIPAbout::OnShow() { UIPageCore::OnShow(); }

void UIPAbout::UIbackBtnClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (clicked && clicked == mBtn_back.Get()) AnimationHide();
}

// The help page.

void UIPHelp::OnCreateChild() {
    mBtn_back = ObjectOf(GetChildCtrl("Btn_back"));
    mScrollList = engine::Handle<engine::ScrollRect>(GetChildCtrl<engine::ScrollRect>("ScrollViewVertical_/ScrollRect"));
    if (auto* listener = EventClickListener::Get(mBtn_back.Get()))
        listener->onPointerClick = [this](engine::PointerEventData& data, engine::GameObject* clicked) {
            UIbackBtnClick(data, clicked);
        };
}

void UIPHelp::OnShow() {
    UIPageCore::OnShow();
    // The list's layout settles during the first frame; the top is set after it.
    mScrollToTopNextFrame = true;
}

// Acts on one tick per showing. The flag is cleared before the list is looked up, so later ticks
// leave the player free to scroll, and a missing list drops the request instead of retrying it.
void UIPHelp::OnTick(float deltaTime) {
    UIPageCore::OnTick(deltaTime);
    if (!mScrollToTopNextFrame) return;
    mScrollToTopNextFrame = false;
    if (engine::ScrollRect* scroll = mScrollList.Get()) {
        scroll->SetNormalizedPosition(engine::Vector2(1.0f, 1.0f));
        // Ends any movement still under way, which could carry the list off the top again.
        scroll->StopMovement();
    }
}

void UIPHelp::UIbackBtnClick(engine::PointerEventData&, engine::GameObject* clicked) {
    if (clicked && clicked == mBtn_back.Get()) AnimationHide();
}
