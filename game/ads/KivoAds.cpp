/*
 * Runs the game's own ads: it builds the small ad window, keeps the lists of video and image ads,
 * chooses the current video and counts shows and clicks. DoInit creates the single persistent
 * object and fills the lists from the stored entries and the local configuration before it starts
 * the server routines. OnRecvAdList later merges the server's list into the same lists, drops the
 * ads it no longer names and picks the current video. Showing, hiding and clicking all work on
 * that current ad and one shared video player, while Update drives the network.
 */
#include "ads/KivoAds.h"

#include <algorithm>
#include <charconv>

#include "ads/A2C_GetAds.h"
#include "ads/AdLocalStorge.h"
#include "ads/KivoAdsNet.h"
#include "ads/LocalAdConfigAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/InstalledPackages.h"
#include "engine/device/UrlOpener.h"
#include "engine/media/VideoPlayer.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourcePath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/RandomHelper.h"
#include "ui/UISystem.h"

// No value means the engine has not been asked yet, which differs from an empty list of packages.
std::optional<std::vector<std::string>> KivoAds::INSTALLED_PACKAGENAME_LIST;

namespace {

engine::Handle<KivoAds> gInstance;

// Empty pieces are kept: "4;9;" gives "4", "9" and "", and an empty text gives one empty piece.
// ParseStoredAd depends on this, since an empty field must not shift the ones after it.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(separator, begin);
        pieces.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) return pieces;
        begin = end + 1;
    }
}

// The whole text must be a number: "12" gives 12, while "12a", an empty text or a number too large
// for 32 bits gives 0 with a warning.
int32_t StoredNumber(const std::string& text, int32_t id, const char* field)
{
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return value;
    engine::Log::Warning("stored ad " + std::to_string(id) + ": " + field + " \"" + engine::Log::Excerpt(text) + "\" is not a number, read as 0");
    return 0;
}

}  // namespace

KivoAds* KivoAds::instance() { return gInstance.Get(); }

std::filesystem::path KivoAds::PersistentDataPath() { return engine::PreferenceStore::Location().parent_path() / "files"; }

std::filesystem::path KivoAds::StreamingAssetsPath() { return engine::ResourcePath::Root() / "StreamingAssets"; }

void KivoAds::DoInit(int32_t gameId, int32_t spid, float referenceWidth, float referenceHeight, bool uploadAdStatus)
{
    if (gInstance) return;
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    engine::GameObject::KeepAcrossLoads(go);
    KivoAds* ads = go->AddComponent<KivoAds>();
    // The handle and both ids are set before any routine starts, because the request messages read
    // them through instance().
    gInstance = engine::Handle<KivoAds>(ads);
    ads->m_GameId = gameId;
    ads->m_SpId = spid;
    ads->m_VideoPlayer = engine::Handle<engine::VideoPlayer>(go->AddComponent<engine::VideoPlayer>());
    // The list is static and outlives the object, so a new manager drops it and asks the engine
    // afresh.
    INSTALLED_PACKAGENAME_LIST.reset();
    ads->CreateWindow(referenceWidth, referenceHeight);
    // This has to come before LoadCacheAd, which merges the local configuration into the lists.
    if (std::shared_ptr<LocalAdConfigAsset> asset = LocalAdConfigAsset::Load(); asset && asset->m_AdConfigArray)
        ads->m_LocalAdConfigList = *asset->m_AdConfigArray;
    ads->m_InstanceId = AdLocalStorge::GetAdInstanceId();
    ads->LoadCacheAd();
    ads->StartRoutine(ads->CorBeginGetServerAddr(0.0f));
    if (uploadAdStatus) ads->StartRoutine(ads->CorUploadAdStatus());
}

