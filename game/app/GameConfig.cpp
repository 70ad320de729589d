/*
 * Offers the pages shared helpers: delayed calls, cached sprites, texts, sounds, a gray material,
 * scrolling to an entry and rect measurements. Init must run before anything that needs routines,
 * since delays and animated scrolling run on the one component it creates. The modal page
 * callbacks set there hide the small ad window and bring it back. Sprites and the material live in
 * file-level variables and work without the component.
 */
#include "app/GameConfig.h"

#include <algorithm>

#include "app/GameConfigAdServices.h"
#include "app/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "foundation/TextSystem.h"
#include "ui/UISystem.h"

namespace {

engine::Handle<GameConfig> gInstance;
// Failed lookups are stored too, as an empty optional, so a missing sprite is searched for only
// once.
std::map<std::string, std::optional<engine::SpriteInfo>> gSpriteCache;
GameConfig::SpriteSource gSpriteSource;
std::shared_ptr<engine::Material> gMatUIGray;

}  // namespace

GameConfig* GameConfig::instance() { return gInstance.Get(); }

void GameConfig::Init() {
    // A second call returns here while the component lives, so there is one object and one set of
    // callbacks.
    if (gInstance) return;
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    gInstance = engine::Handle<GameConfig>(go->AddComponent<GameConfig>());
    engine::GameObject::KeepAcrossLoads(go);
    OnInit();
}

void GameConfig::OnInit() {
    UISystem::SetOnModalPageHideCallback([](UIPageCore*) {
        // Not over a modal page that is still up.
        if (UISystem::pPageController().GetModalPageCnt() > 0) return;
        GameConfigAdServices& ads = GameConfigAdServices::Current();
        if (ads.CanShowVideoAd()) ads.ShowSmallWindowsAds();
    });
    // Hiding needs no page count: one modal page is enough to hide the ad window, while showing it
    // again waits until none is left.
    UISystem::SetOnModalPageShowCallback([](UIPageCore*) { GameConfigAdServices::Current().HideSmallWindowsAds(); });
}

// Delayed calls.

int GameConfig::DelayDo(float delay, OnDelayDo cb) { return StartDelayDo(0, delay, std::move(cb)); }

// The type of the first argument picks the unit: DelayDo(1, cb) waits one frame, DelayDo(1.0f, cb)
// one second. Counts below 1 become 1, because StartDelayDo takes 0 frames to mean a delay in
// seconds.
int GameConfig::DelayDo(int delayFrameCnt, OnDelayDo cb) { return StartDelayDo(std::max(delayFrameCnt, 1), 0.0f, std::move(cb)); }

int GameConfig::StartDelayDo(int frames, float seconds, OnDelayDo cb) {
    int seed = ++m_DelayDoCorSeed;
    engine::RoutineHandle routine = StartRoutine(DelayDoCor(seed, frames, seconds, std::move(cb)));
    // The handle is stored after the routine has started. This works because DelayDoCor waits at
    // least one frame on every path, so its erase comes later than this line; without a wait, a
    // finished entry would stay in the map.
    m_DelayDoCor[seed] = routine;
    return seed;
}

engine::Routine GameConfig::DelayDoCor(int seed, int frames, float seconds, OnDelayDo cb) {
    if (frames > 0) {
        for (int i = 0; i < frames; ++i) co_await engine::WaitNextFrame{};
    } else if (seconds > 0.0f) {
        co_await engine::WaitForSeconds{seconds};
    } else {
        co_await engine::WaitNextFrame{};
    }
    // The entry goes before the callback runs, so a callback that stops its own seed gets false
    // and does not stop the routine it is running in.
    m_DelayDoCor.erase(seed);
    if (cb) cb();
}

// Returns false for a seed that has already run, was stopped before or was never given out.
bool GameConfig::StopDelayDo(int delayDoSeed) {
    auto it = m_DelayDoCor.find(delayDoSeed);
    if (it == m_DelayDoCor.end()) return false;
    StopRoutine(it->second);
    m_DelayDoCor.erase(it);
    return true;
}

