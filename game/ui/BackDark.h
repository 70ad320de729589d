#pragma once

/// How dark the modal backdrop gets under a page, and how fast.
class BackDark {
public:
    BackDark() = default;
    BackDark(float alpha, float time) : mAlpha(alpha), mTime(time) {}

    /// The backdrop's alpha while this page is the top visible modal page.
    float pAlpha() const { return mAlpha; }
    void pAlpha(float value) { mAlpha = value; }
    /// Seconds the backdrop takes to reach that alpha.
    float pTime() const { return mTime; }
    void pTime(float value) { mTime = value; }
    /// (0.6, 0.3).
    static BackDark pDefaultBackDark() { return BackDark(); }

    bool operator==(const BackDark&) const = default;

    float mAlpha = 0.6f;
    float mTime = 0.3f;
};
