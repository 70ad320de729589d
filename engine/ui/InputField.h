#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

/// A one-line text entry: focused when selected (a click selects it), it takes the typed text of
/// engine::Input ("\b" erases the last character, "\n" submits). Characters the content type refuses,
/// or past the character limit, are dropped, whether typed or set.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler, public ISubmitHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password };

    /// Called with the text after every change made by typing or SetText.
    UiEvent<const std::string&> onValueChanged;
    /// Called with the text when Enter is pressed while editing.
    UiEvent<const std::string&> onSubmit;
    /// Called with the text when editing ends (submit or losing the selection).
    UiEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return mText; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    /// Most characters (code points) kept; 0 for no limit.
    int32_t CharacterLimit() const { return mCharacterLimit; }
    void SetCharacterLimit(int32_t limit);
    ContentType GetContentType() const { return mContentType; }
    void SetContentType(ContentType type);
    /// The text graphic that shows the text (asterisks for a password).
    Text* TextComponent() const;
    void SetTextComponent(Text* text);
    /// Shown while the text is empty.
    Graphic* Placeholder() const;
    void SetPlaceholder(Graphic* placeholder);
    /// Whether typing goes into this field.
    bool IsFocused() const { return mFocused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnUpdateSelected(BaseEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

protected:
    void Start() override { UpdateLabel(); }

private:
    // Append one character if the content type and the limit allow it; returns whether it was kept.
    bool Append(std::u32string& text, char32_t c) const;
    std::string Filter(const std::string& text) const;
    void Type(const std::string& typed);
    void Submit();
    void UpdateLabel();

    std::string mText;
    int32_t mCharacterLimit = 0;
    ContentType mContentType = ContentType::Standard;
    Handle<Text> mTextComponent;
    Handle<Graphic> mPlaceholder;
    bool mFocused = false;
    uint64_t mSubmitFrame = UINT64_MAX;
};

}  // namespace engine
