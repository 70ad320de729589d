#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {
class GameObject;
}

/// One thing wrong with a laid-out page, as a player would see it.
struct LayoutFault {
    /// The page's class name and the control's path below the page's root.
    std::string page, path;
    /// "text-fit", "text-cut", "text-over-text", "text-covered", "covered", "off-canvas", "text-key",
    /// "foreign-text" or "text-spacing".
    std::string kind;
    std::string detail;
};

/// Looks over pages that are shown together, laid out as they stand, without drawing them: a text whose lines
/// do not fit its rect or that the list it stands in cuts, two texts (or a text and a picture of words) drawn
/// over each other, a picture drawn over a text, a control that takes taps covered by another control, a
/// control past the canvas's edge, a text still holding a table key, and, in English, a Chinese character, a
/// full-width colon or two sentences without a space between them. Only what is drawn counts: active, not
/// faded out, not clipped away by a mask.
class PageLayoutCheck {
public:
    /// The canvas the pages are laid out on.
    static constexpr engine::Rect CANVAS{0.0f, 0.0f, 1600.0f, 740.0f};

    /// The faults of the pages, given back to front (the last page is drawn in front); english adds the
    /// checks for texts of another script. Pages behind a modal page are covered by it on purpose: their
    /// controls are not counted as covered.
    /// isTableKey tells the keys of the text tables.
    static std::vector<LayoutFault> Check(const std::vector<engine::GameObject*>& pages, bool english,
                                          const std::function<bool(const std::string&)>& isTableKey);

    /// Whether the text is a table key shown as it stands: dotted words, each starting with a letter, that
    /// are a key of the tables, or three words or more, or a later word in lower case ("Common.Quit.Tips";
    /// never a name such as "Hero.MTNN").
    static bool LooksLikeKey(const std::string& text, const std::function<bool(const std::string&)>& isTableKey);
    /// Whether the text holds a character an English screen never shows: CJK, full-width forms (the
    /// full-width colon among them), CJK punctuation or the curly quotes of Chinese texts.
    static bool HasForeignCharacter(const std::string& text);
};