void KivoAds::CreateWindow(float referenceWidth, float referenceHeight)
{
    engine::RectTransform* root = engine::RectTransform::Create(CANVAS_NAME);
    engine::GameObject* canvasObject = root->gameObject();
    engine::GameObject::KeepAcrossLoads(canvasObject);
    canvasObject->SetLayer(UISystem::UILayer());
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetPixelPerfect(true);
    canvas->SetSortingOrder(CANVAS_SORTING_ORDER);
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    scaler->SetReferenceResolution({referenceWidth, referenceHeight});
    canvasObject->AddComponent<engine::GraphicRaycaster>();
    m_Canvas = engine::Handle<engine::Canvas>(canvas);

    engine::GameObject* window = engine::Instantiate(WINDOW_TEMPLATE, canvasObject, false);
    // The canvas stays and the window handles remain empty, which is why later code tests them
    // before each use.
    if (!window) {
        engine::Log::Warning(std::string("no window template ") + WINDOW_TEMPLATE + ": the ad window never shows");
        return;
    }
    window->SetName(WINDOW_TEMPLATE);
    window->SetLayerRecursively(UISystem::UILayer());
    m_SmallWindowsAds = engine::Handle<engine::GameObject>(window);
    if (auto* button = window->GetComponentInChildren<engine::Button>(true)) {
        // The listener holds a handle instead of a bare pointer, so a tap after the manager is
        // gone does nothing.
        engine::Handle<KivoAds> self(this);
        button->onClick.AddListener([self] {
            if (KivoAds* ads = self.Get()) ads->OnClickAd();
        });
    }
    if (auto* image = window->GetComponent<engine::RawImage>()) {
        m_SmallWindowsAdsRawImage = engine::Handle<engine::RawImage>(image);
        // The template's own scale is saved first; once the image is scaled to nothing it could no
        // longer be read back.
        m_SmallWindowsAdsRawImageScale = image->transform()->LocalScale();
        image->transform()->SetLocalScale(engine::Vector3::Zero());
    }
    if (engine::Transform* label = window->transform()->Find("Image/Text"))
        m_SmallWindowsAdsProductName = engine::Handle<engine::Text>(label->gameObject()->GetComponent<engine::Text>());
    // Hidden until shown: the window, even scaled to nothing, would take the taps meant for the menu under it.
    if (engine::RawImage* image = m_SmallWindowsAdsRawImage.Get()) image->SetRaycastTarget(false);
    m_SmallWindowsAdsVisible = false;
}

// Reads the fields in the order SaveAdUnit writes them: "3;1;Demo;demo.mp4;pkg;addr" is version 3,
// type 1, then name, file, package and address. An empty entry gives null, and missing fields at
// the end read as empty or 0.
std::shared_ptr<AdUnit> KivoAds::ParseStoredAd(int32_t id, const std::string& entry)
{
    if (entry.empty()) return nullptr;
    std::vector<std::string> fields = Split(entry, ';');
    if (fields.size() < 6) {
        engine::Log::Warning("stored ad " + std::to_string(id) + " has " + std::to_string(fields.size()) +
                             " of its 6 fields; the others read empty");
        fields.resize(6);
    }
    auto ad = std::make_shared<AdUnit>();
    ad->m_Id = id;
    ad->m_Version = StoredNumber(fields[0], id, "version");
    ad->m_Type = StoredNumber(fields[1], id, "type");
    ad->m_Name = fields[2];
    ad->m_FileName = fields[3];
    ad->m_PackageName = fields[4];
    ad->m_Addr = fields[5];
    // A text that held ';' shifts the fields; a name that is no plain file is fetched anew.
    ad->m_Cached = AdUnit::IsPlainFileName(ad->m_FileName);
    return ad;
}

