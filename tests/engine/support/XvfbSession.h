#pragma once

#include <sys/types.h>

#include <string>

namespace engine::testing {

/// Starts a private Xvfb on a display it finds free and points DISPLAY at it; stops it when destroyed.
class XvfbSession {
public:
    XvfbSession(int width = 1600, int height = 740);
    ~XvfbSession();
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    /// Whether the server is up.
    bool Ok() const { return mPid > 0; }
    /// Why it is not (for the skip message).
    const std::string& Error() const { return mError; }

private:
    pid_t mPid = -1;
    int mDisplay = -1;
    std::string mError;
    std::string mOldDisplay;
    bool mHadDisplay = false;
};

}  // namespace engine::testing
