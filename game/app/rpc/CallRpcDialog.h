#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// One native dialog as the host would show it; its callbacks return true when the dialog is done.
class CallRpcDialog {
public:
    using ButtonCallBack = std::function<bool(const std::any& obj)>;
    using SingleChoiceCallBack = std::function<bool(const std::string& str, const std::any& obj)>;
    using EditChangeCallBack = std::function<bool(const std::string& content)>;

    /// Labels from the text table of the current language.
    CallRpcDialog();

    std::string mTitle;
    std::string mText;
    std::optional<std::vector<std::string>> mItemList;
    std::string mOKText;
    std::string mCancelText;
    std::string mExText;
    /// The caller's data, handed back to the button and choice callbacks.
    std::any mObject;
    std::any mExOperatorType;
    ButtonCallBack mOKCallBack;
    ButtonCallBack mCancelCallBack;
    SingleChoiceCallBack mSingleChoiceCallBack;
    EditChangeCallBack mEditChangeCallBack;
};
