#pragma once

namespace engine {
class Text;
}

/// The endless rule page as the endless logic reaches it: UIPEndlessRule implements it; the endless logic
/// finds the page by class name.
class IEndlessRule {
public:
    virtual ~IEndlessRule() = default;

    /// The text control of the rules.
    virtual engine::Text* pTxtContent() = 0;
};
