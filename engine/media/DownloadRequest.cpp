/*
 * Computes a download's progress from byte counts that the worker thread updates while the game
 * polls it.
 */
#include "engine/media/DownloadRequest.h"

namespace engine {

float DownloadRequest::Progress() const {
    if (mFinished) return 1.0f;
    const int64_t expected = mExpected.load();
    if (expected <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(mReceived.load()) / static_cast<double>(expected));
}

}  // namespace engine
