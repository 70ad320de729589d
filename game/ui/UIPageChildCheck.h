#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Template;
}

/// Finds, before release, a child a page class binds in OnCreateChild that its template lacks: the
/// page's own OnCreateChild runs against a copy of the template, as page creation would run it.
/// Every page class registered with KIVO_REGISTER_PAGE that has a template is checked by the lint.
class UIPageChildCheck {
public:
    /// What is wrong with the registered page class on the template, or none.
    static std::optional<std::string> Check(const std::string& className, const engine::Template& page);
    /// The problems of every registered page class with a template in "QyxUI/Page/" or "SystemPage/".
    static std::vector<std::string> CheckAll();
};
