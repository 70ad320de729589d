/*
 * Downloads http and https addresses into files, with one worker thread for each accepted request.
 * Start queues a job, Fetch runs on the worker and leaves its result in the job under mMutex, and
 * Pump, hooked to the start of a frame, publishes the result and calls the callback. The request's
 * result and finished flag are written only by Pump; cancelling and byte counts cross threads
 * through atomics. Data goes to a temporary file that takes the final name only after success.
 */
#include "engine/media/Downloader.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <random>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

std::atomic<int64_t> gMaxBytes{64ll * 1024 * 1024};

// State of one transfer, shared between Fetch and the curl callbacks. It lives on the stack of
// Fetch, and its pointers lead to the request's atomics.
struct Sink {
    std::FILE* file = nullptr;
    int64_t maxBytes = 0;
    int64_t written = 0;
    bool tooLarge = false;
    bool writeFailed = false;
    std::atomic<bool>* cancel = nullptr;
    std::atomic<int64_t>* received = nullptr;
    std::atomic<int64_t>* expected = nullptr;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    // Checked before writing, so the file never grows past the limit: with 90 of 100 bytes
    // written, a block of 20 is refused whole. Returning fewer bytes than offered makes curl stop,
    // and the flag tells Fetch why.
    if (sink->written + static_cast<int64_t>(bytes) > sink->maxBytes) {
        sink->tooLarge = true;
        return 0;
    }
    if (std::fwrite(data, 1, bytes, sink->file) != bytes) {
        sink->writeFailed = true;
        return 0;
    }
    sink->written += static_cast<int64_t>(bytes);
    sink->received->store(sink->written);
    return bytes;
}

int OnProgress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    auto* sink = static_cast<Sink*>(user);
    // The total is 0 while the size is unknown; expected then stays 0 and Progress reports 0.
    if (total > 0) sink->expected->store(total);
    // Non-zero aborts the transfer.
    return sink->cancel->load() ? 1 : 0;
}

// Staying in the target's directory lets the final rename work within one file system. The random
// suffix keeps simultaneous downloads to the same file apart.
std::filesystem::path TemporaryBeside(const std::filesystem::path& file) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".part-%016llx", static_cast<unsigned long long>(random()));
    return file.parent_path() / (file.filename().string() + suffix);
}

void GlobalInit() {
    // A static initializer runs once however many Downloaders are made, and the constructor
    // reaches it before any worker uses curl.
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

}  // namespace

Downloader::Downloader(Runtime& runtime) : mRuntime(runtime) {
    GlobalInit();
    mHook = mRuntime.AddFrameStartHook([this] { Pump(); });
}

Downloader::~Downloader() {
    // The hook goes first so that Pump cannot run any more. Workers use this object's mutex and
    // their jobs, so each must be joined before the members are destroyed. Results still pending
    // here are not delivered to their callbacks.
    mRuntime.RemoveHook(mHook);
    for (auto& job : mJobs) {
        job->request->Cancel();
        if (job->worker.joinable()) job->worker.join();
    }
}

Downloader& Downloader::Current() { return Runtime::Current()->Service<Downloader>(); }

int64_t Downloader::MaxBytes() { return gMaxBytes.load(); }

// Zero or a negative value restores the 64 MiB default. Start reads the limit once, so running
// downloads keep theirs.
void Downloader::SetMaxBytes(int64_t bytes) { gMaxBytes.store(bytes > 0 ? bytes : 64ll * 1024 * 1024); }