// Stored ads are listed first, so that a local entry with the same id finds them and does not
// become a second ad.
void KivoAds::LoadCacheAd()
{
    for (const std::string& piece : Split(AdLocalStorge::GetAdConfigIdArray(), ';')) {
        if (piece.empty()) continue;
        int32_t id = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        if (error != std::errc() || end != piece.data() + piece.size()) {
            engine::Log::Warning("stored ad id \"" + engine::Log::Excerpt(piece) + "\" is not a number, skipped");
            continue;
        }
        std::shared_ptr<AdUnit> ad = ParseStoredAd(id, AdLocalStorge::GetAdConfig(id));
        if (!ad) continue;
        // An entry of any other type is left out of both lists.
        if (ad->m_Type == AdUnit::TYPE_IMAGE) m_ImageAdList.push_back(ad);
        else if (ad->m_Type == AdUnit::TYPE_VIDEO) m_VideoAdList.push_back(ad);
    }
    for (const LocalAdConfigUnit& local : m_LocalAdConfigList) {
        if (std::shared_ptr<AdUnit> listed = GetAdUnit(local.m_Id)) {
            // Only the version can change, and only upwards: stored 2 with local 3 becomes 3,
            // stored 4 stays 4. OnRecvAdList then replaces the file only for a version above this
            // one.
            listed->m_Version = std::max(listed->m_Version, local.m_Version);
            continue;
        }
        auto ad = std::make_shared<AdUnit>();
        ad->m_Id = local.m_Id;
        ad->m_Version = local.m_Version;
        // Any type text other than "video" makes an image ad.
        ad->m_Type = local.m_Type == "video" ? AdUnit::TYPE_VIDEO : AdUnit::TYPE_IMAGE;
        ad->m_Name = local.m_Name;
        ad->m_FileName = local.m_FileName;
        ad->m_PackageName = local.m_PackageNameAndroid;
        ad->m_Addr = local.m_GooglePlayAddr;
        // A local entry brings no download address to this point, so it starts out as cached.
        ad->m_Cached = true;
        ListOf(ad->m_Type).push_back(ad);
    }
}

// Everything that is not an image goes to the videos, so callers must sort out unknown types
// first.
KivoAds::AdList& KivoAds::ListOf(int32_t type) { return type == AdUnit::TYPE_IMAGE ? m_ImageAdList : m_VideoAdList; }

// Writes the video ads' ids, each closed by ';', so ads 4 and 9 give "4;9;"; LoadCacheAd skips the
// empty piece at the end. Without video ads the stored text is left as it was.
void KivoAds::SaveAdIdArray()
{
    std::string ids;
    for (const auto& ad : m_VideoAdList) ids += std::to_string(ad->m_Id) + ";";
    if (!ids.empty()) AdLocalStorge::SaveAdConfigIdArray(ids);
}

// The field order here must match ParseStoredAd. The id list is written too, because LoadCacheAd
// finds an entry only through its id there.
void KivoAds::SaveAdUnit(const AdUnit& ad)
{
    SaveAdIdArray();
    AdLocalStorge::SaveAdConfig(ad.m_Id, std::to_string(ad.m_Version) + ";" + std::to_string(ad.m_Type) + ";" + ad.m_Name + ";" +
                                             ad.m_FileName + ";" + ad.m_PackageName + ";" + ad.m_Addr);
}

void KivoAds::RemoveDropped(AdList& list, const std::vector<int32_t>& kept, bool& removed)
{
    // Going backwards keeps the indexes still to be visited valid after an erase; with an empty
    // list the loop ends before its first pass.
    for (size_t i = list.size(); i-- > 0;) {
        const std::shared_ptr<AdUnit> ad = list[i];
        if (std::find(kept.begin(), kept.end(), ad->m_Id) != kept.end()) continue;
        if (!ad->m_FileName.empty()) DeleteAdFile(ad->m_FileName);
        AdLocalStorge::DeleteAdConfig(ad->m_Id);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        // The flag is only ever raised, so one variable can collect the result of both lists.
        removed = true;
    }
}

