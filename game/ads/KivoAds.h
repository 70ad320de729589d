#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdStatusUnit.h"
#include "ads/AdUnit.h"
#include "ads/LocalAdConfigUnit.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Canvas;
class GameObject;
class RawImage;
class Text;
class VideoPlayer;
}  // namespace engine

class A2C_GetAds;
class A2C_GetServerAddr;

/// The cross-promotion window of the maker's other games: a small video over the main menu, the list of
/// promotable games (shipped, remembered from earlier runs and refreshed from the own ad service), the cache
/// of their videos, the choice of what plays, the show and click counts and the jump to the store page on a
/// tap. It also runs the ad service's request schedule. A component on the persistent object "[KivoAds]";
/// main thread only.
class KivoAds : public engine::Component {
public:
    using AdList = std::vector<std::shared_ptr<AdUnit>>;

    static constexpr const char* OBJECT_NAME = "[KivoAds]";
    static constexpr const char* CANVAS_NAME = "KivoAdsCanvas";
    static constexpr const char* WINDOW_TEMPLATE = "SmallWindowsAds";
    /// Sorting order of the window's canvas: over the pages, under the ad networks' own screens.
    static constexpr int CANVAS_SORTING_ORDER = 30000;
    /// Seconds between tries of the address and ad-list requests while the network is unreachable (scaled).
    static constexpr float GET_SERVER_ADDR_RETRY = 3.0f;
    static constexpr float GET_ADS_RETRY = 5.0f;
    /// Real seconds between two status upload rounds.
    static constexpr float UPLOAD_STATUS_INTERVAL = 0.5f;
    /// Scaled seconds between a tap and the jump to the store page.
    static constexpr float JUMP_DELAY = 0.5f;

    /// Create the object, its canvas and window, read the shipped and stored ads and start the requests; only
    /// the first call acts.
    static void DoInit(int32_t gameId, int32_t spid, float referenceWidth, float referenceHeight, bool uploadAdStatus);
    /// The live component, or null before DoInit (or after its object is gone).
    static KivoAds* instance();
    static bool isInstanceExist() { return instance() != nullptr; }
    /// Downloaded videos: <the save's folder>/files.
    static std::filesystem::path PersistentDataPath();
    /// Shipped videos: the resource folder's StreamingAssets.
    static std::filesystem::path StreamingAssetsPath();

    int32_t pGameId() const { return m_GameId; }
    int32_t pSpId() const { return m_SpId; }
    uint64_t pInstanceId() const { return m_InstanceId; }

    /// Show the window: plays the current ad, moves on after it ran twice its length, hides again with
    /// nothing to play.
    void ShowSmallWindowsAds();
    /// Hide the window; playback and a load under way go on.
    void HideSmallWindowsAds();
    /// A decoded ad list from the ad server.
    void OnRecvAdList(const A2C_GetAds& reply);
    /// The window's tap.
    void OnClickAd();
    /// An extra action on every tap; nothing calls it.
    void OnClickAd(std::function<void()> onClick) { m_OnClickAd = std::move(onClick); }
    /// Click limits per ad and run (0 or less: none); the switch reply sets the video one.
    void SetVideoAdDontShowClickCount(int32_t count) { m_VideoAdDontShowClickCount = count; }
    void SetImageAdDontShowClickCount(int32_t count) { m_ImageAdDontShowClickCount = count; }
    /// The player plays.
    bool IsPlaying() const;
    bool IsLoading() const { return m_IsLoading; }

