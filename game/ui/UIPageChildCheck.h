#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Template;
}

/// Finds, before release, what a page or cell template lacks for its class: a child the page's
/// OnCreateChild or the cell's Init binds (each runs against a copy of the template, as creation would run
/// it), or the hide group of a page that runs an action once its hide animation has ended. Every page class
/// registered with KIVO_REGISTER_PAGE and every cell registered with KIVO_REGISTER_CELL that has a template
/// is checked by the lint.
class UIPageChildCheck {
public:
    /// What is wrong with the registered page class on the template, or none.
    static std::optional<std::string> Check(const std::string& className, const engine::Template& page);
    /// What is wrong with the registered cell class on the template, or none.
    static std::optional<std::string> CheckCell(const std::string& className, const engine::Template& cell);
    /// The problems of every registered page class with a template in "QyxUI/Page/" or "SystemPage/" and of
    /// every registered cell with its template.
    static std::vector<std::string> CheckAll();
};
