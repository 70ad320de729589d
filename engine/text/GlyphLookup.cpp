/*
 * Holds one process-wide resolver in a function-local static, built on first use, so Set works
 * even during static initialisation.
 */
#include "engine/text/GlyphLookup.h"

namespace engine {
namespace {

GlyphLookup::Resolver& Current() {
    static GlyphLookup::Resolver resolver;
    return resolver;
}

}  // namespace

void GlyphLookup::Set(Resolver resolver) { Current() = std::move(resolver); }

Rect GlyphLookup::Uv(char32_t codepoint, int32_t pixelSize, FontStyle style) {
    return Current() ? Current()(codepoint, pixelSize, style) : Rect();
}

}  // namespace engine
