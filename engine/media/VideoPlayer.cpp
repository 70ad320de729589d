/*
 * Simulates playback of a local file by drawing a coloured card with a progress bar instead of
 * decoding it. Play goes through Prepare and ReadSource, which set the length and title; Update
 * finishes the preparation on a later frame, then advances the clock and has Draw repaint the
 * texture. Stop drops the prepared state, so the next Play reads the file again. The default
 * length is shared by all players and is copied when a source is read, so changing it leaves
 * sources already read as they are.
 */
#include "engine/media/VideoPlayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

float gDefaultLength = 10.0f;

constexpr int32_t BAR_HEIGHT = 10;
constexpr int32_t MARGIN = 16;

// A calm colour of the card, the same for the same title (or file).
Color CardColour(const std::string& key) {
    // 32-bit FNV-1a hash; the unsigned product wraps, which is well defined, so a key gives the
    // same colour on every run.
    uint32_t h = 2166136261u;
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    // Hue in sixths of the colour circle, from 0 to just under 6. A hash remainder of 90 gives hue
    // 1.5 and x 0.5, so case 1 yields r 0.5, g 1, b 0, which shade turns into about 0.43, 0.55 and
    // 0.30.
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = 1; g = x; break;
        case 1: r = x; g = 1; break;
        case 2: g = 1; b = x; break;
        case 3: g = x; b = 1; break;
        case 4: r = x; b = 1; break;
        default: r = 1; b = x; break;
    }
    // Saturation 0.45, value 0.55.
    auto shade = [](float v) { return 0.55f * (1.0f - 0.45f * (1.0f - v)); };
    return Color(shade(r), shade(g), shade(b));
}

}  // namespace

float VideoPlayer::DefaultLength() { return gDefaultLength; }

// Zero, negative and NaN all fail the comparison and bring back 10.
void VideoPlayer::SetDefaultLength(float seconds) { gDefaultLength = seconds > 0.0f ? seconds : 10.0f; }

void VideoPlayer::SetUrl(std::string url) {
    if (url == mUrl) return;
    // Stop clears the state of the old source, including a Play still waiting for its preparation.
    Stop();
    mUrl = std::move(url);
    mPrepared = false;
    mLoggedFailure = false;
}

void VideoPlayer::EnableAudioTrack(uint16_t, bool) {}

std::string VideoPlayer::FilePath() const {
    constexpr std::string_view scheme = "file://";
    if (mUrl.rfind(scheme, 0) == 0) return mUrl.substr(scheme.size());
    if (mUrl.find("://") != std::string::npos) return {};
    return mUrl;
}

bool VideoPlayer::ReadSource() {
    const std::string path = FilePath();
    std::error_code ec;
    std::ifstream in;
    // file_size returns the largest value on an error, which would pass the size test, so ec is
    // checked after it.
    if (!path.empty() && std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > 0 && !ec)
        in.open(path, std::ios::binary);
    if (!in.is_open()) {
        if (!mLoggedFailure) Log::Warning("video: cannot play " + (mUrl.empty() ? std::string("(no source)") : mUrl));
        mLoggedFailure = true;
        return false;
    }
    std::string first;
    std::getline(in, first);
    if (!first.empty() && first.back() == '\r') first.pop_back();
    // Defaults go in first, so a header that is absent or malformed leaves a usable length and no
    // title from an earlier read.
    mLength = gDefaultLength;
    mTitle.clear();
    constexpr std::string_view magic = "KVID1 length=";
    if (first.rfind(magic, 0) == 0) {
        std::string_view rest = std::string_view(first).substr(magic.size());
        double length = 0.0;
        // For "12.5 title=Intro" end stops at the space, leaving " title=Intro" as the tail. A
        // length of -5 is parsed but rejected, so the default stays and the title is still read.
        auto [end, errc] = std::from_chars(rest.data(), rest.data() + rest.size(), length);
        if (errc == std::errc() && std::isfinite(length) && length > 0.0) mLength = length;
        std::string_view tail(end, rest.data() + rest.size() - end);
        constexpr std::string_view titleKey = " title=";
        if (tail.rfind(titleKey, 0) == 0) mTitle = std::string(tail.substr(titleKey.size()));
    }
    return true;
}