    /// The first ad of the id in the video list, then the image list; none.
    std::shared_ptr<AdUnit> GetAdUnit(int32_t id) const;
    const LocalAdConfigUnit* GetLocalAdConfigUnit(int32_t id) const;
    /// Click total of the id in this run.
    int32_t GetTotalClickCount(int32_t id) const;
    void AddAdShowCnt(int32_t id);
    void AddAdClickCnt(int32_t id);
    /// Delete the file of that plain name in the persistent folder; true when one was deleted.
    bool DeleteAdFile(const std::string& fileName);
    /// Write "AD" from the video list, unless that gives the empty text.
    void SaveAdIdArray();
    /// SaveAdIdArray, then the ad's "AD<id>" entry.
    void SaveAdUnit(const AdUnit& ad);
    /// Whether the package is installed (from the kept list).
    static bool IsInstalled(const std::string& packageName);
    /// The installed packages, read once and kept.
    static const std::vector<std::string>& GetAllInstalledPackageName();
    /// Set m_Installed on every ad; forceCheck reads the packages again first.
    void MarkInstalledAd(bool forceCheck);
    /// A uniform choice among the video ads, the not-installed ones only unless ignoreInstalled; none.
    std::shared_ptr<AdUnit> GetRandomVideoAd(bool ignoreInstalled) const;
    /// The next video ad after current, wrapping, that is neither installed nor over its click limit; the
    /// current one itself when it is the only such; none.
    std::shared_ptr<AdUnit> GetNextVideoAd(const std::shared_ptr<AdUnit>& current) const;

    /// The request routines of the ad service (see KivoAdsNet).
    engine::Routine CorBeginGetServerAddr(float delay);
    engine::Routine CorBeginGetAds(float delay);
    engine::Routine CorUploadAdStatus();
    /// The unused entry points: a resolved directory address, and a directory reply.
    void OnResolveCB(const std::string& hostName, const std::vector<std::string>& addresses);
    void OnRecvServerAddr(const A2C_GetServerAddr& reply);
    /// Fetch the picture of ads.test_image_url into the image; nothing calls it.
    engine::Routine CorLoadImageAds(engine::Handle<engine::RawImage> image);

    int32_t m_GameId = 0;
    int32_t m_SpId = 0;
    uint64_t m_InstanceId = 0;
    engine::Handle<engine::Canvas> m_Canvas;
    engine::Handle<engine::VideoPlayer> m_VideoPlayer;
    AdList m_VideoAdList;
    /// Kept and pruned, never displayed.
    AdList m_ImageAdList;
    std::vector<LocalAdConfigUnit> m_LocalAdConfigList;
    std::vector<AdStatusUnit> m_AdStatusList;
    /// Nothing uses it.
    float m_UploadAdStatusLastTime = 0.0f;
    /// None until the first ad list.
    std::shared_ptr<AdUnit> m_CurrVideoAd;
    bool m_GetServerAddSuccess = false;
    int32_t m_VideoAdDontShowClickCount = 0;
    /// Nothing reads it.
    int32_t m_ImageAdDontShowClickCount = 0;
    /// Only ever cleared.
    bool m_Resolving = false;
    bool m_IsLoading = false;
    bool m_SmallWindowsAdsVisible = false;
    engine::Vector3 m_SmallWindowsAdsRawImageScale;
    /// Real time when the current video began to play.
    float m_SmallWindowsAdsShowBeginTime = 0.0f;
    engine::Handle<engine::GameObject> m_SmallWindowsAds;
    engine::Handle<engine::RawImage> m_SmallWindowsAdsRawImage;
    engine::Handle<engine::Text> m_SmallWindowsAdsProductName;
    std::function<void()> m_OnClickAd;
    bool m_Jumping = false;
    /// Absent until first read.
    static std::optional<std::vector<std::string>> INSTALLED_PACKAGENAME_LIST;

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void CreateWindow(float referenceWidth, float referenceHeight);
    void LoadCacheAd();
    /// The ad made from a stored "AD<id>" entry; none for an empty entry.
    static std::shared_ptr<AdUnit> ParseStoredAd(int32_t id, const std::string& entry);
    AdStatusUnit& StatusOf(int32_t id);
    AdList& ListOf(int32_t type);
    void RemoveDropped(AdList& list, const std::vector<int32_t>& kept, bool& removed);
    engine::Routine CorLoadVideoAds(std::shared_ptr<AdUnit> ad, engine::Handle<engine::RawImage> image);
    /// Fetch the ad's address into its file; false (logged) when it failed or is not a video.
    engine::Routine CorDownload(std::shared_ptr<AdUnit> ad, std::filesystem::path file, bool* ok);
    engine::Routine CorJump(std::string addr);
};
