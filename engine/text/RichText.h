#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/text/Font.h"

namespace engine {

/// One character of a text with its style.
struct StyledChar {
    char32_t codepoint = 0;
    int32_t size = 14;
    FontStyle style = FontStyle::Normal;
    Color color;
};

/// Reads text with the tags <color=#rrggbb> (or #rrggbbaa), <size=N>, <b> and <i> and their closing tags.
/// A tag that does not parse, or closes nothing, stays as text. A tag colour's alpha is multiplied by
/// the base colour's alpha, so fading a text fades its coloured parts too.
class RichText {
public:
    static std::vector<StyledChar> Parse(std::string_view utf8, int32_t size, FontStyle style, Color color, bool tags);
    /// The text without its tags.
    static std::string Strip(std::string_view utf8);
};

}  // namespace engine
