/*
 * Edits one line of text by passing incoming characters, typed or set, through Append, which
 * decides whether each one stays. SetText and SetTextWithoutNotify rebuild the whole string
 * through Filter, while Type adds to the end of the stored text; either way UpdateLabel then
 * brings the label and placeholder in line with mText. Focus gates typing: selection or a left
 * click turns it on, and deselection, submission or a field that is no longer interactable turns
 * it off. mText is UTF-8 but is decoded for editing, so erasing and the limit work on code points.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Letters of other scripts (Chinese names among them) count as letters.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || (c >= 0x80 && c != 0xA0 && c != 0x3000); }

}  // namespace

// Judges c only against the text already kept, so the order of characters matters: "1-2" in an
// IntegerNumber field becomes "12", because a minus is accepted only while the text is empty.
bool InputField::Append(std::u32string& text, char32_t c) const {
    // Control characters are refused for all content types, so a text that is set loses its tabs
    // and newlines. Type handles backspace and Enter before calling here.
    if (c < 0x20 || c == 0x7F) return false;
    if (mCharacterLimit > 0 && text.size() >= static_cast<size_t>(mCharacterLimit)) return false;
    char32_t prev = text.empty() ? 0 : text.back();
    switch (mContentType) {
        case ContentType::Standard:
        case ContentType::Password:
            break;
        case ContentType::IntegerNumber:
            if (!IsDigit(c) && !(c == U'-' && text.empty())) return false;
            break;
        case ContentType::DecimalNumber:
            // One dot is allowed at any position, so "1.2.3" is kept as "1.23".
            if (c == U'.') {
                if (text.find(U'.') != std::u32string::npos) return false;
            } else if (!IsDigit(c) && !(c == U'-' && text.empty())) {
                return false;
            }
            break;
        case ContentType::Alphanumeric:
            if (!IsDigit(c) && !IsAsciiLetter(c)) return false;
            break;
        case ContentType::Name:
            // Spaces and apostrophes are checked against the previous kept character: " ann
            // o''neil" ends up as "Ann O'neil". The n after the apostrophe stays small because
            // only a space or the start begins a word.
            if (c == U' ') {
                if (text.empty() || prev == U' ') return false;
            } else if (c == U'\'') {
                if (text.empty() || prev == U' ' || prev == U'\'') return false;
            } else if (!IsLetter(c)) {
                return false;
            }
            // Each word starts with a capital.
            if ((text.empty() || prev == U' ') && c >= U'a' && c <= U'z') c = c - U'a' + U'A';
            break;
        case ContentType::EmailAddress: {
            static constexpr std::u32string_view kSymbols = U"!#$%&'*+-/=?^_`{|}~";
            if (c == U'@') {
                if (text.find(U'@') != std::u32string::npos) return false;
            } else if (c == U'.') {
                if (text.empty() || prev == U'.') return false;
            } else if (!IsDigit(c) && !IsAsciiLetter(c) && kSymbols.find(c) == std::u32string_view::npos) {
                return false;
            }
            break;
        }
    }
    text.push_back(c);
    return true;
}

// Starts from an empty string, so refused characters use up none of the limit: with a limit of 3,
// "a\nbcd" gives "abc" in a Standard field.
std::string InputField::Filter(const std::string& text) const {
    std::u32string kept;
    for (char32_t c : Utf8::Decode(text)) Append(kept, c);
    return Utf8::Encode(kept);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    mText = Filter(text);
    UpdateLabel();
}

void InputField::SetText(const std::string& text) {
    // Compared after filtering, so a text that filters down to the current one raises no event.
    std::string before = mText;
    SetTextWithoutNotify(text);
    if (mText != before) onValueChanged.Invoke(mText);
}

void InputField::SetCharacterLimit(int32_t limit) {
    mCharacterLimit = limit < 0 ? 0 : limit;
    // Runs the stored text through the filter again; lowering the limit to 3 cuts "hello" to "hel"
    // and notifies, while a text that already fits stays silent.
    SetText(mText);
}

void InputField::SetContentType(ContentType type) {
    // Must be stored before SetText, since both Append and UpdateLabel read it.
    mContentType = type;
    SetText(mText);
}

Text* InputField::TextComponent() const { return mTextComponent.Get(); }

void InputField::SetTextComponent(Text* text) {
    mTextComponent = text;
    UpdateLabel();
}

Graphic* InputField::Placeholder() const { return mPlaceholder.Get(); }

void InputField::SetPlaceholder(Graphic* placeholder) {
    mPlaceholder = placeholder;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* label = mTextComponent.Get()) {
        // Typed text is shown as it stands, never read as rich-text tags.
        label->SetSupportRichText(false);
        // One asterisk per code point, not per byte, so a three-byte character shows as a single
        // mark.
        label->SetText(mContentType == ContentType::Password ? std::string(Utf8::Length(mText), '*') : mText);
    }
    if (Graphic* placeholder = mPlaceholder.Get()) placeholder->SetEnabled(mText.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // Set before Select, so code that runs during the selection already sees the field as focused.
    mFocused = true;
    // Typing reaches the selected object only.
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() != gameObject()) Select();
}

void InputField::DeactivateInputField() {
    if (!mFocused) return;
    // Cleared before the event, so a listener that ends the edit again returns early and onEndEdit
    // is not raised twice.
    mFocused = false;
    onEndEdit.Invoke(mText);
}

void InputField::Submit() {
    // Recorded before any listener runs; OnSubmit compares it with the current frame.
    mSubmitFrame = Time::FrameCount();
    onSubmit.Invoke(mText);
    DeactivateInputField();
}

// Works on a decoded copy and publishes once at the end or before an Enter: typing "ab\bc" after
// "x" gives "xac" with one onValueChanged.
void InputField::Type(const std::string& typed) {
    std::u32string text = Utf8::Decode(mText);
    bool changed = false;
    for (char32_t c : Utf8::Decode(typed)) {
        if (!mFocused) break;  // a listener may end the edit
        if (c == U'\b') {
            if (!text.empty()) {
                text.pop_back();
                changed = true;
            }
        } else if (c == U'\n' || c == U'\r') {
            // Pending characters are published first so that onSubmit and onEndEdit carry the
            // complete text. Clearing the flag prevents a second notification after the loop.
            if (changed) {
                mText = Utf8::Encode(text);
                UpdateLabel();
                onValueChanged.Invoke(mText);
                changed = false;
            }
            Submit();
        } else {
            // Append stands on the left of the || so that it runs for every character; the other
            // way round, the first kept character would short-circuit the rest away.
            changed = Append(text, c) || changed;
        }
    }
    if (changed) {
        mText = Utf8::Encode(text);
        UpdateLabel();
        onValueChanged.Invoke(mText);
    }
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!mFocused) return;
    // A field disabled in mid-edit ends the edit, and the text typed this frame is dropped.
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    if (const std::string& typed = Input::InputString(); !typed.empty()) Type(typed);
}

void InputField::OnSubmit(BaseEventData&) {
    // Enter both types "\n" and presses Return: the one that ended this edit must not start another.
    if (mSubmitFrame == Time::FrameCount()) return;
    if (mFocused) Submit();
    else ActivateInputField();
}

void InputField::OnSelect(BaseEventData& data) {
    Selectable::OnSelect(data);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& data) {
    DeactivateInputField();
    Selectable::OnDeselect(data);
}

}  // namespace engine
