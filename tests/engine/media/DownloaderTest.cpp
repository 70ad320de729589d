/*
 * Downloads from an HTTP responder owned by the fixture and checks the result, the file on disk
 * and that no temporaries remain. A request is started, then the runtime is stepped until it
 * reports done, since results are delivered during steps and not inside the start call. The cases
 * cover complete and broken bodies, the size limit, refused addresses and cancelling. Each test
 * works in its own folder, removed at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/media/Downloader.h"
#include "netpeer/HttpResponder.h"

namespace {

namespace fs = std::filesystem;
using netpeer::HttpResponder;

struct DownloaderTest : ::testing::Test {
    engine::Runtime runtime;
    HttpResponder http;
    // The process id and test name keep test processes that run side by side out of each other's
    // folders.
    fs::path dir = fs::temp_directory_path() / ("kivo_download_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());

    DownloaderTest() { fs::create_directories(dir); }
    ~DownloaderTest() override {
        // The limit is static, so a test that lowers it would otherwise affect the downloads of
        // later tests.
        engine::Downloader::SetMaxBytes(64ll * 1024 * 1024);
        fs::remove_all(dir);
    }

    // Starts the download and steps frames until its result arrives (at most 10 s).
    engine::DownloadRequest::Result Fetch(const std::string& url, const fs::path& file, bool* doneInsideStart = nullptr) {
        std::optional<engine::DownloadRequest::Result> result;
        auto request = engine::Downloader::Current().Start(url, file, [&](const auto& r) { result = r; });
        // Read before the first step, so it tells whether the callback ran inside Start itself.
        if (doneInsideStart) *doneInsideStart = result.has_value();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request->IsDone() && std::chrono::steady_clock::now() < until) {
            runtime.Step(0.016f);
            // Step advances simulated time only; the transfer needs real time to make progress.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(request->IsDone());
        EXPECT_TRUE(result.has_value());
        // A missing result has already failed the check above; the default lets the test go on to
        // its other cases.
        return result.value_or(engine::DownloadRequest::Result{});
    }
    std::string Read(const fs::path& file) {
        // Binary mode avoids newline translation, so the content can be compared byte for byte.
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Files in the folder other than the final one (left-over temporaries).
    size_t Others(const fs::path& file) {
        size_t n = 0;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path() != file) ++n;
        return n;
    }
};

TEST_F(DownloaderTest, AWholeBodyLandsUnderTheFinalNameWhatFailsLeavesNoFile) {
    std::string big(200000, 'x');
    // A repeating alphabet can reveal chunks that are misplaced or repeated, which a run of one
    // letter would hide.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
    http.SetRoute("/ok.mp4", {200, big});
    http.SetRoute("/cut.mp4", {200, big, HttpResponder::Mode::CutBody});
    http.SetRoute("/slow.mp4", {200, std::string(6000, 's'), HttpResponder::Mode::Slow, 1000, std::chrono::milliseconds(60)});
    http.SetRoute("/open.mp4", {200, "until the end", HttpResponder::Mode::NoLength});
    http.SetRoute("/error.mp4", {500, "broken"});
    struct Case {
        const char* path;
        bool ok;
        int64_t status;
        std::string body;
    };
    // The cut body reports status 200 and still fails, so the status alone does not tell success.
    // The missing path has no route and yields 404.
    const Case cases[] = {
        {"/ok.mp4", true, 200, big},
        {"/slow.mp4", true, 200, std::string(6000, 's')},
        {"/open.mp4", true, 200, "until the end"},
        {"/missing.mp4", false, 404, ""},
        {"/error.mp4", false, 500, ""},
        {"/cut.mp4", false, 200, ""},
    };
    for (const Case& c : cases) {
        // Skips the leading slash of the route, leaving a plain file name inside the test folder.
        const fs::path file = dir / (std::string(c.path + 1) + ".video");
        // Starts as true, so the check below fails unless Fetch really writes the flag.
        bool early = true;
        auto result = Fetch(http.Url(c.path), file, &early);
        EXPECT_FALSE(early) << c.path;
        EXPECT_EQ(result.ok, c.ok) << c.path << ": " << result.error;
        EXPECT_EQ(result.status, c.status) << c.path;
        EXPECT_EQ(fs::exists(file), c.ok) << c.path;
        if (c.ok) {
            EXPECT_EQ(Read(file), c.body) << c.path;
        } else {
            EXPECT_FALSE(result.error.empty()) << c.path;
        }
    }
    EXPECT_EQ(Others(dir / "none"), 3u);  // the three good files only: no temporaries left
}

TEST_F(DownloaderTest, ABodyOverTheLimitFailsWithOrWithoutALength) {
    engine::Downloader::SetMaxBytes(1000);
    // One byte over the limit, while the body of exactly 1000 bytes below is accepted: the limit
    // is inclusive.
    http.SetRoute("/big", {200, std::string(1001, 'b')});
    // Without a declared length, the excess can be noticed only while the body is arriving.
    http.SetRoute("/big-open", {200, std::string(5000, 'b'), HttpResponder::Mode::NoLength});
    http.SetRoute("/fits", {200, std::string(1000, 'f')});
    for (const char* path : {"/big", "/big-open"}) {
        const fs::path file = dir / "big.video";
        auto result = Fetch(http.Url(path), file);
        EXPECT_FALSE(result.ok) << path;
        EXPECT_NE(result.error.find("larger than 1000"), std::string::npos) << result.error;
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_TRUE(Fetch(http.Url("/fits"), dir / "fits.video").ok);
    EXPECT_EQ(Others(dir / "fits.video"), 0u);
}

TEST_F(DownloaderTest, OnlyHttpAndHttpsAreFetchedAndARefusalStillComesFromThePump) {
    const fs::path source = dir / "local.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before any
    // fetch tries to read it.
    std::ofstream(source) << "secret";
    // Besides other schemes, this covers a bare path, an address without a host and one containing
    // a space.
    for (std::string url : {"file://" + source.string(), std::string("ftp://127.0.0.1/a"), std::string("gopher://x"),
                            source.string(), std::string("http://"), std::string("http://127.0.0.1/a b")}) {
        bool early = true;
        auto result = Fetch(url, dir / "out", &early);
        EXPECT_FALSE(early) << url;
        EXPECT_FALSE(result.ok) << url;
        EXPECT_FALSE(fs::exists(dir / "out")) << url;
    }
    // Even the refused http addresses caused no request to the responder.
    EXPECT_TRUE(http.Requests().empty());
    EXPECT_TRUE(engine::Downloader::IsAllowed("HTTPS://example.org/a.mp4"));
}

TEST_F(DownloaderTest, ACancelledDownloadEndsFailedWithoutAFile) {
    http.SetRoute("/slow", {200, std::string(20000, 's'), HttpResponder::Mode::Slow, 500, std::chrono::milliseconds(50)});
    const fs::path file = dir / "slow.video";
    auto request = engine::Downloader::Current().Start(http.Url("/slow"), file);
    runtime.Step(0.016f);
    // Cancelling does not replace the stepping: the loop below runs until the request reports
    // done, and the result is then read from the request, as no callback was given.
    request->Cancel();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->IsDone() && std::chrono::steady_clock::now() < until) {
        runtime.Step(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->GetResult().error, "cancelled");
    // No file has the name none, so this counts everything in the folder, the partial download
    // included.
    EXPECT_EQ(Others(dir / "none"), 0u);
}

}  // namespace
