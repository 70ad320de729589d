// Registrations of the UI toolkit's components, so pages can be written in template files.
#include <cmath>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

// The body fills in the builder named type. Each Property ties a key used in template files to a
// getter and a setter, so a page's value passes through the same setter that code calls. The key
// is a plain string: changing it breaks pages that use it, while renaming the C++ methods does
// not.
KIVO_REGISTER_COMPONENT(RectTransform, "RectTransform") {
    // Base names the parent by its registered string, not by its C++ type, so the compiler cannot
    // catch a misspelt name.
    type.Base("Transform")
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("anchoredPosition3D", &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D);
}

// Names belongs to the property declared just before it and pairs the words a page may use with
// the enum's numbers, so ScreenSpaceCamera stands for 1. The numbers are written by hand:
// reordering the enum without changing this list would shift the meaning of the words with no
// compile error.
KIVO_REGISTER_COMPONENT(Canvas, "Canvas") {
    type.Property("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode)
        .Names({{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}})
        .Property("planeDistance", &Canvas::PlaneDistance, &Canvas::SetPlaneDistance)
        .Property("pixelPerfect", &Canvas::PixelPerfect, &Canvas::SetPixelPerfect)
        .Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder)
        .Property("overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting);
}

// Each Names call must stay directly behind its own property; moving the second one up would
// attach Expand and Shrink to uiScaleMode. The key scaleFactor leads to the ConstantScaleFactor
// accessors, so look for that name in the class.
KIVO_REGISTER_COMPONENT(CanvasScaler, "CanvasScaler") {
    type.Property("uiScaleMode", &CanvasScaler::UiScaleMode, &CanvasScaler::SetUiScaleMode)
        .Names({{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}})
        .Property("screenMatchMode", &CanvasScaler::GetScreenMatchMode, &CanvasScaler::SetScreenMatchMode)
        .Names({{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}})
        .Property("referenceResolution", &CanvasScaler::ReferenceResolution, &CanvasScaler::SetReferenceResolution)
        .Property("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight)
        .Property("scaleFactor", &CanvasScaler::ConstantScaleFactor, &CanvasScaler::SetConstantScaleFactor);
}

// An empty body still registers the class under its name; there are just no properties for a page
// to set.
KIVO_REGISTER_COMPONENT(GraphicRaycaster, "GraphicRaycaster") {}
KIVO_REGISTER_COMPONENT(RectMask2D, "RectMask2D") {}
KIVO_REGISTER_COMPONENT(EventSystem, "EventSystem") {
    type.Property("pixelDragThreshold", &EventSystem::PixelDragThreshold, &EventSystem::SetPixelDragThreshold);
}
// The module's only state is the set of pointers it tracks at run time, so there is nothing to
// describe. The event system on the same object drives it, so a page has to put both components on
// one object. The drag threshold is set on EventSystem.
KIVO_REGISTER_COMPONENT(StandaloneInputModule, "StandaloneInputModule") {}

KIVO_REGISTER_COMPONENT(CanvasGroup, "CanvasGroup") {
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable)
        .Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts)
        .Property("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

// Image, RawImage and Text each list color and raycastTarget themselves instead of naming a common
// base, so a property meant for all three has to be added in three places.
KIVO_REGISTER_COMPONENT(Image, "Image") {
    type.Property("color", &Image::GetColor, &Image::SetColor)
        .Property("raycastTarget", &Image::RaycastTarget, &Image::SetRaycastTarget)
        .Property("material", &Image::Material, &Image::SetMaterial)
        .Property("sprite", &Image::Sprite, &Image::SetSprite)
        .Property("type", &Image::GetType, &Image::SetType)
        .Names({{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}})
        .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .Names({{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}})
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Property("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise)
        .Property("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin)
        .Property("fillCenter", &Image::FillCenter, &Image::SetFillCenter)
        .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect);
}

KIVO_REGISTER_COMPONENT(RawImage, "RawImage") {
    type.Property("color", &RawImage::GetColor, &RawImage::SetColor)
        .Property("raycastTarget", &RawImage::RaycastTarget, &RawImage::SetRaycastTarget)
        .Property("texture", &RawImage::TextureName, &RawImage::SetTextureName);
}

KIVO_REGISTER_COMPONENT(Shadow, "Shadow") {
    type.Property("effectColor", &Shadow::EffectColor, &Shadow::SetEffectColor)
        .Property("effectDistance", &Shadow::EffectDistance, &Shadow::SetEffectDistance)
        .Property("useGraphicAlpha", &Shadow::UseGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

KIVO_REGISTER_COMPONENT(Outline, "Outline") { type.Base("Shadow"); }

// Button, Toggle, Slider, Scrollbar and InputField name this type as their base, so changing a key
// or a transition number here affects pages that use those too. The class definition arrives
// through Toggle.h rather than an include of its own.
KIVO_REGISTER_COMPONENT(Selectable, "Selectable") {
    type.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Property("transition", &Selectable::GetTransition, &Selectable::SetTransition)
        .Names({{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}})
        .Property("targetGraphic", &Selectable::TargetGraphic, &Selectable::SetTargetGraphic)
        .Property("highlightedSprite", &Selectable::HighlightedSprite, &Selectable::SetHighlightedSprite)
        .Property("pressedSprite", &Selectable::PressedSprite, &Selectable::SetPressedSprite)
        .Property("selectedSprite", &Selectable::SelectedSprite, &Selectable::SetSelectedSprite)
        .Property("disabledSprite", &Selectable::DisabledSprite, &Selectable::SetDisabledSprite);
}

KIVO_REGISTER_COMPONENT(Button, "Button") { type.Base("Selectable"); }

// isOn uses the silent setter, so loading a page does not invoke this toggle's onValueChanged.
// Other members of its group that are switched off as a result still notify, since the group calls
// SetIsOn(false) on them.
KIVO_REGISTER_COMPONENT(Toggle, "Toggle") {
    // isOn and graphic may come in either order: Set refreshes the check mark when the value
    // changes, and SetCheckGraphic does so on assignment. With isOn true first, the graphic gets
    // alpha 1 as soon as it is assigned.
    type.Base("Selectable")
        .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
        .Property("group", &Toggle::Group, &Toggle::SetGroup)
        .Property("graphic", &Toggle::CheckGraphic, &Toggle::SetCheckGraphic);
}

// Toggles join through their own group property, so no members are listed here. Setting the flag
// only stores it; no toggle changes state until one is next switched.
KIVO_REGISTER_COMPONENT(ToggleGroup, "ToggleGroup") {
    type.Property("allowSwitchOff", &ToggleGroup::AllowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
}

// As with isOn of Toggle, value is bound to the setter without notification, so a starting value
// from a page is not announced as a change. Scrollbar does the same.
KIVO_REGISTER_COMPONENT(Slider, "Slider") {
    type.Base("Selectable")
        .Property("minValue", &Slider::MinValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::Value, &Slider::SetValueWithoutNotify)
        .Property("direction", &Slider::GetDirection, &Slider::SetDirection)
        .Property("fillRect", &Slider::FillRect, &Slider::SetFillRect)
        .Property("handleRect", &Slider::HandleRect, &Slider::SetHandleRect);
}

KIVO_REGISTER_COMPONENT(Scrollbar, "Scrollbar") {
    type.Base("Selectable")
        .Property("value", &Scrollbar::Value, &Scrollbar::SetValueWithoutNotify)
        .Property("size", &Scrollbar::Size, &Scrollbar::SetSize)
        .Property("numberOfSteps", &Scrollbar::NumberOfSteps, &Scrollbar::SetNumberOfSteps)
        .Property("direction", &Scrollbar::GetDirection, &Scrollbar::SetDirection)
        .Property("handleRect", &Scrollbar::HandleRect, &Scrollbar::SetHandleRect);
}

// Names no base, unlike Scrollbar, so Selectable keys such as interactable and transition are not
// offered here. The bars are separate components, referred to by horizontalScrollbar and
// verticalScrollbar.
KIVO_REGISTER_COMPONENT(ScrollRect, "ScrollRect") {
    type.Property("content", &ScrollRect::Content, &ScrollRect::SetContent)
        .Property("viewport", &ScrollRect::Viewport, &ScrollRect::SetViewport)
        .Property("horizontal", &ScrollRect::Horizontal, &ScrollRect::SetHorizontal)
        .Property("vertical", &ScrollRect::Vertical, &ScrollRect::SetVertical)
        .Property("movementType", &ScrollRect::GetMovementType, &ScrollRect::SetMovementType)
        .Property("elasticity", &ScrollRect::Elasticity, &ScrollRect::SetElasticity)
        .Property("inertia", &ScrollRect::Inertia, &ScrollRect::SetInertia)
        .Property("decelerationRate", &ScrollRect::DecelerationRate, &ScrollRect::SetDecelerationRate)
        .Property("scrollSensitivity", &ScrollRect::ScrollSensitivity, &ScrollRect::SetScrollSensitivity)
        .Property("horizontalScrollbar", &ScrollRect::HorizontalScrollbar, &ScrollRect::SetHorizontalScrollbar)
        .Property("verticalScrollbar", &ScrollRect::VerticalScrollbar, &ScrollRect::SetVerticalScrollbar);
}

KIVO_REGISTER_COMPONENT(LayoutElement, "LayoutElement") {
    type.Property("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::LayoutPriority, &LayoutElement::SetLayoutPriority);
}

namespace {

// Padding is written "left right top bottom".
template <typename G>
void DescribePadding(ComponentTypeBuilder<G>& type) {
    // Two lambdas stand in for the usual getter and setter because the types differ: the group
    // keeps a RectOffset of whole numbers while a page gives a Vector4. The template keyword is
    // needed because type depends on G.
    type.template Accessor<Vector4>(
        "padding",
        [](const G& g) {
            // The order has to mirror the setter below: x left, y right, z top, w bottom.
            // Otherwise reading a padding and writing it back would swap its sides.
            RectOffset p = g.Padding();
            return Vector4(static_cast<float>(p.left), static_cast<float>(p.right), static_cast<float>(p.top), static_cast<float>(p.bottom));
        },
        [](G& g, const Vector4& v) {
            // Rounds to the nearest whole number, halves away from zero, where a bare cast would
            // cut the fraction off: 2.5 becomes 3 and 7.9 becomes 8, not 2 and 7. A padding of "4
            // 8 2 6" gives left 4, right 8, top 2 and bottom 6.
            g.SetPadding({static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)), static_cast<int>(std::lround(v.z)),
                          static_cast<int>(std::lround(v.w))});
        });
}

// Shared by the horizontal and vertical groups, with G deduced from the builder, so both accept
// the same keys. G must offer each accessor named here, or the registration using it fails to
// compile.
template <typename G>
void DescribeRowOrColumn(ComponentTypeBuilder<G>& type) {
    DescribePadding(type);
    type.Property("childAlignment", &G::ChildAlignment, &G::SetChildAlignment)
        .Property("spacing", &G::Spacing, &G::SetSpacing)
        .Property("childForceExpandWidth", &G::ChildForceExpandWidth, &G::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &G::ChildForceExpandHeight, &G::SetChildForceExpandHeight)
        .Property("childControlWidth", &G::ChildControlWidth, &G::SetChildControlWidth)
        .Property("childControlHeight", &G::ChildControlHeight, &G::SetChildControlHeight);
}

}  // namespace

KIVO_REGISTER_COMPONENT(HorizontalLayoutGroup, "HorizontalLayoutGroup") { DescribeRowOrColumn(type); }
KIVO_REGISTER_COMPONENT(VerticalLayoutGroup, "VerticalLayoutGroup") { DescribeRowOrColumn(type); }

// Takes only the padding from the shared helpers. DescribeRowOrColumn would also ask for the child
// expand and control accessors, which are not among the grid's properties, so childAlignment and
// spacing are listed again here.
KIVO_REGISTER_COMPONENT(GridLayoutGroup, "GridLayoutGroup") {
    DescribePadding(type);
    type.Property("childAlignment", &GridLayoutGroup::ChildAlignment, &GridLayoutGroup::SetChildAlignment)
        .Property("startCorner", &GridLayoutGroup::StartCorner, &GridLayoutGroup::SetStartCorner)
        .Property("startAxis", &GridLayoutGroup::StartAxis, &GridLayoutGroup::SetStartAxis)
        .Property("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing)
        .Property("constraint", &GridLayoutGroup::GetConstraint, &GridLayoutGroup::SetConstraint)
        .Property("constraintCount", &GridLayoutGroup::ConstraintCount, &GridLayoutGroup::SetConstraintCount);
}

KIVO_REGISTER_COMPONENT(ContentSizeFitter, "ContentSizeFitter") {
    type.Property("horizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);
}

// The setters defined by Text itself only mark cached results as stale, so their keys may come in
// any order and the layout is built later, when it is read. fontSize is clamped by its setter, so
// the value read back can differ from the one written.
KIVO_REGISTER_COMPONENT(Text, "Text") {
    // The alignment numbers follow TextAnchor, row by row from the top: row times 3 plus column,
    // so MiddleRight is 1 * 3 + 2 = 5. Names are kept per property, so the word Overflow can stand
    // in both overflow lists.
    type.Property("color", &Text::GetColor, &Text::SetColor)
        .Property("raycastTarget", &Text::RaycastTarget, &Text::SetRaycastTarget)
        .Property("material", &Text::Material, &Text::SetMaterial)
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
        .Names({{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}})
        .Property("alignment", &Text::Alignment, &Text::SetAlignment)
        .Names({{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3}, {"MiddleCenter", 4},
                {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}})
        .Property("horizontalOverflow", &Text::HorizontalOverflow, &Text::SetHorizontalOverflow)
        .Names({{"Wrap", 0}, {"Overflow", 1}})
        .Property("verticalOverflow", &Text::VerticalOverflow, &Text::SetVerticalOverflow)
        .Names({{"Truncate", 0}, {"Overflow", 1}})
        .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
        .Property("supportRichText", &Text::SupportRichText, &Text::SetSupportRichText);
}

// The starting text goes in through the setter without notification, as for the other controls
// that hold a value. The contentType numbers, 0 to 6, have to follow the order of the enum.
KIVO_REGISTER_COMPONENT(InputField, "InputField") {
    type.Base("Selectable")
        .Property("text", &InputField::GetText, &InputField::SetTextWithoutNotify)
        .Property("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit)
        .Property("contentType", &InputField::GetContentType, &InputField::SetContentType)
        .Names({{"Standard", 0}, {"IntegerNumber", 1}, {"DecimalNumber", 2}, {"Alphanumeric", 3}, {"Name", 4},
                {"EmailAddress", 5}, {"Password", 6}})
        .Property("textComponent", &InputField::TextComponent, &InputField::SetTextComponent)
        .Property("placeholder", &InputField::Placeholder, &InputField::SetPlaceholder);
}
