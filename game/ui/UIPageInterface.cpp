/*
 * Holds the setters of a page's settings and registers the component so that an asset can fill it
 * by name. Code changes a setting through SetPropertyUtility, while the registration hands the
 * loader pointers to the fields themselves, so loaded values do not pass through the setters. The
 * two backdrop values are the exception and go through accessors.
 */
#include "ui/UIPageInterface.h"

#include "engine/resources/ComponentRegistry.h"
#include "foundation/EnumHelper.h"
#include "ui/SetPropertyUtility.h"

void UIPageInterface::pPageMode(EPageMode value) { SetPropertyUtility::SetStruct(mPageMode, value); }
void UIPageInterface::pPageStage(EPageStage value) { SetPropertyUtility::SetStruct(mPageStage, value); }
void UIPageInterface::pPageLayer(EPageLayer value) { SetPropertyUtility::SetStruct(mPageLayer, value); }
void UIPageInterface::pStatic(bool value) { SetPropertyUtility::SetStruct(mStatic, value); }
void UIPageInterface::pAlwaysOnTop(bool value) { SetPropertyUtility::SetStruct(mAlwaysOnTop, value); }
void UIPageInterface::pShowBring(EShowBring value) { SetPropertyUtility::SetStruct(mShowBring, value); }
void UIPageInterface::pPenetrate(EPenetrateType value) { SetPropertyUtility::SetStruct(mPenetrate, value); }
void UIPageInterface::pModal(bool value) { SetPropertyUtility::SetStruct(mModal, value); }
void UIPageInterface::pBackDark(BackDark value) { SetPropertyUtility::SetStruct(mBackDark, value); }
void UIPageInterface::pMask(bool value) { SetPropertyUtility::SetStruct(mMask, value); }

// The loader needs plain floats, but alpha and time sit inside the BackDark struct, where a
// pointer to a member of this class does not reach them. These four accessors bridge that and
// change one value while leaving the other as it was.
float UIPageInterface::BackDarkAlpha() const { return mBackDark.mAlpha; }
void UIPageInterface::BackDarkAlpha(float alpha) { mBackDark.mAlpha = alpha; }
float UIPageInterface::BackDarkTime() const { return mBackDark.mTime; }
void UIPageInterface::BackDarkTime(float time) { mBackDark.mTime = time; }

namespace {
// Asset texts name the members of the game's enumerations.
template <typename T>
std::vector<std::pair<std::string, int64_t>> EnumNames() {
    // Built from the enum's own declaration, so a member added there becomes usable in assets
    // without a change here. EShowBring::Top, for instance, becomes the pair of "Top" and its
    // number.
    std::vector<std::pair<std::string, int64_t>> names;
    for (const auto& m : KivoUtility::EnumDeclarationOf<T>().members) names.emplace_back(std::string(m.name), m.value);
    return names;
}
}  // namespace

KIVO_REGISTER_COMPONENT(UIPageInterface, "UIPageInterface") {
    // The quoted keys are what an asset writes, and they are independent of the C++ names:
    // renaming a field leaves assets valid, while changing a key does not. A setting the asset
    // leaves out keeps the default from the header.
    type.Enum("mPageMode", &UIPageInterface::mPageMode, EnumNames<EPageMode>())
        .Enum("mPageStage", &UIPageInterface::mPageStage, EnumNames<EPageStage>())
        .Enum("mPageLayer", &UIPageInterface::mPageLayer, EnumNames<EPageLayer>())
        .Field("mStatic", &UIPageInterface::mStatic)
        .Field("mAlwaysOnTop", &UIPageInterface::mAlwaysOnTop)
        .Enum("mShowBring", &UIPageInterface::mShowBring, EnumNames<EShowBring>())
        .Enum("mPenetrate", &UIPageInterface::mPenetrate, EnumNames<EPenetrateType>())
        .Field("mModal", &UIPageInterface::mModal)
        .Property("mBackDark.mAlpha", &UIPageInterface::BackDarkAlpha, &UIPageInterface::BackDarkAlpha)
        .Property("mBackDark.mTime", &UIPageInterface::BackDarkTime, &UIPageInterface::BackDarkTime)
        .Field("mMask", &UIPageInterface::mMask);
}
