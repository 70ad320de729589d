/*
 * Turns a text of comma-separated name=value items into a behaviour. Parse starts from the
 * defaults and each item overwrites one field, so omitted items keep their default and the last of
 * a repeated item wins. The first bad item ends the parse with no behaviour, and with a message if
 * the caller passed a place for it.
 */
#include "engine/ads/AdStandInBehaviour.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// The result is a view into the caller's text, not a copy; blank text gives an empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

std::optional<float> Seconds(std::string_view text) {
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check rejects "1.5s". It
    // also accepts "nan", which would pass both range comparisons, hence the finite check.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0f || value > 3600.0f)
        return std::nullopt;
    return value;
}

// Matches exactly, so "Yes" gives no value.
std::optional<bool> YesNo(std::string_view text) {
    if (text == "yes" || text == "true" || text == "1") return true;
    if (text == "no" || text == "false" || text == "0") return false;
    return std::nullopt;
}

}  // namespace

const char* AdStandInBehaviour::Expected() {
    return "comma-separated items fill=yes|no, delay=<s>, error=<text>, outcome=complete|skip|fail|unknown, "
           "order=reward_first|close_first, duration=<s>";
}

std::optional<AdStandInBehaviour> AdStandInBehaviour::Parse(std::string_view text, std::string* error) {
    AdStandInBehaviour behaviour;
    auto fail = [&](std::string message) -> std::optional<AdStandInBehaviour> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    // Blank text yields the defaults and a trailing comma is accepted, but an empty item in the
    // middle, as in "fill=yes,,delay=1", fails for lack of '='.
    while (!Trim(text).empty()) {
        const size_t comma = text.find(',');
        const std::string_view item = Trim(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        // Splits at the first '=', so "error=a=b" gives the text "a=b"; a comma can't be part of a
        // value.
        const size_t eq = item.find('=');
        if (eq == std::string_view::npos) return fail("item without '=': " + std::string(item));
        const std::string_view name = Trim(item.substr(0, eq));
        const std::string_view value = Trim(item.substr(eq + 1));
        if (name == "fill") {
            auto yes = YesNo(value);
            if (!yes) return fail("fill must be yes or no");
            behaviour.fill = *yes;
        } else if (name == "delay" || name == "duration") {
            auto seconds = Seconds(value);
            if (!seconds) return fail(std::string(name) + " must be seconds from 0 to 3600");
            (name == "delay" ? behaviour.loadDelay : behaviour.duration) = *seconds;
        } else if (name == "error") {
            if (value.empty()) return fail("error needs a text");
            behaviour.loadError = std::string(value);
        } else if (name == "outcome") {
            if (value == "complete") behaviour.outcome = Outcome::Complete;
            else if (value == "skip") behaviour.outcome = Outcome::Skip;
            else if (value == "fail") behaviour.outcome = Outcome::FailToShow;
            else if (value == "unknown") behaviour.outcome = Outcome::Unknown;
            else return fail("outcome must be complete, skip, fail or unknown");
        } else if (name == "order") {
            if (value == "reward_first") behaviour.order = CloseOrder::RewardFirst;
            else if (value == "close_first") behaviour.order = CloseOrder::CloseFirst;
            else return fail("order must be reward_first or close_first");
        } else {
            return fail("unknown item '" + std::string(name) + "'");
        }
    }
    return behaviour;
}

}  // namespace engine