// Sprites, texts, sounds, material.

std::optional<engine::SpriteInfo> GameConfig::GetSprite(const std::string& name) {
    auto it = gSpriteCache.find(name);
    if (it != gSpriteCache.end()) return it->second;
    std::optional<engine::SpriteInfo> sprite = gSpriteSource ? gSpriteSource(name) : engine::SpriteLookup::Find(name);
    gSpriteCache.emplace(name, sprite);
    return sprite;
}

void GameConfig::SetSpriteSource(SpriteSource source) {
    gSpriteSource = std::move(source);
    // Cached results, misses included, belong to the old source and would otherwise hide the new
    // one.
    gSpriteCache.clear();
}

std::string GameConfig::GetString(const std::string& key) { return TextSystem::instance().pGameText().GetData(key); }

std::string GameConfig::GetString(const std::string& key, const std::vector<KivoUtility::FormatArg>& args) {
    return TextSystem::instance().pGameText().GetData(key, std::span<const KivoUtility::FormatArg>(args));
}

std::shared_ptr<ObjSound> GameConfig::PlayGameSound(const std::string& name, float delay) {
    if (delay <= 0.0f) return AudioSystem::instance().pSound().PlayGameSound(name);
    if (GameConfig* config = instance())
        config->DelayDo(delay, [name] { AudioSystem::instance().pSound().PlayGameSound(name); });
    // A delayed sound does not exist yet, so the caller gets no handle to it. Without a GameConfig
    // the delayed sound is not played at all.
    return nullptr;
}

std::shared_ptr<engine::Material> GameConfig::MATERIAL_UI_GRAY() {
    if (!gMatUIGray) gMatUIGray = std::make_shared<engine::Material>(GRAY_SHADER_NAME);
    return gMatUIGray;
}

// Scrolling to an entry.

engine::Vector2 GameConfig::CenteredPosition(engine::ScrollRect* scrollRect, engine::RectTransform* item) {
    engine::Vector2 current = scrollRect->NormalizedPosition();
    engine::RectTransform* own = dynamic_cast<engine::RectTransform*>(scrollRect->transform());
    engine::RectTransform* viewport = scrollRect->Viewport() ? scrollRect->Viewport() : own;
    engine::RectTransform* content = scrollRect->Content();
    if (!own || !viewport || !content) return current;
    // Both centres are brought into the scroll rect's own space, so their difference can be
    // measured against the content and view sizes.
    engine::Vector3 itemCentre = own->InverseTransformPoint(GetWidgetWorldPoint(item));
    engine::Vector3 viewCentre = own->InverseTransformPoint(GetWidgetWorldPoint(viewport));
    engine::Vector2 contentSize = content->GetRect().Size();
    engine::Vector2 viewSize = viewport->GetRect().Size();
    auto axis = [](float p, float view, float itemAt, float contentLen, float viewLen) {
        float room = contentLen - viewLen;
        // Nothing to scroll along this axis: it stays where it is.
        if (room <= 0.0f) return p;
        // The distance between the centres is taken as a share of the scrollable length. With
        // content 1000, view 400, position 0.2 and an item 150 beyond the view's centre, the
        // result is 0.2 + 150 / 600 = 0.45. The clamp keeps items near an end from scrolling past
        // it.
        return std::clamp(p - (view - itemAt) / room, 0.0f, 1.0f);
    };
    return {axis(current.x, viewCentre.x, itemCentre.x, contentSize.x, viewSize.x),
            axis(current.y, viewCentre.y, itemCentre.y, contentSize.y, viewSize.y)};
}

