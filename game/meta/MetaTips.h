#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/FormatArg.h"
#include "foundation/TextSystem.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"

/// The texts and float tips of the meta-game, by text key with numbered arguments.
class MetaTips {
public:
    using Arg = KivoUtility::FormatArg;

    /// The key's text with its arguments.
    static std::string Text(std::string_view key, std::initializer_list<Arg> args = {}) {
        std::vector<Arg> list(args);
        return TextSystem::instance().pGameText().GetData(key, std::span<const Arg>(list));
    }
    /// A float tip of the key's text with its arguments.
    static void Show(std::string_view key, std::initializer_list<Arg> args = {}) {
        std::vector<Arg> list(args);
        UISystem::pFloatTips().Show_GT(key, std::span<const Arg>(list));
    }
};