void KivoAds::OnRecvAdList(const A2C_GetAds& reply)
{
    m_InstanceId = reply.m_InstanceId;
    AdLocalStorge::SaveAdInstanceId(m_InstanceId);
    std::vector<int32_t> received;
    for (const AdUnit& in : reply.m_AdsList) {
        // Noted before any skip below, since RemoveDropped deletes every listed ad whose id is not
        // in here. A reply without ads therefore empties both lists.
        received.push_back(in.m_Id);
        if (std::shared_ptr<AdUnit> listed = GetAdUnit(in.m_Id)) {
            if (in.m_Version > listed->m_Version) {
                // The old file has to go before its name is overwritten. With version 2 listed, a
                // received 3 deletes the file and clears the cached mark, while a received 2 only
                // refreshes the texts below.
                if (!listed->m_FileName.empty()) DeleteAdFile(listed->m_FileName);
                listed->m_Version = in.m_Version;
                listed->m_Cached = false;
                listed->m_FileName = in.m_FileName;
            }
            listed->m_Name = in.m_Name;
            listed->m_PackageName = in.m_PackageName;
            listed->m_Addr = in.m_Addr;
            // Needed even when the version is unchanged: stored entries do not contain this
            // address, so an ad from LoadCacheAd has none until the server names it.
            listed->m_Url = in.m_Url;
            continue;
        }
        // ListOf would put an unknown type among the videos, so such ads are skipped here.
        if (in.m_Type != AdUnit::TYPE_VIDEO && in.m_Type != AdUnit::TYPE_IMAGE) continue;
        auto ad = std::make_shared<AdUnit>(in);
        ad->m_Cached = false;
        ListOf(ad->m_Type).push_back(ad);
    }
    bool removed = false;
    RemoveDropped(m_VideoAdList, received, removed);
    RemoveDropped(m_ImageAdList, received, removed);
    if (removed) SaveAdIdArray();
    // Marking comes before the pick because GetRandomVideoAd(false) passes over installed ads; the
    // pick is null when every video ad is installed.
    MarkInstalledAd(false);
    if (!m_VideoAdList.empty()) m_CurrVideoAd = GetRandomVideoAd(false);
    if (m_CurrVideoAd && m_SmallWindowsAdsVisible && !m_IsLoading && !IsPlaying()) {
        // ShowSmallWindowsAds returns at once while the flag is set, so it is lowered to let the
        // open window start the new ad.
        m_SmallWindowsAdsVisible = false;
        ShowSmallWindowsAds();
    }
}

bool KivoAds::IsPlaying() const { return m_VideoPlayer && m_VideoPlayer->IsPlaying(); }

void KivoAds::ShowSmallWindowsAds()
{
    if (m_SmallWindowsAdsVisible) return;
    m_SmallWindowsAdsVisible = true;
    if (m_SmallWindowsAds) m_SmallWindowsAds->SetActive(true);
    if (engine::RawImage* image = m_SmallWindowsAdsRawImage.Get()) image->SetRaycastTarget(true);
    // A video still playing is due for a change once more than twice its length has passed since
    // its show began, for example after 20 seconds for a video of 10. This is checked only when
    // the window is shown, not while it stays open.
    if (m_CurrVideoAd && IsPlaying() &&
        engine::Time::RealtimeSinceStartup() - m_SmallWindowsAdsShowBeginTime > 2.0 * m_VideoPlayer->Length()) {
        std::shared_ptr<AdUnit> next = GetNextVideoAd(m_CurrVideoAd);
        // With no ad left to show, the player stops and the window goes dark; the last line of
        // this method then lowers the visible flag as well, unless a load is running. If the next
        // ad is the current one, it simply plays on.
        if (!next) {
            m_VideoPlayer->Stop();
            m_CurrVideoAd = nullptr;
            if (m_SmallWindowsAds) m_SmallWindowsAds->SetActive(false);
        } else if (next != m_CurrVideoAd) {
            m_VideoPlayer->Stop();
            m_CurrVideoAd = next;
        }
    }
    if (m_CurrVideoAd) {
        // One load at a time: a load already under way is left to finish.
        if (m_IsLoading) return;
        if (!IsPlaying()) StartRoutine(CorLoadVideoAds(m_CurrVideoAd, m_SmallWindowsAdsRawImage));
        return;
    }
    if (!m_IsLoading && !IsPlaying()) HideSmallWindowsAds();
}

