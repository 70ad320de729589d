#include "PageLayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/support/Screenshot.h"
#include "engine/ui/Selectable.h"
#include "ui/PlaySound.h"
#include "ui/PlayTween.h"
#include "ui/UIGuideMask.h"
#include "ui/UIPageInterface.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

// Ink may reach this far past its rect (antialiased edges, italics) before it counts as spilling.
constexpr float kSlack = 2.0f;
// Below this alpha a graphic is not seen.
constexpr float kSeen = 0.05f;

/// A graphic as it is drawn: its page, its place in the draw order and its box on the screen.
struct Drawn {
    engine::Graphic* graphic = nullptr;
    GameObject* object = nullptr;
    size_t page = 0;
    size_t order = 0;
    /// The rect on the screen, cut by the masks above it; for a text its ink.
    Rect box;
    bool text = false;
    /// A text's glyphs on the screen; for a picture of words, its box.
    std::vector<Rect> glyphs;
    /// A picture of words: a sprite picked by language.
    bool words = false;
    /// A mask cuts the text's ink.
    bool cut = false;
    /// How opaque it is drawn, and its whole rect on the screen before any mask.
    float alpha = 1.0f;
    Rect whole;
};

/// The alpha of the sprite's picture at (u, v) from its lower left; 1 where the picture is not known.
float SpriteAlpha(const std::string& sprite, float u, float v) {
    static std::map<std::string, engine::testing::Png> pictures;
    auto it = pictures.find(sprite);
    if (it == pictures.end())
        it = pictures.emplace(sprite, engine::testing::ReadPng(std::filesystem::path(KIVO_TEST_RESOURCE_DIR) / "UISprites" /
                                                               (sprite + ".png"))).first;
    const engine::testing::Png& png = it->second;
    if (png.w == 0 || png.h == 0) return 1.0f;
    const int x = std::clamp(static_cast<int>(u * static_cast<float>(png.w)), 0, png.w - 1);
    const int y = std::clamp(static_cast<int>(v * static_cast<float>(png.h)), 0, png.h - 1);
    return png.At(x, y).a;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Whether the sprite is a picture of words: one of a pair picked by language ("宝箱" and "宝箱_ENG"; one
/// English name has a blank before its "_ENG") whose two pictures differ.
bool WordSprite(const std::string& sprite) {
    static std::map<std::string, bool> known;
    if (auto it = known.find(sprite); it != known.end()) return it->second;
    const std::filesystem::path folder = std::filesystem::path(KIVO_TEST_RESOURCE_DIR) / "UISprites";
    auto file = [&](const std::string& name) { return folder / (name + ".png"); };
    std::filesystem::path chinese, english;
    if (sprite.size() > 4 && sprite.compare(sprite.size() - 4, 4, "_ENG") == 0) {
        std::string base = sprite.substr(0, sprite.size() - 4);
        while (!base.empty() && base.back() == ' ') base.pop_back();
        chinese = file(base);
        english = file(sprite);
    } else {
        chinese = file(sprite);
        english = std::filesystem::exists(file(sprite + "_ENG")) ? file(sprite + "_ENG") : file(sprite + " _ENG");
    }
    const bool words = std::filesystem::exists(chinese) && std::filesystem::exists(english) &&
                       ReadBytes(chinese) != ReadBytes(english);
    known[sprite] = words;
    return words;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect(x0, y0, 0.0f, 0.0f);
}
bool Empty(const Rect& r) { return r.width <= 0.5f || r.height <= 0.5f; }
float Area(const Rect& r) { return std::max(0.0f, r.width) * std::max(0.0f, r.height); }

std::string Fmt(float v) { return std::to_string(static_cast<int>(std::lround(v))); }
std::string Fmt(const Rect& r) { return Fmt(r.width) + "x" + Fmt(r.height) + " at " + Fmt(r.x) + "," + Fmt(r.y); }

/// The screen box of local points under a placement.
Rect ScreenBox(const engine::Canvas* canvas, const engine::Matrix4x4& toWorld, Vector2 lo, Vector2 hi) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vector2 p : {lo, Vector2(lo.x, hi.y), hi, Vector2(hi.x, lo.y)}) {
        Vector2 s = canvas->WorldToScreenPoint(toWorld.MultiplyPoint3x4(Vector3(p.x, p.y, 0.0f)));
        x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

std::string PathBelow(const GameObject* object, const GameObject* root) {
    std::string path;
    for (const GameObject* o = object; o && o != root; o = o->Parent()) path = path.empty() ? o->Name() : o->Name() + "/" + path;
    return path.empty() ? "." : path;
}

bool IsBelow(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

/// Who takes a press on the object: the first pointer-down handler above it, else the first click handler.
GameObject* PressTarget(GameObject* hit) {
    if (GameObject* down = engine::ExecuteEvents::GetEventHandler<engine::IPointerDownHandler>(hit)) return down;
    return engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(hit);
}
/// Whether taps on the object do something: a click or press handler that is no switched-off widget.
bool TakesTaps(const GameObject* object) {
    if (!object->ActiveInHierarchy()) return false;
    for (const auto& c : object->Components()) {
        if (c->IsGone() || !c->IsActiveAndEnabled()) continue;
        if (!dynamic_cast<engine::IPointerClickHandler*>(c.get()) && !dynamic_cast<engine::IPointerDownHandler*>(c.get())) continue;
        // A tween or a sound that a tap sets off adds to a control; alone it makes nothing tappable.
        if (dynamic_cast<const PlayTween*>(c.get()) || dynamic_cast<const PlaySound*>(c.get())) continue;
        const auto* widget = dynamic_cast<const engine::Selectable*>(c.get());
        if (!widget || widget->IsInteractable()) return true;
    }
    return false;
}

/// A page in front that covers what lies behind it on purpose: a modal page over its backdrop, the guide mask.
bool Modal(const GameObject* page) {
    const auto* settings = page->GetComponent<UIPageInterface>();
    return (settings && settings->pModal()) || page->GetComponent<UIGuideMask>();
}

std::string Quote(const std::string& text) {
    std::string one = text;
    std::replace(one.begin(), one.end(), '\n', ' ');
    return "\"" + one + "\"";
}

class Walk {
public:
    Walk(const std::vector<GameObject*>& pages, bool english, const std::function<bool(const std::string&)>& isTableKey)
        : mPages(pages), mEnglish(english), mIsTableKey(isTableKey) {}

    std::vector<LayoutFault> Run() {
        for (size_t p = 0; p < mPages.size(); ++p) Collect(p);
        // Pages behind the frontmost modal page lie under its backdrop on purpose.
        for (size_t p = 0; p < mPages.size(); ++p)
            if (Modal(mPages[p])) mFirstLive = p;
        for (const Drawn& d : mDrawn) {
            CheckCanvas(d);
            if (d.text) CheckText(d);
        }
        CheckTextsOverTexts();
        CheckTapTargets();
        return std::move(mFaults);
    }

private:
    void Add(size_t page, const GameObject* object, const std::string& kind, const std::string& detail) {
        const std::string path = PathBelow(object, mPages[page]);
        const std::string key = mPages[page]->Name() + "|" + path + "|" + kind;
        if (!mReported.insert(key).second) return;
        mFaults.push_back({mPages[page]->Name(), path, kind, detail});
    }

    void Collect(size_t page) {
        engine::CanvasWalker::Walk(mPages[page], [&](engine::Graphic& graphic, const engine::CanvasNodeState& state) {
            GameObject* object = graphic.gameObject();
            engine::RectTransform* rt = graphic.rectTransform();
            const engine::Canvas* canvas = engine::Canvas::Of(object);
            if (!rt || !canvas) return;
            if (state.alpha * graphic.GetColor().a < kSeen) return;
            auto* image = dynamic_cast<engine::Image*>(&graphic);
            if (image && (image->Sprite() == "Builtin/Blank" || image->FillAmount() <= 0.0f)) return;
            auto* text = dynamic_cast<engine::Text*>(&graphic);
            Drawn d{&graphic, object, page, mOrder++, {}, text != nullptr, {}, false, false, 1.0f, {}};
            const Rect local = rt->GetRect();
            Rect box = ScreenBox(canvas, state.localToWorld, {local.XMin(), local.YMin()}, {local.XMax(), local.YMax()});
            if (text) {
                if (text->GetText().empty()) return;
                std::optional<Rect> ink = Ink(*text);
                if (!ink) {
                    // Only blanks: nothing drawn, yet a key or a foreign character still tells.
                    mTextsWithoutInk.push_back(d);
                    CheckWords(d);
                    return;
                }
                mLocalRects[object] = local;
                box = ScreenBox(canvas, state.localToWorld, {ink->XMin(), ink->YMin()}, {ink->XMax(), ink->YMax()});
                for (const engine::TextGlyph& g : text->Layout().Glyphs())
                    if (g.HasInk()) d.glyphs.push_back(ScreenBox(canvas, state.localToWorld, g.min, g.max));
            }
            if (state.clipped && graphic.Maskable()) {
                const Rect whole = box;
                box = Intersect(box, state.clip);
                // A text taller or wider than its list scrolls through it; a smaller one is merely placed badly.
                const bool fits = whole.width <= state.clip.width && whole.height <= state.clip.height;
                d.cut = text && fits && !Empty(box) && (box.width < whole.width - kSlack || box.height < whole.height - kSlack);
            }
            d.alpha = state.alpha * graphic.GetColor().a;
            d.whole = ScreenBox(canvas, state.localToWorld, {local.XMin(), local.YMin()}, {local.XMax(), local.YMax()});
            if (Empty(box)) return;
            d.box = box;
            if (image && WordSprite(image->Sprite())) {
                d.words = true;
                d.glyphs.push_back(box);
            }
            mDrawn.push_back(d);
        });
    }

    static std::optional<Rect> Ink(engine::Text& text) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        bool any = false;
        for (const engine::TextGlyph& g : text.Layout().Glyphs()) {
            if (!g.HasInk()) continue;
            any = true;
            // The pen box: advance wide, so a narrow glyph at the edge counts as the reader sees the line.
            x0 = std::min({x0, g.min.x, g.pen.x}), x1 = std::max({x1, g.max.x, g.pen.x + g.advance});
            y0 = std::min(y0, g.min.y), y1 = std::max(y1, g.max.y);
        }
        if (!any) return std::nullopt;
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }

    void CheckCanvas(const Drawn& d) {
        const Rect& b = d.box;
        // A backdrop wider than the canvas (for other screen shapes) covers it whole on purpose.
        if (b.XMin() <= PageLayoutCheck::CANVAS.XMin() && b.YMin() <= PageLayoutCheck::CANVAS.YMin() && b.XMax() >= PageLayoutCheck::CANVAS.XMax() && b.YMax() >= PageLayoutCheck::CANVAS.YMax()) return;
        if (b.XMin() < PageLayoutCheck::CANVAS.XMin() - 1.0f || b.YMin() < PageLayoutCheck::CANVAS.YMin() - 1.0f || b.XMax() > PageLayoutCheck::CANVAS.XMax() + 1.0f ||
            b.YMax() > PageLayoutCheck::CANVAS.YMax() + 1.0f)
            Add(d.page, d.object, "off-canvas", Fmt(b) + " reaches past the canvas");
    }

    void CheckWords(const Drawn& d) {
        const std::string& text = static_cast<engine::Text*>(d.graphic)->GetText();
        if (PageLayoutCheck::LooksLikeKey(text, mIsTableKey)) Add(d.page, d.object, "text-key", Quote(text) + " is a table key");
        if (!mEnglish) return;
        if (PageLayoutCheck::HasForeignCharacter(text)) Add(d.page, d.object, "foreign-text", Quote(text) + " in English");
        // Two sentences run together ("ready!Do you").
        static const std::regex joined("[a-z]{2}[!?.][A-Z][a-z]");
        if (std::regex_search(text, joined)) Add(d.page, d.object, "text-spacing", Quote(text) + " misses a space between sentences");
    }

    void CheckText(const Drawn& d) {
        CheckWords(d);
        if (d.cut) Add(d.page, d.object, "text-cut", Quote(static_cast<engine::Text*>(d.graphic)->GetText()) + " is cut by the list it stands in");
        auto* text = static_cast<engine::Text*>(d.graphic);
        const engine::TextLayout& layout = text->Layout();
        const Rect rect = mLocalRects[d.object];
        const std::optional<Rect> ink = Ink(*text);
        if (layout.Truncated()) {
            Add(d.page, d.object, "text-fit", Quote(text->GetText()) + " loses lines in its " + Fmt(rect.width) + "x" +
                                                   Fmt(rect.height) + " rect");
        } else if (ink && (ink->XMin() < rect.XMin() - kSlack || ink->XMax() > rect.XMax() + kSlack ||
                           ink->YMin() < rect.YMin() - kSlack || ink->YMax() > rect.YMax() + kSlack)) {
            Add(d.page, d.object, "text-fit", Quote(text->GetText()) + " is " + Fmt(ink->width) + "x" + Fmt(ink->height) +
                                                   " in a " + Fmt(rect.width) + "x" + Fmt(rect.height) + " rect");
        }
    }

    static std::string Say(const Drawn& d) {
        if (d.text) return Quote(static_cast<engine::Text*>(d.graphic)->GetText());
        return "the picture " + Quote(static_cast<engine::Image*>(d.graphic)->Sprite());
    }
    /// Whether the picture hides a glyph: it is drawn nearly opaque over most of the glyph (a frame's open
    /// middle or a thin shade hides nothing).
    static bool Covers(const Drawn& picture, const Drawn& text) {
        const auto* image = dynamic_cast<const engine::Image*>(picture.graphic);
        for (const Rect& g : text.glyphs) {
            const Rect both = Intersect(picture.box, g);
            if (Area(both) < 0.3f * Area(g)) continue;
            float sum = 0.0f;
            int n = 0;
            for (float fx : {0.2f, 0.5f, 0.8f})
                for (float fy : {0.2f, 0.5f, 0.8f}) {
                    const Vector2 p(both.x + both.width * fx, both.y + both.height * fy);
                    const float u = (p.x - picture.whole.x) / picture.whole.width;
                    const float v = (p.y - picture.whole.y) / picture.whole.height;
                    sum += picture.alpha * (image ? SpriteAlpha(image->Sprite(), u, v) : 1.0f);
                    ++n;
                }
            if (sum / static_cast<float>(n) > 0.7f) return true;
        }
        return false;
    }

    static bool GlyphsMeet(const Drawn& a, const Drawn& b) {
        for (const Rect& p : a.glyphs)
            for (const Rect& q : b.glyphs) {
                const Rect both = Intersect(p, q);
                if (both.width > 1.0f && both.height > 1.0f) return true;
            }
        return false;
    }

    /// Two texts of one screen drawn over each other (on pages in front of the live ones).
    void CheckTextsOverTexts() {
        for (size_t i = 0; i < mDrawn.size(); ++i) {
            const Drawn& a = mDrawn[i];
            if (!(a.text || a.words) || a.page < mFirstLive) continue;
            for (size_t j = i + 1; j < mDrawn.size(); ++j) {
                const Drawn& b = mDrawn[j];
                const Rect both = Intersect(a.box, b.box);
                if (both.width <= kSlack || both.height <= kSlack) continue;
                if (b.text || b.words) {
                    if (!GlyphsMeet(a, b)) continue;
                    Add(b.page, b.object, "text-over-text", Say(b) + " is drawn over " + Say(a) + " (" + Where(a.object) + ")");
                } else if (a.text && b.page == a.page && !IsBelow(a.object, b.object) && Covers(b, a)) {
                    // A picture in front of the letters hides them.
                    Add(a.page, a.object, "text-covered", Say(a) + " is under " + Where(b.object));
                }
            }
        }
    }

    /// A control that takes taps, covered by a control drawn after it that is none of its own: the cover
    /// takes its taps, or hides a good part of it.
    void CheckTapTargets() {
        std::map<GameObject*, std::vector<const Drawn*>> own;
        for (const Drawn& d : mDrawn) {
            if (d.page < mFirstLive) continue;
            GameObject* target = nullptr;
            for (GameObject* o = d.object; o && o != mPages[d.page]->Parent(); o = o->Parent())
                if (TakesTaps(o)) {
                    target = o;
                    break;
                }
            if (target) own[target].push_back(&d);
        }
        for (auto& [target, graphics] : own) {
            // A page's own root and a catcher of taps over most of the screen lie under everything on purpose.
            if (target->Parent() == mPages[graphics.front()->page]->Parent()) continue;
            if (Area(Bounds(graphics)) >= 0.5f * Area(PageLayoutCheck::CANVAS)) continue;
            CheckTapsLand(target, graphics);
            CheckHidden(target, graphics);
        }
    }

    void CheckTapsLand(GameObject* target, const std::vector<const Drawn*>& graphics) {
        // Sample points over the graphics that would take the taps.
        int samples = 0, lost = 0;
        GameObject* thief = nullptr;
        for (const Drawn* d : graphics) {
            if (!d->graphic->RaycastTarget() || PressTarget(d->object) != target) continue;
            for (float fx : {0.2f, 0.5f, 0.8f})
                for (float fy : {0.2f, 0.5f, 0.8f}) {
                    const Vector2 p(d->box.x + d->box.width * fx, d->box.y + d->box.height * fy);
                    if (!engine::GraphicRaycaster::HitsGraphic(d->graphic, p)) continue;
                    ++samples;
                    GameObject* top = Frontmost(p);
                    GameObject* taker = top ? PressTarget(top) : nullptr;
                    // A button on the button takes its own taps.
                    if (taker == target || (taker && IsBelow(taker, target))) continue;
                    ++lost;
                    if (!thief) thief = top;
                }
        }
        if (samples == 0 || lost * 4 <= samples) return;
        const Drawn& first = *graphics.front();
        Add(first.page, target, "covered",
            std::to_string(lost) + " of " + std::to_string(samples) + " taps land on " + Where(thief));
    }

    static Rect Bounds(const std::vector<const Drawn*>& graphics) {
        Rect area = graphics.front()->box;
        for (const Drawn* d : graphics) {
            const float x0 = std::min(area.XMin(), d->box.XMin()), y0 = std::min(area.YMin(), d->box.YMin());
            area = Rect(x0, y0, std::max(area.XMax(), d->box.XMax()) - x0, std::max(area.YMax(), d->box.YMax()) - y0);
        }
        return area;
    }

    void CheckHidden(GameObject* target, const std::vector<const Drawn*>& graphics) {
        const Drawn& first = *graphics.front();
        size_t last = 0;
        for (const Drawn* d : graphics) last = std::max(last, d->order);
        const Rect area = Bounds(graphics);
        for (const Drawn& cover : mDrawn) {
            if (cover.order <= last || IsBelow(cover.object, target)) continue;
            // A modal page in front covers on purpose; so does a page of its own in front of it.
            if (cover.page != first.page && Modal(mPages[cover.page])) continue;
            const float shared = Area(Intersect(cover.box, area));
            if (shared < 0.25f * Area(area) || shared < 16.0f) continue;
            Add(first.page, target, "covered", "under " + Where(cover.object) + " (" + Fmt(cover.box) + ")");
            return;
        }
    }

    GameObject* Frontmost(Vector2 p) {
        std::vector<engine::RaycastResult> hits;
        for (engine::GraphicRaycaster* caster : engine::GraphicRaycaster::All()) caster->Raycast(p, hits);
        const engine::RaycastResult* best = nullptr;
        for (const engine::RaycastResult& r : hits)
            if (!best || r.sortingOrder > best->sortingOrder || (r.sortingOrder == best->sortingOrder && r.depth > best->depth))
                best = &r;
        return best ? best->gameObject : nullptr;
    }

    std::string Where(const GameObject* object) const {
        if (!object) return "nothing";
        for (const GameObject* page : mPages)
            if (IsBelow(object, page)) return page->Name() + ":" + PathBelow(object, page);
        return object->Name();
    }

    const std::vector<GameObject*>& mPages;
    bool mEnglish;
    const std::function<bool(const std::string&)>& mIsTableKey;
    size_t mFirstLive = 0;
    size_t mOrder = 0;
    std::vector<Drawn> mDrawn;
    std::vector<Drawn> mTextsWithoutInk;
    std::map<const GameObject*, Rect> mLocalRects;
    std::vector<LayoutFault> mFaults;
    std::set<std::string> mReported;
};

}  // namespace

std::vector<LayoutFault> PageLayoutCheck::Check(const std::vector<engine::GameObject*>& pages, bool english,
                                                const std::function<bool(const std::string&)>& isTableKey) {
    return Walk(pages, english, isTableKey).Run();
}

bool PageLayoutCheck::LooksLikeKey(const std::string& text, const std::function<bool(const std::string&)>& isTableKey) {
    static const std::regex dotted("[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+");
    if (!std::regex_match(text, dotted)) return false;
    if (isTableKey && isTableKey(text)) return true;
    const auto dot = text.find('.');
    return std::count(text.begin(), text.end(), '.') >= 2 ||
           std::any_of(text.begin() + static_cast<std::ptrdiff_t>(dot), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool PageLayoutCheck::HasForeignCharacter(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const char32_t c = engine::Utf8::Next(text, i);
        if (engine::TextLayout::IsCjk(c) || (c >= 0x3000 && c <= 0x303F)) return true;
    }
    return false;
}
