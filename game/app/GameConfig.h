#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/audio/ObjSound.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/ui/SpriteLookup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/FormatArg.h"

/// The shared toolbox of pages and race code: sprites by name with a cache, texts, a fire-and-forget
/// game sound, the grey UI material, scrolling a list to an entry, rect measurements and delayed calls.
/// A component on its own persistent object "[GameConfig]".
class GameConfig : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "[GameConfig]";
    static constexpr const char* GRAY_SHADER_NAME = "UI/Grey";

    /// A delayed call. Callbacks that touch pages or objects should hold them by engine::Handle, so a
    /// page deleted in the meantime reads as none.
    using OnDelayDo = std::function<void()>;
    using SpriteSource = std::function<std::optional<engine::SpriteInfo>(const std::string&)>;

    /// The live toolbox, or null before Init.
    static GameConfig* instance();
    /// Create the toolbox object once.
    static void Init();
    /// Couple the modal pages to the own small video-ad window (GameConfigAdServices): a modal page shown
    /// hides it; the last visible modal page hidden shows it again when own video ads may show.
    static void OnInit();

    /// Call cb after delay seconds of scaled time (the next frame for 0 or less); returns the handle.
    int DelayDo(float delay, OnDelayDo cb);
    /// Call cb delayFrameCnt frames later (at least one); returns the handle.
    int DelayDo(int delayFrameCnt, OnDelayDo cb);
    /// Cancel a pending call; false when it already ran, was cancelled or never existed.
    bool StopDelayDo(int delayDoSeed);
    /// The number of pending delayed calls.
    size_t PendingDelayDoCount() const { return m_DelayDoCor.size(); }

    /// The sprite of that name, asked of the atlas once per name for the whole run (misses included).
    static std::optional<engine::SpriteInfo> GetSprite(const std::string& name);
    /// Where GetSprite asks on a miss (the UI sprite atlas unless replaced); clears the cache.
    static void SetSpriteSource(SpriteSource source);
    /// The text of the key in the current language, formatted with the arguments.
    static std::string GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::vector<KivoUtility::FormatArg>& args);
    /// Play a game sound now, or (delay above 0) later with none returned.
    static std::shared_ptr<ObjSound> PlayGameSound(const std::string& name, float delay);
    /// The grey UI material, made on first use.
    static std::shared_ptr<engine::Material> MATERIAL_UI_GRAY();

    /// Bring item into the middle of the scroll view's viewport on the next frame, over t seconds of
    /// unscaled time (at once for 0 or less). An axis whose content is no larger than its viewport stays.
    static void ScrollRectSelectObject(engine::ScrollRect* scrollRect, engine::RectTransform* item, float t);
    /// The normalized position that centres the item (clamped to 0..1); the current one on a fixed axis.
    static engine::Vector2 CenteredPosition(engine::ScrollRect* scrollRect, engine::RectTransform* item);

    /// The world position of the centre of the rect.
    static engine::Vector3 GetWidgetWorldPoint(engine::RectTransform* target);
    /// The point in the rect's local space.
    static engine::Vector3 GetWorldPointInWidget(engine::RectTransform* target, engine::Vector3 worldPoint);
    static float GetPixelWidth(engine::RectTransform* target);
    static float GetPixelHeight(engine::RectTransform* target);
    /// Resize keeping the left edge.
    static void SetPixelWidth(engine::RectTransform* target, float width);
    /// Resize keeping the top edge.
    static void SetPixelHeight(engine::RectTransform* target, float height);

protected:
    bool WantsFrameCallbacks() const override { return false; }

private:
    int StartDelayDo(int frames, float seconds, OnDelayDo cb);
    engine::Routine DelayDoCor(int seed, int frames, float seconds, OnDelayDo cb);
    engine::Routine ScrollTo(engine::Handle<engine::ScrollRect> scrollRect, engine::Vector2 from, engine::Vector2 to, float t);

    std::map<int, engine::RoutineHandle> m_DelayDoCor;
    int m_DelayDoCorSeed = 0;
};