void VideoPlayer::Prepare() {
    if (mPrepared || mPreparing) return;
    if (!ReadSource()) return;
    mPreparing = true;
    mPrepareFrame = Time::FrameCount();
}

void VideoPlayer::Play() {
    if (!mPrepared) {
        mPlayOnPrepared = true;
        Prepare();
        return;
    }
    mPlaying = true;
}

void VideoPlayer::Stop() {
    mPlaying = false;
    mPlayOnPrepared = false;
    mPreparing = false;
    mPrepared = false;
    mTime = 0.0;
}

void VideoPlayer::Update() {
    // Waiting for a higher frame number keeps a Prepare made earlier in this frame from completing
    // at once.
    if (mPreparing && Time::FrameCount() > mPrepareFrame) {
        mPreparing = false;
        mPrepared = true;
        if (!mTexture) mTexture = std::make_shared<Texture>(WIDTH, HEIGHT, "VideoPlayer");
        // No real bar width is negative, so -1 forces the first Draw to paint the card.
        mDrawnBar = -1;
        if (mPlayOnPrepared) {
            mPlayOnPrepared = false;
            mPlaying = true;
        }
        Draw();
        return;
    }
    if (!mPlaying) return;
    mTime += Time::UnscaledDeltaTime();
    if (mTime >= mLength) {
        if (mLooping) {
            // Keeps the overshoot: at length 10, a time of 10.25 becomes 0.25, and a step longer
            // than the whole video still lands in range.
            mTime = std::fmod(mTime, mLength);
        } else {
            mTime = mLength;
            mPlaying = false;
        }
    }
    Draw();
}

void VideoPlayer::Draw() {
    if (!mTexture) return;
    const int32_t track = WIDTH - 2 * MARGIN;
    const int32_t bar = mLength > 0.0 ? static_cast<int32_t>(track * std::clamp(mTime / mLength, 0.0, 1.0)) : 0;
    // The bar is the only part that changes during playback, so frames that leave its width the
    // same skip the repaint. The track is 320 - 32 = 288 pixels, so half the length gives 144.
    if (bar == mDrawnBar) return;
    const Color card = CardColour(mTitle.empty() ? FilePath() : mTitle);
    const Color dark(card.r * 0.45f, card.g * 0.45f, card.b * 0.45f);
    const Color light(0.95f, 0.96f, 0.98f);
    std::vector<uint8_t>& px = mTexture->MutablePixels();
    auto put = [&px](int32_t x, int32_t y, Color c) {
        uint8_t* p = &px[(static_cast<size_t>(y) * WIDTH + x) * 4];
        p[0] = static_cast<uint8_t>(c.r * 255.0f + 0.5f);
        p[1] = static_cast<uint8_t>(c.g * 255.0f + 0.5f);
        p[2] = static_cast<uint8_t>(c.b * 255.0f + 0.5f);
        p[3] = 255;
    };
    const float cx = WIDTH / 2.0f, cy = HEIGHT / 2.0f + 8.0f;
    for (int32_t y = 0; y < HEIGHT; ++y) {
        for (int32_t x = 0; x < WIDTH; ++x) {
            Color c = card;
            // A play mark in the middle: a triangle pointing right.
            const float dx = x - (cx - 18.0f), dy = std::fabs(y - cy);
            // Half the triangle's height shrinks from 22 at its left edge to 0 at 40 pixels right
            // of it; at dx 20 it is 11.
            if (dx >= 0.0f && dx <= 40.0f && dy <= 22.0f * (1.0f - dx / 40.0f)) c = light;
            // The bar: its track, then the part played.
            if (y >= MARGIN && y < MARGIN + BAR_HEIGHT && x >= MARGIN && x < WIDTH - MARGIN)
                c = x - MARGIN < bar ? light : dark;
            put(x, y, c);
        }
    }
    mDrawnBar = bar;
}

}  // namespace engine