void GameConfig::ScrollRectSelectObject(engine::ScrollRect* scrollRect, engine::RectTransform* item, float t) {
    GameConfig* config = instance();
    if (!config) return;
    // The work happens a frame later, when the view or the item may be gone, so handles are
    // captured and checked again instead of raw pointers.
    engine::Handle<engine::ScrollRect> scroll(scrollRect);
    engine::Handle<engine::RectTransform> target(item);
    config->DelayDo(1, [scroll, target, t] {
        engine::ScrollRect* s = scroll.Get();
        engine::RectTransform* i = target.Get();
        GameConfig* self = instance();
        if (!s || !i || !self) return;
        engine::Vector2 to = CenteredPosition(s, i);
        if (t <= 0.0f) {
            s->SetNormalizedPosition(to);
        } else {
            self->StartRoutine(self->ScrollTo(scroll, s->NormalizedPosition(), to, t));
        }
    });
}

// Moves in a straight line from one position to the other over t seconds of unscaled time, so a
// changed time scale does not affect it. The caller passes only a t above 0, which the division
// needs. The share is capped at 1, so the last step lands exactly on the target even if a frame
// overshoots. The handle is checked after each wait because the view may be destroyed meanwhile.
engine::Routine GameConfig::ScrollTo(engine::Handle<engine::ScrollRect> scrollRect, engine::Vector2 from,
                                     engine::Vector2 to, float t) {
    float elapsed = 0.0f;
    while (elapsed < t) {
        co_await engine::WaitNextFrame{};
        engine::ScrollRect* s = scrollRect.Get();
        if (!s) co_return;
        elapsed += engine::Time::UnscaledDeltaTime();
        float k = std::min(elapsed / t, 1.0f);
        s->SetNormalizedPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
    }
}

// Rect measurements.

engine::Vector3 GameConfig::GetWidgetWorldPoint(engine::RectTransform* target) {
    if (!target) return {};
    engine::Rect rect = target->GetRect();
    engine::Vector2 pivot = target->Pivot();
    engine::Vector3 local = target->LocalPosition();
    // Moves from the pivot to the rect's centre, so the result does not depend on the pivot: with
    // local x 10, pivot 0 and width 100 it is 10 + 0.5 * 100 = 60. The point is in the parent's
    // space, hence the parent's transform below.
    engine::Vector3 p{local.x + (0.5f - pivot.x) * rect.width, local.y + (0.5f - pivot.y) * rect.height, local.z};
    engine::Transform* parent = target->Parent();
    return parent ? parent->TransformPoint(p) : p;
}

engine::Vector3 GameConfig::GetWorldPointInWidget(engine::RectTransform* target, engine::Vector3 worldPoint) {
    return target ? target->InverseTransformPoint(worldPoint) : worldPoint;
}

float GameConfig::GetPixelWidth(engine::RectTransform* target) { return target ? target->GetRect().width : 0.0f; }

float GameConfig::GetPixelHeight(engine::RectTransform* target) { return target ? target->GetRect().height : 0.0f; }

void GameConfig::SetPixelWidth(engine::RectTransform* target, float width) {
    if (!target) return;
    engine::RectTransform* parent = target->ParentRect();
    float p = parent ? parent->GetRect().width : 0.0f;
    engine::Vector2 max = target->OffsetMax();
    // Keeps the left offset and moves the right one. The anchors already contribute a share of the
    // parent's width, which is taken off: with parent 800, anchors 0 to 1, left offset 20 and
    // width 300, the right offset is 20 + 300 - 800 = -480.
    max.x = target->OffsetMin().x + width - p * (target->AnchorMax().x - target->AnchorMin().x);
    target->SetOffsetMax(max);
}

void GameConfig::SetPixelHeight(engine::RectTransform* target, float height) {
    if (!target) return;
    engine::RectTransform* parent = target->ParentRect();
    float p = parent ? parent->GetRect().height : 0.0f;
    engine::Vector2 min = target->OffsetMin();
    // The reverse of the width case: the top offset stays and the bottom one moves. With parent
    // 600, anchors 0 to 1, top offset -10 and height 200, the bottom offset is -10 - 200 + 600 =
    // 390.
    min.y = target->OffsetMax().y - height + p * (target->AnchorMax().y - target->AnchorMin().y);
    target->SetOffsetMin(min);
}
