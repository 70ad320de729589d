/*
 * Puts an ad's video on the screen: picks a shipped or already downloaded file, fetches one when
 * neither serves, prepares the player on it and starts playback. The work runs as routines that
 * suspend during downloads and preparation, so the image handle is tested again before its texture
 * is set. A fetched file has its first bytes checked before use and is deleted when they don't
 * match. CorLoadVideoAds awaits CorDownload and gets the outcome through a bool; the test picture
 * takes a separate path that touches no ad and no counts.
 */
#include <array>
#include <cstring>
#include <fstream>

#include "ads/AdsSettings.h"
#include "ads/KivoAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/Downloader.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace {

// A downloaded file is played, never run: it must start like a video container (MP4/MOV, Matroska/WebM)
// or the desktop player's own card file.
bool LooksLikeVideo(const std::filesystem::path& file)
{
    // A missing or unreadable file gives a count of 0, so all the tests below fail and the answer
    // is false.
    std::array<char, 12> head{};
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    const std::streamsize got = in.gcount();
    if (got >= 5 && std::memcmp(head.data(), "KVID1", 5) == 0) return true;
    // In MP4 and MOV the first four bytes hold a box size that varies, so the mark is looked for
    // at offset 4, which needs 4 + 4 = 8 bytes read.
    if (got >= 8 && std::memcmp(head.data() + 4, "ftyp", 4) == 0) return true;
    return got >= 4 && std::memcmp(head.data(), "\x1A\x45\xDF\xA3", 4) == 0;
}

// The same check for a picture: PNG or JPEG.
bool LooksLikePicture(const std::filesystem::path& file)
{
    std::array<char, 8> head{};
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    const std::streamsize got = in.gcount();
    if (got >= 8 && std::memcmp(head.data(), "\x89PNG\r\n\x1A\n", 8) == 0) return true;
    return got >= 3 && std::memcmp(head.data(), "\xFF\xD8\xFF", 3) == 0;
}

}  // namespace

