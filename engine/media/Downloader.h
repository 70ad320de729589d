#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/media/DownloadRequest.h"

namespace engine {

class Runtime;

/// Fetches http and https addresses into files, one worker thread per download, one per runtime. The body
/// goes into a temporary file beside the target that is renamed over it on success and removed otherwise;
/// a body larger than the limit fails; redirects are followed to http and https only. Every result
/// reaches its request (and its done call) from the frame pump on the main thread, never inside Start.
class Downloader {
public:
    explicit Downloader(Runtime& runtime);
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    /// The downloader of the current runtime.
    static Downloader& Current();
    /// The largest body fetched, in bytes (64 MiB until set).
    static int64_t MaxBytes();
    static void SetMaxBytes(int64_t bytes);
    /// Whether the address may be fetched: http:// or https:// and nothing else.
    static bool IsAllowed(std::string_view url);

    /// Start fetching url into file; done (may be empty) runs on the main thread once it ends.
    std::shared_ptr<DownloadRequest> Start(const std::string& url, const std::filesystem::path& file,
                                           DownloadRequest::Done done = {});
    /// Downloads not yet done.
    size_t Active() const;

private:
    struct Job {
        std::shared_ptr<DownloadRequest> request;
        std::thread worker;
        bool finished = false;
        DownloadRequest::Result result;
    };

    static DownloadRequest::Result Fetch(DownloadRequest& request, int64_t maxBytes);
    void Pump();

    Runtime& mRuntime;
    int mHook = 0;
    mutable std::mutex mMutex;
    std::vector<std::unique_ptr<Job>> mJobs;
};

}  // namespace engine
