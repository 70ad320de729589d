#pragma once

#include <initializer_list>
#include <string>

class UIPageCore;

/// The pieces of an animated screen change that the menu logic shares: Back held off for the 0.3 s block
/// while the pages hide, then the switch within the loaded scene.
class MenuJump {
public:
    /// The seconds input is blocked during a screen change.
    static constexpr float BLOCK_SECONDS = 0.3f;

    /// Set or clear the main object's do-not-escape flag (nothing without a main object).
    static void SetDoNotEscape(bool value);
    /// The live page of that class when it is shown, else none.
    static UIPageCore* VisiblePage(const char* className);
    /// Hide each page of these classes that is shown, with its exit animation.
    static void HideVisible(std::initializer_list<const char*> classNames);
    /// Hold Back for the block, then switch to the state without a scene.
    static void ChangeStateAfterBlock(const std::string& stateName);
    /// Hold Back for the block.
    static void HoldBackForBlock();
};