// The result goes through ok, which must outlive the routine; the caller keeps it in its own frame
// while awaiting. The ad and the path are taken by value so that they survive the suspension.
engine::Routine KivoAds::CorDownload(std::shared_ptr<AdUnit> ad, std::filesystem::path file, bool* ok)
{
    *ok = false;
    if (ad->m_Url.empty()) {
        engine::Log::Warning("can't download: ad " + std::to_string(ad->m_Id) + " has no address");
        co_return;
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // With the earlier file removed first, a failed download can't leave an old version under this
    // name for a later load to pick up. A file that isn't there is no error.
    std::filesystem::remove(file, ec);
    // The downloader writes a temporary file and renames it only when the whole body came.
    std::shared_ptr<engine::DownloadRequest> request = engine::Downloader::Current().Start(ad->m_Url, file);
    co_await engine::WaitFor{request};
    const engine::DownloadRequest::Result& result = request->GetResult();
    if (!result.ok) {
        engine::Log::Warning("can't download: " + result.error);
        co_return;
    }
    // Checked after the transfer, since a complete body may still be something else, such as an
    // error page. Deleting it keeps the existence test in CorLoadVideoAds from accepting it later.
    if (!LooksLikeVideo(file)) {
        std::filesystem::remove(file, ec);
        engine::Log::Warning("can't download: " + ad->m_Url + " is not a video file");
        co_return;
    }
    *ok = true;
}

engine::Routine KivoAds::CorLoadVideoAds(std::shared_ptr<AdUnit> ad, engine::Handle<engine::RawImage> image)
{
    // Cleared again just before Play, so it covers both the download and the player's preparation.
    m_IsLoading = true;
    // Scale zero hides the picture while loading without deactivating its object; the kept scale
    // is restored once the new texture is set.
    if (image) image->transform()->SetLocalScale(engine::Vector3::Zero());
    std::filesystem::path source;
    if (ad->m_Cached) {
        const LocalAdConfigUnit* local = GetLocalAdConfigUnit(ad->m_Id);
        // The shipped file wins when it is at least as new as the ad: local version 3 serves ad
        // version 3, but for ad version 4 the persistent folder is tried instead.
        if (local && local->m_Version >= ad->m_Version && AdUnit::IsPlainFileName(local->m_FileName)) {
            source = StreamingAssetsPath() / local->m_FileName;
        } else if (AdUnit::IsPlainFileName(ad->m_FileName) &&
                   std::filesystem::exists(PersistentDataPath() / ad->m_FileName)) {
            source = PersistentDataPath() / ad->m_FileName;
        } else {
            // Marked as cached but no usable file was found, so the ad falls through to the
            // download below.
            ad->m_Cached = false;
        }
    }
    if (source.empty()) {
        // A stored name that is no plain file is replaced by the one its address gives.
        if (!AdUnit::IsPlainFileName(ad->m_FileName)) ad->m_FileName = AdUnit::MakeFileName(ad->m_Type, ad->m_Id, ad->m_Url);
        if (ad->m_FileName.empty()) {
            engine::Log::Warning("can't download: ad " + std::to_string(ad->m_Id) + " has neither a file nor an address");
            co_return;
        }
        const std::filesystem::path file = PersistentDataPath() / ad->m_FileName;
        bool ok = false;
        co_await CorDownload(ad, file, &ok);
        // A failed download keeps the loading mark: nothing more loads in this run.
        if (!ok) co_return;
        ad->m_Cached = true;
        // Saved after the file has arrived and passed its check, so a failed download stores
        // nothing here.
        SaveAdUnit(*ad);
        source = file;
    }
    // Looked up after the possible download wait, during which the player may have gone.
    engine::VideoPlayer* player = m_VideoPlayer.Get();
    if (!player) co_return;
    player->SetUrl(source.string());
    player->EnableAudioTrack(0, false);
    // Looping lets the video run past its own length, which the window's twice-the-length rule
    // depends on.
    player->SetLooping(true);
    player->Prepare();
    while (!player->IsPrepared()) co_await engine::WaitNextFrame{};
    if (image) {
        image->SetTexture(player->GetTexture());
        image->transform()->SetLocalScale(m_SmallWindowsAdsRawImageScale);
    }
    if (m_SmallWindowsAdsProductName) m_SmallWindowsAdsProductName->SetText(ad->m_Name);
    m_IsLoading = false;
    player->Play();
    // Taken after Play, so time spent downloading and preparing doesn't count as showing time. The
    // show is likewise counted once per load, not once per loop.
    m_SmallWindowsAdsShowBeginTime = engine::Time::RealtimeSinceStartup();
    AddAdShowCnt(ad->m_Id);
}

engine::Routine KivoAds::CorLoadImageAds(engine::Handle<engine::RawImage> image)
{
    const std::string url = AdsSettings::instance().mTestImageUrl;
    if (url.empty()) {
        engine::Log::Info("no test image address (ads.test_image_url): nothing to load");
        co_return;
    }
    // A fixed name, so each fetch reuses the same file.
    const std::filesystem::path file = PersistentDataPath() / "test_image";
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::shared_ptr<engine::DownloadRequest> request = engine::Downloader::Current().Start(url, file);
    co_await engine::WaitFor{request};
    if (!request->GetResult().ok) {
        engine::Log::Warning("can't download: " + request->GetResult().error);
        co_return;
    }
    if (!LooksLikePicture(file)) {
        std::filesystem::remove(file, ec);
        engine::Log::Warning("can't download: " + url + " is not a picture");
        co_return;
    }
    std::shared_ptr<engine::Texture> texture = engine::Texture::Load(file);
    if (!texture) {
        engine::Log::Warning("can't read the test image " + file.string());
        co_return;
    }
    // The image may have gone during the download; the texture is then simply released.
    if (image) image->SetTexture(texture);
}