void KivoAds::HideSmallWindowsAds()
{
    if (!m_SmallWindowsAdsVisible) return;
    m_SmallWindowsAdsVisible = false;
    // The player is not stopped here, so the next show can find the same video still playing.
    if (m_SmallWindowsAds) m_SmallWindowsAds->SetActive(false);
}

std::shared_ptr<AdUnit> KivoAds::GetRandomVideoAd(bool ignoreInstalled) const
{
    AdList candidates;
    // With ignoreInstalled true, installed ads are candidates too. The click limit plays no part
    // in this choice.
    for (const auto& ad : m_VideoAdList)
        if (ignoreInstalled || !ad->m_Installed) candidates.push_back(ad);
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(KivoUtility::RandomHelper::NextInt(0, static_cast<int32_t>(candidates.size())))];
}

std::shared_ptr<AdUnit> KivoAds::GetNextVideoAd(const std::shared_ptr<AdUnit>& current) const
{
    if (!current) return nullptr;
    // Matched by id, not by pointer; an ad that is no longer in the list has no next one.
    const auto at = std::find_if(m_VideoAdList.begin(), m_VideoAdList.end(),
                                 [&](const std::shared_ptr<AdUnit>& ad) { return ad->m_Id == current->m_Id; });
    if (at == m_VideoAdList.end()) return nullptr;
    const auto eligible = [this](const AdUnit& ad) {
        // A limit of 0 or less means no limit. With a limit of 3, an ad drops out at its third
        // click in total.
        const bool overLimit = m_VideoAdDontShowClickCount > 0 && GetTotalClickCount(ad.m_Id) >= m_VideoAdDontShowClickCount;
        return !ad.m_Installed && !overLimit;
    };
    const size_t start = static_cast<size_t>(at - m_VideoAdList.begin());
    const size_t count = m_VideoAdList.size();
    // Starts after the current ad, wraps around and tries the current one last: with three ads and
    // the current at index 1, the order is 2, 0, 1. The result can thus be the same ad, or null
    // when none is eligible.
    for (size_t step = 1; step <= count; ++step) {
        const std::shared_ptr<AdUnit>& ad = m_VideoAdList[(start + step) % count];
        if (eligible(*ad)) return ad;
    }
    return nullptr;
}

void KivoAds::OnClickAd()
{
    // Taps during the jump delay are ignored, so one jump counts one click and opens one page.
    if (m_Jumping) return;
    if (m_CurrVideoAd) AddAdClickCnt(m_CurrVideoAd->m_Id);
    if (m_OnClickAd) m_OnClickAd();
    // The callback has run in between, so the current ad is tested again.
    if (m_CurrVideoAd) StartRoutine(CorJump(m_CurrVideoAd->m_Addr));
}

// The address is a copy because the current ad has already moved on to the next one when the page
// is opened.
engine::Routine KivoAds::CorJump(std::string addr)
{
    m_Jumping = true;
    co_await engine::WaitForSeconds{JUMP_DELAY};
    m_Jumping = false;
    // Hiding and stopping must come before the new show: ShowSmallWindowsAds does nothing while
    // the window is visible and starts no load while a video plays.
    HideSmallWindowsAds();
    if (m_VideoPlayer) m_VideoPlayer->Stop();
    // The click was counted before the delay, so it can already put the clicked ad over its limit
    // here.
    m_CurrVideoAd = GetNextVideoAd(m_CurrVideoAd);
    ShowSmallWindowsAds();
    // The store page of a game comes from the ad service: only web addresses are opened.
    if (engine::UrlOpener::IsAllowed(addr)) engine::UrlOpener::Open(addr);
    else engine::Log::Warning("ad store address \"" + addr + "\" is not an http or https address; not opened");
}

std::shared_ptr<AdUnit> KivoAds::GetAdUnit(int32_t id) const
{
    for (const AdList* list : {&m_VideoAdList, &m_ImageAdList})
        for (const auto& ad : *list)
            if (ad->m_Id == id) return ad;
    return nullptr;
}

