#pragma once

// Shared pieces of the component registrations of the tweens: enum names from their declarations and
// the fields every tween carries.

#include <string>
#include <utility>
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "foundation/EnumReflection.h"
#include "ui/UITweenerBase.h"

namespace TweenRegistration {

/// The names and values of a declared enumeration, for an enum field.
template <typename E>
std::vector<std::pair<std::string, int64_t>> EnumNames() {
    std::vector<std::pair<std::string, int64_t>> out;
    for (const auto& m : KivoUtility::EnumDeclarationOf<E>().members) out.emplace_back(std::string(m.name), m.value);
    return out;
}

/// The settings of the tween base, on the registration of a derived tween.
template <typename T>
void DescribeBase(engine::ComponentTypeBuilder<T>& type) {
    type.Enum("method", &UITweenerBase::method, EnumNames<UITweenerBase::Method>())
        .Enum("style", &UITweenerBase::style, EnumNames<UITweenerBase::Style>())
        .Field("withoutCurve", &UITweenerBase::withoutCurve)
        .Property("animationCurve", &UITweenerBase::CurveText, &UITweenerBase::SetCurveText)
        .Field("ignoreTimeScale", &UITweenerBase::ignoreTimeScale)
        .Field("delay", &UITweenerBase::delay)
        .Field("duration", &UITweenerBase::duration)
        .Field("steeperCurves", &UITweenerBase::steeperCurves)
        .Field("tweenGroup", &UITweenerBase::tweenGroup)
        .Field("tweenName", &UITweenerBase::tweenName)
        .Property("mOnFinishTargets", &UITweenerBase::OnFinishTargets, &UITweenerBase::SetOnFinishTargets)
        .Property("mOnFinishMethods", &UITweenerBase::OnFinishMethods, &UITweenerBase::SetOnFinishMethods);
}

}  // namespace TweenRegistration
