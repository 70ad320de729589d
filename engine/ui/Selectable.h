#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Graphic;

/// Base of the interactive widgets: interactable flag (ANDed with the canvas groups above), the
/// visual state from hover, press and selection, and a colour tint of the target graphic or a sprite of
/// its own per state on the target image.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };
    struct ColorBlock {
        Color normal = Color::White();
        Color highlighted{0.9607843f, 0.9607843f, 0.9607843f, 1};
        Color pressed{0.7843137f, 0.7843137f, 0.7843137f, 1};
        Color selected{0.9607843f, 0.9607843f, 0.9607843f, 1};
        Color disabled{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
        float colorMultiplier = 1.0f;
        /// Seconds of the tint fade (unscaled time).
        float fadeDuration = 0.1f;
    };

    /// The sprites a sprite-swap transition shows per state; an empty name keeps the image's own sprite.
    struct SpriteState {
        std::string highlightedSprite;
        std::string pressedSprite;
        std::string selectedSprite;
        std::string disabledSprite;
    };

    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool on);
    /// Interactable itself and allowed by every canvas group above.
    bool IsInteractable() const;
    Transition GetTransition() const { return mTransition; }
    void SetTransition(Transition t);
    const ColorBlock& Colors() const { return mColors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& Sprites() const { return mSprites; }
    void SetSprites(const SpriteState& sprites);
    const std::string& PressedSprite() const { return mSprites.pressedSprite; }
    void SetPressedSprite(std::string name);
    const std::string& DisabledSprite() const { return mSprites.disabledSprite; }
    void SetDisabledSprite(std::string name);
    const std::string& HighlightedSprite() const { return mSprites.highlightedSprite; }
    void SetHighlightedSprite(std::string name);
    const std::string& SelectedSprite() const { return mSprites.selectedSprite; }
    void SetSelectedSprite(std::string name);
    /// The graphic the tint goes to.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    /// The current visual state.
    State CurrentState() const;
    /// Select this object in the current event system.
    void Select();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override { Refresh(true); }
    void OnDisable() override;
    void Update() override;
    /// Apply the state (instantly, or with the fade).
    void Refresh(bool instant = false);
    /// Show the state's sprite on the target image (sprite-swap transition).
    void SwapSprite(State state);

private:
    bool mInteractable = true;
    Transition mTransition = Transition::ColorTint;
    ColorBlock mColors;
    SpriteState mSprites;
    Handle<Graphic> mTargetGraphic;
    bool mPointerInside = false;
    bool mPointerDown = false;
    bool mHasSelection = false;
    bool mGroupAllowed = true;
    Color mTintFrom = Color::White(), mTintTo = Color::White();
    float mTintTime = 0.0f;
    bool mFading = false;
};

}  // namespace engine
