#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

/// Cuts a string to the width of the text control on its object and ends it in "...".
class TextWithEllipsis : public engine::Component {
public:
    /// Set the string, cut when too wide; true when it was cut.
    bool SetTxtWithEllipsis(const std::string& str);

    /// How many leading characters stay before "..." for the advances and the width, or none when the
    /// string fits (or cannot be cut).
    static std::optional<size_t> CutLength(const std::vector<float>& advances, float dotAdvance, int32_t width);

private:
    engine::Handle<engine::Text> m_Text;
};
