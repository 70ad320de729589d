/*
 * Checks the text field from focus to finished edit: when typed text is accepted, how content
 * types and the limit filter it, and how the field is set through the component registry. The
 * fixture builds a field with a label and a placeholder, and its listeners record change, submit
 * and end events in separate lists. Input is injected and takes effect when the runtime steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/support/PointerTaps.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct InputFieldTest : ::testing::Test, test::UiTestScene {
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, submits, ends;

    InputFieldTest() {
        Input::Reset();
        Input::Attach(runtime);
        GameObject* es = GameObject::Create("EventSystem");
        es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
        // The background image gives the field an area for taps to hit: x 100 to 400, y 100 to
        // 160.
        Image* back = ImageBox("field", 100, 100, 300, 60);
        field = back->gameObject()->AddComponent<InputField>();
        label = Box("Text", 100, 100, 300, 60, back->gameObject())->gameObject()->AddComponent<Text>();
        placeholder = Box("Placeholder", 100, 100, 300, 60, back->gameObject())->gameObject()->AddComponent<Text>();
        placeholder->SetText("Enter a name...");
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onSubmit.AddListener([this](const std::string& t) { submits.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
        runtime.Step(0.016f);
    }
    ~InputFieldTest() override { Input::Reset(); }

    // The full qualification is needed because plain Tap would name this method itself.
    void Tap(Vector2 p) { engine::testing::Tap(runtime, p, 0); }
    void Type(const char* text) {
        Input::InjectText(text);
        runtime.Step(0.016f);
    }
};

}  // namespace

TEST_F(InputFieldTest, TypesOnlyWhileFocusedByAClickAndSubmitsOnEnter) {
    // Text typed without focus is dropped, not kept until the field gains focus.
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    Tap({200, 130});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(placeholder->IsEnabled());
    Type("ab你");
    // The field holds "ab你" and c is added. The two backspaces then remove c and the whole 你, not
    // single bytes of it, and d gives "abd".
    Type("c\b\bd");
    EXPECT_EQ(field->GetText(), "abd");
    EXPECT_EQ(label->GetText(), "abd");
    EXPECT_FALSE(placeholder->IsEnabled());
    // One change per frame of typing, not per character: the intermediate states of the second
    // call are not reported.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab你", "abd"}));

    // Enter types "\n" and presses Return in the same frame: one submit, and the edit ends.
    Input::InjectKey(KeyCode::Return, true);
    // The key press is still pending here, so the step inside Type handles both the newline and
    // Return.
    Type("\n");
    Input::InjectKey(KeyCode::Return, false);
    EXPECT_EQ(submits, (std::vector<std::string>{"abd"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"abd"}));
    EXPECT_FALSE(field->IsFocused());
    Type("x");
    EXPECT_EQ(field->GetText(), "abd");

    // Focus again, then a click elsewhere ends the edit.
    Tap({200, 130});
    EXPECT_TRUE(field->IsFocused());
    Tap({1000, 600});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, ContentTypesAndTheLimitFilterTypedAndSetText) {
    struct Case {
        InputField::ContentType type;
        int32_t limit;
        const char* input;
        const char* kept;
    } cases[] = {
        {InputField::ContentType::Standard, 0, "Hi <b>!", "Hi <b>!"},
        {InputField::ContentType::Standard, 3, "你好世界", "你好世"},
        {InputField::ContentType::IntegerNumber, 0, "-12-3.4a", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "-1.2.3x", "-1.23"},
        {InputField::ContentType::Alphanumeric, 0, "a1 _B2!", "a1B2"},
        {InputField::ContentType::Name, 0, " john  o'neil 3", "John O'neil "},
        {InputField::ContentType::Name, 0, "小明", "小明"},
        {InputField::ContentType::EmailAddress, 0, "a..b@c@d.e f", "a.b@cd.ef"},
        {InputField::ContentType::Password, 4, "secret", "secr"},
    };
    for (const Case& c : cases) {
        // Cleared first, so the new type and limit do not act on the previous case's text.
        field->SetText("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.input);
        EXPECT_EQ(field->GetText(), c.kept) << c.input;
        // The same input now goes through typing, which has to filter exactly as SetText does.
        field->SetText("");
        field->ActivateInputField();
        Type(c.input);
        EXPECT_EQ(field->GetText(), c.kept) << "typed " << c.input;
    }
    // The last case leaves "secr" in the field: the label masks it, while GetText still returns
    // the real text.
    EXPECT_EQ(label->GetText(), "****");  // a password shows asterisks
    field->SetContentType(InputField::ContentType::Standard);
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->GetText(), "se") << "a lower limit cuts the text";
}

TEST_F(InputFieldTest, ReturnKeyFocusesASelectedFieldAndNotInteractableRefusesFocus) {
    field->Select();
    // Ends the edit but leaves the field selected, so the Return key below still reaches it.
    field->DeactivateInputField();
    Input::InjectKey(KeyCode::Return, true);
    runtime.Step(0.016f);
    Input::InjectKey(KeyCode::Return, false);
    EXPECT_TRUE(field->IsFocused());
    field->DeactivateInputField();
    field->SetInteractable(false);
    Tap({200, 130});
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, IsRegisteredWithItsFields) {
    const ComponentType* type = ComponentRegistry::Instance().Find("InputField");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->SetFieldText(field, "contentType", "IntegerNumber"));
    EXPECT_TRUE(type->SetFieldText(field, "characterLimit", "5"));
    // Type and limit are set before the text, so both apply. The letter is filtered out first and
    // then five characters are kept, giving "12345"; cutting first would have left only "1234".
    EXPECT_TRUE(type->SetFieldText(field, "text", "12a34567"));
    EXPECT_EQ(field->GetContentType(), InputField::ContentType::IntegerNumber);
    EXPECT_EQ(field->GetText(), "12345");
    EXPECT_TRUE(type->SetFieldText(field, "interactable", "false"));
    EXPECT_FALSE(field->Interactable());
}