// The pointer leads into the list itself and is good only as long as that list is not changed.
const LocalAdConfigUnit* KivoAds::GetLocalAdConfigUnit(int32_t id) const
{
    for (const LocalAdConfigUnit& unit : m_LocalAdConfigList)
        if (unit.m_Id == id) return &unit;
    return nullptr;
}

// Unlike StatusOf, this adds no unit for an ad that has not been counted yet; it answers 0.
int32_t KivoAds::GetTotalClickCount(int32_t id) const
{
    for (const AdStatusUnit& unit : m_AdStatusList)
        if (unit.m_Id == id) return unit.m_ClickTotalCnt;
    return 0;
}

// Finds the ad's counters or adds a zeroed unit, so an id gets only one. Use the reference right
// away, since adding another unit may move the elements.
AdStatusUnit& KivoAds::StatusOf(int32_t id)
{
    for (AdStatusUnit& unit : m_AdStatusList)
        if (unit.m_Id == id) return unit;
    AdStatusUnit& unit = m_AdStatusList.emplace_back();
    unit.m_Id = id;
    return unit;
}

// Raises two counters: m_ShowCnt is what the upload message carries, and the total runs alongside
// it. The mark tells that there is something to upload.
void KivoAds::AddAdShowCnt(int32_t id)
{
    AdStatusUnit& unit = StatusOf(id);
    ++unit.m_ShowCnt;
    ++unit.m_ShowTotalCnt;
    unit.m_NeedUpload = true;
}

void KivoAds::AddAdClickCnt(int32_t id)
{
    AdStatusUnit& unit = StatusOf(id);
    ++unit.m_ClickCnt;
    // GetNextVideoAd compares this total with the click limit.
    ++unit.m_ClickTotalCnt;
    unit.m_NeedUpload = true;
}

bool KivoAds::DeleteAdFile(const std::string& fileName)
{
    // Names come from stored entries and the network: only a plain name inside the folder is deleted.
    if (!AdUnit::IsPlainFileName(fileName)) {
        engine::Log::Warning("ad file name \"" + fileName + "\" is not a plain name; nothing deleted");
        return false;
    }
    std::error_code ec;
    // With the error code passed in, a failure does not throw; a missing file and a failed removal
    // both return false.
    return std::filesystem::remove(PersistentDataPath() / fileName, ec);
}

// Asks the engine once and keeps the answer. MarkInstalledAd(true) drops it, so the returned
// reference must not be held across that call.
const std::vector<std::string>& KivoAds::GetAllInstalledPackageName()
{
    if (!INSTALLED_PACKAGENAME_LIST) INSTALLED_PACKAGENAME_LIST = engine::InstalledPackages::List();
    return *INSTALLED_PACKAGENAME_LIST;
}

bool KivoAds::IsInstalled(const std::string& packageName)
{
    const std::vector<std::string>& installed = GetAllInstalledPackageName();
    return std::find(installed.begin(), installed.end(), packageName) != installed.end();
}

void KivoAds::MarkInstalledAd(bool forceCheck)
{
    // After the reset, the first IsInstalled call fetches a new list and the remaining ads share
    // it.
    if (forceCheck) INSTALLED_PACKAGENAME_LIST.reset();
    for (const AdList* list : {&m_VideoAdList, &m_ImageAdList})
        for (const auto& ad : *list) ad->m_Installed = IsInstalled(ad->m_PackageName);
}

// Unscaled time keeps the network's clock independent of the game's time scale.
void KivoAds::Update() { KivoAdsNet::instance().OnUpdate(engine::Time::UnscaledDeltaTime()); }

void KivoAds::OnApplicationPause(bool paused)
{
    if (paused) return;
    // The player may have installed an advertised game while away, so the package list is fetched
    // again on return; without ads there is nothing to mark.
    if (!m_VideoAdList.empty() || !m_ImageAdList.empty()) MarkInstalledAd(true);
}
