#pragma once

#include <any>
#include <cstdint>

class UIPageCore;

/// Receives the pressed button of a system message dialog.
class ISysMsgDlg {
public:
    virtual ~ISysMsgDlg() = default;
    /// The caller's message id and data come back with the button id; true lets the dialog close.
    virtual bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) = 0;
};
