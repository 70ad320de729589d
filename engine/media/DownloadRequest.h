#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace engine {

/// One download of an address into a file, started by Downloader::Start. It is done, with its result, only
/// on the main thread (a routine may wait for it); the file exists under its name only after a success.
class DownloadRequest : public AsyncOperation {
public:
    /// How it ended.
    struct Result {
        bool ok = false;
        /// The HTTP status (0 when no answer came).
        int64_t status = 0;
        /// Bytes written to the file.
        int64_t bytes = 0;
        /// Why it failed (empty on success).
        std::string error;
    };
    using Done = std::function<void(const Result&)>;

    DownloadRequest(std::string url, std::filesystem::path file, Done done)
        : mUrl(std::move(url)), mFile(std::move(file)), mDone(std::move(done)) {}

    const std::string& Url() const { return mUrl; }
    const std::filesystem::path& File() const { return mFile; }
    bool IsDone() const override { return mFinished; }
    /// Received bytes over the announced size; 0 while the size is unknown, 1 when done.
    float Progress() const override;
    /// The result once done.
    const Result& GetResult() const { return mResult; }
    /// Give it up: it ends as failed ("cancelled") at the next frame, leaving no file.
    void Cancel() { mCancel = true; }

private:
    friend class Downloader;

    std::string mUrl;
    std::filesystem::path mFile;
    Done mDone;
    Result mResult;
    bool mFinished = false;
    std::atomic<bool> mCancel{false};
    std::atomic<int64_t> mReceived{0};
    std::atomic<int64_t> mExpected{0};
};

}  // namespace engine
