#pragma once

/// The result page's button that uploads an endless score again (UIPFinishMission::mBtnUploadEndlessScore),
/// as the endless logic reaches it: the result page implements it; the endless logic finds the page by
/// class name.
class IEndlessUploadButton {
public:
    virtual ~IEndlessUploadButton() = default;

    /// When the button is hidden: show it and play all its tweens forward.
    virtual void ShowUploadButton() = 0;
    /// Hide the button after a successful upload.
    virtual void HideUploadButton() = 0;
};