bool Downloader::IsAllowed(std::string_view url) {
    auto starts = [url](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    // Refuses spaces and control characters, including line breaks; bytes above 0x7F pass.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    return true;
}

std::shared_ptr<DownloadRequest> Downloader::Start(const std::string& url, const std::filesystem::path& file,
                                                   DownloadRequest::Done done) {
    auto request = std::make_shared<DownloadRequest>(url, file, std::move(done));
    auto job = std::make_unique<Job>();
    job->request = request;
    if (!IsAllowed(url)) {
        // Refused at once, answered from the pump like every other result.
        job->finished = true;
        job->result.error = "only http and https addresses are fetched";
    } else {
        const int64_t maxBytes = MaxBytes();
        // The pointer stays valid while mJobs grows or shifts, because the job itself is on the
        // heap, and Pump joins the worker before destroying it.
        Job* raw = job.get();
        job->worker = std::thread([this, raw, maxBytes] {
            DownloadRequest::Result result = Fetch(*raw->request, maxBytes);
            // Result and flag change under one lock, so Pump never sees a finished job with a
            // partial result.
            std::lock_guard lock(mMutex);
            raw->result = std::move(result);
            raw->finished = true;
        });
    }
    std::lock_guard lock(mMutex);
    mJobs.push_back(std::move(job));
    return request;
}

// Also counts jobs that have finished but wait for Pump; a job whose callback is running is
// already out.
size_t Downloader::Active() const {
    std::lock_guard lock(mMutex);
    return mJobs.size();
}

DownloadRequest::Result Downloader::Fetch(DownloadRequest& request, int64_t maxBytes) {
    DownloadRequest::Result result;
    const std::filesystem::path temporary = TemporaryBeside(request.File());
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        result.error = "cannot write " + temporary.string();
        return result;
    }
    Sink sink;
    sink.file = file;
    sink.maxBytes = maxBytes;
    sink.cancel = &request.mCancel;
    sink.received = &request.mReceived;
    sink.expected = &request.mExpected;

    char errorText[CURL_ERROR_SIZE] = {};
    CURL* curl = curl_easy_init();
    // Stands as the outcome if no curl handle can be created, so that case is reported as a
    // failure.
    CURLcode code = CURLE_FAILED_INIT;
    long status = 0;
    if (curl) {
        curl_easy_setopt(curl, CURLOPT_URL, request.Url().c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // IsAllowed sees only the first address, so redirect targets are limited to the same
        // schemes here.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        // Keeps curl from using signals, which do not mix with transfers on several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
        // A transfer that stalls below 1 byte a second for a minute is given up.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
        // Stops early when the server announces too large a size; Write enforces the limit for
        // bodies of unannounced size.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &sink);
        // Without this curl never calls OnProgress, and neither cancelling nor the expected size
        // would work.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
        code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(curl);
    }
    // Closing flushes buffered data, which can still fail on a full disk, so it must succeed
    // before the rename.
    const bool closed = std::fclose(file) == 0;
    result.status = status;
    result.bytes = sink.written;
    // Specific reasons come before the curl code, because a stop requested by Write or OnProgress
    // also ends in a curl error. A cancel that arrives after the last byte but before its test
    // still discards the file.
    if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.error = "the body is larger than " + std::to_string(maxBytes) + " bytes";
    } else if (request.mCancel.load()) {
        result.error = "cancelled";
    } else if (sink.writeFailed || !closed) {
        result.error = "cannot write " + temporary.string();
    } else if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    } else if (status < 200 || status >= 300) {
        result.error = "HTTP " + std::to_string(status);
    } else {
        std::error_code ec;
        std::filesystem::rename(temporary, request.File(), ec);
        if (ec) {
            result.error = "cannot rename to " + request.File().string() + ": " + ec.message();
        } else {
            result.ok = true;
            return result;
        }
    }
    // The error_code form does not throw, so a failed cleanup leaves the original error in the
    // result.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return result;
}

void Downloader::Pump() {
    std::vector<std::unique_ptr<Job>> finished;
    {
        std::lock_guard lock(mMutex);
        for (auto it = mJobs.begin(); it != mJobs.end();) {
            if ((*it)->finished) {
                finished.push_back(std::move(*it));
                it = mJobs.erase(it);
            } else {
                ++it;
            }
        }
    }
    // The lock is released by now, so a callback may call Start or Active, which take the same
    // mutex.
    for (auto& job : finished) {
        // Refused jobs have no thread to join; for the others, setting the flag was the worker's
        // last step, so the wait is short.
        if (job->worker.joinable()) job->worker.join();
        DownloadRequest& request = *job->request;
        // The result is stored before the flag and the callback, so the callback already finds the
        // request done.
        request.mResult = std::move(job->result);
        request.mFinished = true;
        if (request.mDone) request.mDone(request.mResult);
    }
}

}  // namespace engine
