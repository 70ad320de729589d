/*
 * Draws meshes, the sky and screen quads with OpenGL 3.3 and keeps the device's copies of meshes
 * and textures current. A draw compares a resource's context and version with its own, uploads the
 * resource if they differ, then picks a program, sets its state and issues the call. The current
 * program and the last draw context are cached, so programs must be bound through UseProgram().
 * Depth, culling and blending are not cached, and the draws set what they need. The GL context
 * must be current whenever the device is used, and SetTarget() and SetViewport() come before the
 * drawing they apply to.
 */
#include "engine/render/GlGraphicsDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkyDome.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Shader modes shared by both programs.
int ModeOf(Shader::Kind kind) { return static_cast<int>(kind); }

// The mesh shaders draw instances: each copy brings its model matrix, the inverse transpose of its
// rotation and scale for the normals, and its colour.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in mat4 iModel;
layout(location = 8) in mat3 iNormal;
layout(location = 11) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec2 uTexOffset;
uniform vec2 uTexScale;
uniform vec3 uCamPos;
uniform vec4 uAmbient;
uniform vec4 uSkyLight;
uniform vec4 uGroundLight;
uniform vec4 uFog;
uniform vec2 uFogRange;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out vec3 vAmbient;
out float vFog;
flat out vec4 vTint;
void main() {
    vec4 world = iModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = iNormal * aNormal;
    vColor = aColor;
    vTint = iColor;
    vUv = aUv * uTexScale + uTexOffset;
    // Hemisphere ambient: faces turned up take the sky's tint, faces turned down the ground's. It and the fog
    // change slowly over a face, so they are worked out per vertex and spare every pixel the sums.
    vec3 up = normalize(vNormal);
    vAmbient = uAmbient.rgb * mix(uGroundLight.rgb, uSkyLight.rgb, up.y * 0.5 + 0.5);
    vFog = clamp((length(vWorld - uCamPos) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0) * uFog.a;
    gl_Position = uViewProj * world;
}
)";

// One program per lighting and per textured or not, so no fragment pays for what its material lacks.
const char* kMeshFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
in vec3 vAmbient;
in float vFog;
flat in vec4 vTint;
uniform vec4 uReflect;
uniform sampler2D uTex;
uniform vec3 uLightDir;
uniform vec4 uLightColor;
uniform vec3 uCamPos;
uniform vec4 uFog;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 base = vTint * vColor * texture(uTex, vUv);
#else
    vec4 base = vTint * vColor;
#endif
#if defined(LIT) || defined(REFLECTIVE)
    vec3 n = normalize(vNormal);
    float d = max(dot(n, -uLightDir), 0.0);
    vec3 lit = base.rgb * (vAmbient + uLightColor.rgb * d);
#ifdef REFLECTIVE
    vec3 v = normalize(uCamPos - vWorld);
    float f = pow(1.0 - max(dot(n, v), 0.0), 2.0);
    lit += uReflect.rgb * uReflect.a * (0.3 + 0.7 * f);
#endif
    base = vec4(lit, base.a);
#elif defined(GREY)
    float l = dot(base.rgb, vec3(0.299, 0.587, 0.114));
    base = vec4(l, l, l, base.a);
#endif
#ifndef GREY
    // Distance fog into the horizon's haze.
    base.rgb = mix(base.rgb, uFog.rgb, vFog);
#endif
    fragColor = base;
}
)";

// The sky dome round the eye, at the far plane: its colours were worked out per vertex.
const char* kSkyVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCamPos;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = (uViewProj * vec4(uCamPos + aPos, 1.0)).xyww;
}
)";

// Passes on the interpolated vertex colour without lighting or fog.
const char* kSkyFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The attribute locations differ from the mesh shaders': texture coordinates are at 1 and colour
// at 2, as the constructor sets them up for the screen vertex array.
const char* kScreenVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProj;
uniform vec2 uUvScale;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv * uUvScale;
    vColor = aColor;
    gl_Position = uProj * vec4(aPos, 1.0);
}
)";

// uMode carries the number of a Shader::Kind, so the 4 is tied to the order of that enum: moving
// its entries changes which kind is drawn grey. The weights add up to 1, so white stays white.
const char* kScreenFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform int uMode;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTex, vUv) * vColor;
    if (uMode == 4) {
        float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
        c = vec4(l, l, l, c.a);
    }
    fragColor = c;
}
)";

// The prelude goes in as the first of two strings because #version must come before any other
// code. A failure is logged and the shader's name is returned all the same, so the caller carries
// on to the link step.
GLuint Compile(GLenum type, const char* source, const std::string& prelude) {
    GLuint s = glCreateShader(type);
    const char* parts[] = {prelude.c_str(), source};
    glShaderSource(s, 2, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("render: shader compile failed: ") + log);
    }
    return s;
}

// Both stages get the same prelude, so the defines agree on either side. The program's name is
// returned even when linking fails, and as it is not 0, callers that build on first use do not try
// again every frame.
GLuint Link(const char* vs, const char* fs, const std::string& prelude = "") {
    GLuint p = glCreateProgram();
    GLuint v = Compile(GL_VERTEX_SHADER, vs, prelude), f = Compile(GL_FRAGMENT_SHADER, fs, prelude);
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error(std::string("render: shader link failed: ") + log);
    }
    // The shaders are still attached, so GL only marks them for deletion and frees them together
    // with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    return p;
}

// Each device is a context of its own; numbering them tells a resource's handles of a closed one apart.
uint32_t gContextCount = 0;

// Twelve floats without gaps, 48 bytes a vertex. The attribute offsets in Upload() are taken from
// this struct, while their sizes are written out there and must follow any change made here.
struct MeshVertex {
    float pos[3];
    float normal[3];
    float color[4];
    float uv[2];
};

/// What the mesh shaders read of one instance.
struct InstanceVertex {
    // Column by column, as the shader's mat4 takes it. With the normal matrix and the colour an
    // instance is 16 + 9 + 4 floats, or 116 bytes, which is also the stride between instances.
    float model[16];
    float normal[9];
    float color[4];
};

/// The lighting a shader kind asks for, as the mesh programs are built.
enum class Lighting { None, Lit, Reflective, Grey };

// The enum's value also picks the slot in meshPrograms. Kinds not named here get no lighting,
// though their fragments are still fogged.
Lighting LightingOf(Shader::Kind kind) {
    switch (kind) {
        case Shader::Kind::Lit: return Lighting::Lit;
        case Shader::Kind::Reflective: return Lighting::Reflective;
        case Shader::Kind::UIGrey: return Lighting::Grey;
        default: return Lighting::None;
    }
}

InstanceVertex ToInstanceVertex(const MeshInstance& instance) {
    InstanceVertex v{};
    std::memcpy(v.model, instance.model.Data(), sizeof v.model);
    // Normals go by the inverse transpose: its columns are the inverse's rows.
    Matrix4x4 inverse = instance.model.Inverse();
    // Column c of the result takes row c of the inverse. For a scale of (2, 1, 1) the normal (1,
    // 1, 0) becomes (0.5, 1, 0), which stays at right angles to the stretched face; the model
    // matrix itself would give (2, 1, 0).
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) v.normal[c * 3 + r] = inverse.At(c, r);
    v.color[0] = instance.color.r;
    v.color[1] = instance.color.g;
    v.color[2] = instance.color.b;
    v.color[3] = instance.color.a;
    return v;
}

}  // namespace

// Holds the device's GL objects together with the state the draws share: the cached program and
// draw context, the current target, and scratch vectors that keep their capacity between draws.
struct GlGraphicsDevice::Impl {
    /// A mesh program and where its uniforms are.
    struct MeshProgram {
        // Stays 0 until the program is built, which is how MeshProgramFor() knows it has to link
        // it.
        GLuint id = 0;
        // GL ignores a uniform set at location -1, so a variant that lacks some of these can be
        // given all of them without a check.
        GLint viewProj = -1, texOffset = -1, texScale = -1, reflect = -1, tex = -1, lightDir = -1, lightColor = -1, ambient = -1,
              camPos = -1, skyLight = -1, groundLight = -1, fog = -1, fogRange = -1;
        /// The draw context its uniforms were last set from.
        uint64_t contextSerial = 0;
    };
    // Four lightings, each without and with a texture. Another lighting needs two more slots.
    MeshProgram meshPrograms[8];
    GLuint screenProgram = 0;
    GLuint skyProgram = 0;
    GLint skyViewProj = -1, skyCamPos = -1;
    SkyDome skyDome;
    GLuint screenVao = 0, screenVbo = 0, screenEbo = 0;
    // Shared by all meshes, whose vertex arrays record its name. It must therefore exist before
    // the first mesh is uploaded and keep that name for the life of the device.
    GLuint instanceVbo = 0;
    /// Reads a texture's rows into its grown copy.
    GLuint copyFbo = 0;
    struct {
        GLint proj, mode, tex, uvScale;
    } su{};
    // Not owned; null stands for the screen. Uploads bind framebuffers of their own in the middle
    // of a frame and use this to put the right one back.
    RenderTexture* target = nullptr;
    int32_t targetHeight = 0;
    // Raised before it is read, so the first device is number 1 and a later device gets a number
    // of its own.
    uint32_t context = ++gContextCount;
    DrawContext lastContext;
    // Goes up when the draw context changes. 0 means that none has been seen yet, and it matches
    // the value a freshly built program starts with.
    uint64_t contextSerial = 0;
    GLuint currentProgram = 0;
    std::vector<InstanceVertex> instances;
    std::vector<const void*> runStarts;
    std::vector<GLsizei> runCounts;
    // 0 turns the flushing by triangle count off.
    uint64_t trianglesPerHandOver = 0;
    uint64_t trianglesSinceFlush = 0;

    // Counts triangles and flushes once the limit is reached. With a limit of 1000 and draws of
    // 400, the third draw brings the sum to 1200 and flushes, and counting starts again at 0
    // without carrying the 200 over.
    void HandOver(uint64_t drawnTriangles) {
        if (trianglesPerHandOver == 0) return;
        trianglesSinceFlush += drawnTriangles;
        if (trianglesSinceFlush >= trianglesPerHandOver) HandOverNow();
    }

    /// The screen pass goes in a part of its own, so the last of the scene is drawn while it is set up.
    void HandOverBeforeScreen() {
        // The sum is also 0 when flushing is off or has just happened, so neither case costs a
        // needless flush here.
        if (trianglesSinceFlush != 0) HandOverNow();
    }

    void HandOverNow() {
        // glFlush starts the queued work without waiting for it, so the caller goes on preparing
        // the next draws.
        glFlush();
        trianglesSinceFlush = 0;
    }

    /// Whether the resource's handles hold its current data in this context.
    bool UpToDate(const GpuResource& r) const { return r.gpuContext == context && r.gpuVersion == r.Version(); }

    /// Forget handles made in another context (that context took them with it).
    void Adopt(const GpuResource& r) const {
        // The names are zeroed and not deleted, because in this context the same numbers may
        // belong to other objects. The zeros then make the upload create new ones.
        if (r.gpuContext == context) return;
        r.gpuHandle[0] = r.gpuHandle[1] = r.gpuHandle[2] = 0;
        r.gpuContext = context;
    }

    void UseProgram(GLuint program) {
        // The comparison holds only while programs are bound through this function; a direct
        // glUseProgram elsewhere would leave currentProgram stale and the next change could be
        // skipped.
        if (program == currentProgram) return;
        glUseProgram(program);
        currentProgram = program;
    }

    /// The mesh program for the lighting, with or without a texture (built on first use).
    MeshProgram& MeshProgramFor(Lighting lighting, bool textured) {
        // Lighting times two, plus one for a texture: Reflective is 2, so its textured variant
        // sits in slot 2 * 2 + 1 = 5.
        MeshProgram& p = meshPrograms[static_cast<int>(lighting) * 2 + (textured ? 1 : 0)];
        if (p.id) return p;
        std::string prelude = "#version 330 core\n";
        if (textured) prelude += "#define TEXTURED\n";
        if (lighting == Lighting::Lit) prelude += "#define LIT\n";
        if (lighting == Lighting::Reflective) prelude += "#define REFLECTIVE\n";
        if (lighting == Lighting::Grey) prelude += "#define GREY\n";
        p.id = Link(kMeshVertex, kMeshFragment, prelude);
        auto loc = [&p](const char* n) { return glGetUniformLocation(p.id, n); };
        p.viewProj = loc("uViewProj");
        p.texOffset = loc("uTexOffset");
        p.texScale = loc("uTexScale");
        p.reflect = loc("uReflect");
        p.tex = loc("uTex");
        p.lightDir = loc("uLightDir");
        p.lightColor = loc("uLightColor");
        p.ambient = loc("uAmbient");
        p.camPos = loc("uCamPos");
        p.skyLight = loc("uSkyLight");
        p.groundLight = loc("uGroundLight");
        p.fog = loc("uFog");
        p.fogRange = loc("uFogRange");
        // glUniform1i writes to the current program, so the new one must be bound first. The
        // sampler keeps unit 0 from then on, which is why the draws make GL_TEXTURE0 active before
        // they bind.
        UseProgram(p.id);
        glUniform1i(p.tex, 0);
        return p;
    }

    /// Bring the program's camera and light up to the draw context.
    void ApplyContext(MeshProgram& p, const DrawContext& ctx) {
        // Compares bytes, so padding or a negative zero can at worst cause an extra update and not
        // hide a change. This relies on DrawContext holding plain values: data behind a pointer
        // could change without being noticed.
        if (contextSerial == 0 || std::memcmp(&ctx, &lastContext, sizeof ctx) != 0) {
            lastContext = ctx;
            ++contextSerial;
        }
        // Uniforms belong to their program, so each program remembers the serial it was last set
        // from. Two programs used in turn under one draw context are each set once. The program
        // must be current by now, as the calls below write to the bound one.
        if (p.contextSerial == contextSerial) return;
        p.contextSerial = contextSerial;
        Matrix4x4 viewProj = ctx.projection * ctx.view;
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, viewProj.Data());
        glUniform3f(p.lightDir, ctx.lightDirection.x, ctx.lightDirection.y, ctx.lightDirection.z);
        glUniform4f(p.lightColor, ctx.lightColor.r, ctx.lightColor.g, ctx.lightColor.b, 1.0f);
        glUniform4f(p.ambient, ctx.ambient.r, ctx.ambient.g, ctx.ambient.b, 1.0f);
        glUniform3f(p.camPos, ctx.cameraPosition.x, ctx.cameraPosition.y, ctx.cameraPosition.z);
        glUniform4f(p.skyLight, ctx.skyLight.r, ctx.skyLight.g, ctx.skyLight.b, 1.0f);
        glUniform4f(p.groundLight, ctx.groundLight.r, ctx.groundLight.g, ctx.groundLight.b, 1.0f);
        glUniform4f(p.fog, ctx.fogColor.r, ctx.fogColor.g, ctx.fogColor.b, ctx.fogColor.a);
        // The shader divides by the width of this range, so the end is kept above the start. With
        // a start of 120 and an end of 100 the end becomes 120.001, and the fog sets in almost at
        // once at 120.
        glUniform2f(p.fogRange, ctx.fogStart, std::max(ctx.fogEnd, ctx.fogStart + 1e-3f));
    }

    void Bind(const Texture* texture) {
        // White leaves the colour it is multiplied with unchanged, so a batch without a texture
        // can go through the same shader.
        const Texture* t = texture ? texture : SpriteGenerator::White().get();
        if (!UpToDate(*t)) Upload(*t);
        glBindTexture(GL_TEXTURE_2D, t->gpuHandle[0]);
    }

    /// Whether a texture is drawn from mipmaps: a tiled picture (not a render target or glyph coverage).
    static bool Mipmapped(const Texture& t) {
        return t.wrap == Texture::Wrap::Repeat && t.filter == Texture::Filter::Bilinear && !t.IsRenderTarget() &&
               t.PixelFormat() == Texture::Format::Rgba8;
    }

    // Picks the smallest upload that will do: a list of changes, a band of changed rows, or the
    // whole image. The first two apply only to a texture that already has a handle in this
    // context. Whichever is taken, the texture ends up bound with its version recorded, and the
    // version must not be renewed before the changes since the old one have been asked for.
    void Upload(const Texture& t) {
        // A texture this context holds already takes only what changed since, in place.
        if (t.gpuContext == context && t.gpuHandle[0] && !t.IsRenderTarget()) {
            // Without a list the changed rows are tried next.
            if (const std::vector<Texture::Change>* changes = t.ChangesSince(t.gpuVersion)) {
                ApplyChanges(t, *changes);
                t.gpuVersion = t.Version();
                t.OnUploaded();
                return;
            }
            Texture::RowBand rows = t.ChangedRowsSince(t.gpuVersion);
            // A band that covers the full height falls through to the complete upload. An empty
            // band still enters here and merely renews the version. If rows 10 to 19 of 256
            // changed, ten rows go up, read from ten rows into the pixels.
            if (rows.first > 0 || rows.end < t.Height()) {
                glBindTexture(GL_TEXTURE_2D, t.gpuHandle[0]);
                // Rows are packed without gaps. GL's default alignment of 4 would read a one-byte
                // texture 5 pixels wide in steps of 8 bytes and skew the image.
                glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                bool alpha = t.PixelFormat() == Texture::Format::Alpha8;
                if (rows.end > rows.first)
                    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, t.Width(), rows.end - rows.first, alpha ? GL_RED : GL_RGBA,
                                    GL_UNSIGNED_BYTE, t.Pixels().data() + static_cast<size_t>(rows.first) * t.Width() * t.BytesPerPixel());
                // The smaller copies are made from the full image, so they would keep showing the
                // old pixels without this.
                if (Mipmapped(t)) glGenerateMipmap(GL_TEXTURE_2D);
                t.gpuVersion = t.Version();
                t.OnUploaded();
                return;
            }
        }
        // Handles of another context must be zeroed before the test below, or a foreign name would
        // be taken for a texture of this one.
        Adopt(t);
        if (!t.gpuHandle[0]) glGenTextures(1, &t.gpuHandle[0]);
        glBindTexture(GL_TEXTURE_2D, t.gpuHandle[0]);
        // A render target gets storage without contents, as drawing fills it.
        Define(t, t.Height(), t.IsRenderTarget() ? nullptr : t.Pixels().data());
        if (Mipmapped(t)) glGenerateMipmap(GL_TEXTURE_2D);
        // A render target uses all three handles: the colour texture, the framebuffer and a depth
        // and stencil buffer. The latter two are made once, but their storage and attachments are
        // set again on each full upload, so they follow a change of size.
        if (t.IsRenderTarget()) {
            if (!t.gpuHandle[1]) glGenFramebuffers(1, &t.gpuHandle[1]);
            if (!t.gpuHandle[2]) glGenRenderbuffers(1, &t.gpuHandle[2]);
            glBindRenderbuffer(GL_RENDERBUFFER, t.gpuHandle[2]);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, t.Width(), t.Height());
            glBindFramebuffer(GL_FRAMEBUFFER, t.gpuHandle[1]);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.gpuHandle[0], 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.gpuHandle[2]);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
                Log::Error("render: render texture " + t.Name() + " is incomplete");
            // An upload can happen between two draws, so the framebuffer being drawn to is bound
            // again.
            glBindFramebuffer(GL_FRAMEBUFFER, target ? target->gpuHandle[1] : 0);
        }
        t.gpuVersion = t.Version();
        t.OnUploaded();
    }

    /// Give the bound texture the texture's sampling and `height` rows of its size and format, from the data
    /// (none: left to the device).
    static void Define(const Texture& t, int32_t height, const void* data) {
        GLint filter = t.filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
        GLint wrap = t.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        // A texture tiled over the ground is seen far off at many texels a pixel: smaller copies keep it from
        // sparkling, and save the sampling.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Mipmapped(t) ? GL_LINEAR_MIPMAP_NEAREST : filter);
        // Enlarging a texture does not use mipmaps and GL accepts no mipmap mode here, so the
        // plain filter is set.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (t.PixelFormat() == Texture::Format::Alpha8) {
            // One channel read as white with that alpha: the same samples as a white RGBA image.
            const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t.Width(), height, 0, GL_RED, GL_UNSIGNED_BYTE, data);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.Width(), height, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
        }
    }

    /// Bring a texture held here up to date from what changed while its pixels were on the device only: a
    /// block goes up in place; a change of height makes a texture of the new height and copies the rows both
    /// have into it here, so the pixels never come back for it.
    void ApplyChanges(const Texture& t, const std::vector<Texture::Change>& changes) {
        // The changes are replayed in the order they were made. That matters because a block may
        // lie in rows that an earlier change of height added.
        const GLenum format = t.PixelFormat() == Texture::Format::Alpha8 ? GL_RED : GL_RGBA;
        glBindTexture(GL_TEXTURE_2D, t.gpuHandle[0]);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (const Texture::Change& c : changes) {
            // A change with pixels is a block. One without is a change of height, where y is the
            // number of rows held before and height the number wanted.
            if (!c.pixels.empty()) {
                glTexSubImage2D(GL_TEXTURE_2D, 0, c.x, c.y, c.width, c.height, format, GL_UNSIGNED_BYTE, c.pixels.data());
                continue;
            }
            // Giving the old texture new storage would discard its contents, so a second texture
            // is made and takes the old one's place once the rows are across.
            const GLuint old = t.gpuHandle[0];
            GLuint grown = 0;
            glGenTextures(1, &grown);
            glBindTexture(GL_TEXTURE_2D, grown);
            Define(t, c.height, nullptr);
            if (!copyFbo) glGenFramebuffers(1, &copyFbo);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, copyFbo);
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, old, 0);
            // Growing from 256 to 512 rows copies 256; shrinking from 512 to 256 also copies 256,
            // as the smaller count holds.
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, c.width, std::min(c.y, c.height));
            glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
            // Only the read binding was changed, so the framebuffer being drawn to needs no
            // restoring.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, target ? target->gpuHandle[1] : 0);
            if (c.height > c.y) {
                // Storage made without data has undefined contents, so the added rows are set to
                // zero. Growing from 256 to 512 clears rows 256 to 511.
                const std::vector<uint8_t> clear(static_cast<size_t>(c.width) * (c.height - c.y) * t.BytesPerPixel(), 0);
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, c.y, c.width, c.height - c.y, format, GL_UNSIGNED_BYTE, clear.data());
            }
            glDeleteTextures(1, &old);
            // The new texture is still bound, which the blocks later in the list depend on.
            t.gpuHandle[0] = grown;
        }
        // Done once after the last change, so a long list does not rebuild the smaller copies
        // again and again.
        if (Mipmapped(t)) glGenerateMipmap(GL_TEXTURE_2D);
    }

    // Sends the whole mesh again whenever its version has moved on. The handles are the vertex
    // array, the vertex buffer and the index buffer; on a later upload they are kept and only the
    // buffers' contents are replaced.
    void Upload(const Mesh& m) {
        Adopt(m);
        bool fresh = !m.gpuHandle[0];
        if (fresh) {
            glGenVertexArrays(1, &m.gpuHandle[0]);
            glGenBuffers(1, &m.gpuHandle[1]);
            glGenBuffers(1, &m.gpuHandle[2]);
        }
        {
            // Interleaved once for the upload; the driver keeps its own copy.
            std::vector<MeshVertex> staging(m.vertices.size());
            for (size_t i = 0; i < m.vertices.size(); ++i) {
                Vector3 p = m.vertices[i];
                // Normals, colours and texture coordinates may be missing or shorter than the
                // positions. The gaps are filled with an upward normal, white and zero, so the
                // vertex layout stays the same for all meshes.
                Vector3 n = i < m.normals.size() ? m.normals[i] : Vector3::Up();
                Color c = i < m.colors.size() ? m.colors[i] : Color::White();
                Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2::Zero();
                staging[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
            }
            // The vertex array comes first because it records the index buffer bound below; with
            // another array bound, that one would lose its own index buffer.
            glBindVertexArray(m.gpuHandle[0]);
            glBindBuffer(GL_ARRAY_BUFFER, m.gpuHandle[1]);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging.size() * sizeof(MeshVertex)), staging.data(), GL_STATIC_DRAW);
        }
        // A large mesh goes up with its triangles in cluster order, so the parts in view draw as a few runs.
        std::vector<uint32_t> order;
        const std::vector<uint32_t>* indices = &m.triangles;
        if (!m.Layout().clusters.empty()) {
            // The clusters' index runs count in this reordered list, so uploading the triangles in
            // their original order would make the ranges draw the wrong ones.
            MeshLayout::Build(m, &order);
            indices = &order;
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.gpuHandle[2]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices->size() * sizeof(uint32_t)), indices->data(), GL_STATIC_DRAW);
        // The vertex array remembers formats, buffers and divisors. New contents for the same
        // buffers do not disturb that, so this is set up once per array.
        if (fresh) {
            auto attrib = [](GLuint index, GLint size, GLsizei stride, size_t offset, GLuint divisor) {
                glEnableVertexAttribArray(index);
                glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
                glVertexAttribDivisor(index, divisor);
            };
            // glVertexAttribPointer takes whatever buffer is bound at that moment, so the mesh's
            // buffer must be bound for the first four attributes and the instance buffer for the
            // rest.
            glBindBuffer(GL_ARRAY_BUFFER, m.gpuHandle[1]);
            attrib(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, pos), 0);
            attrib(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal), 0);
            attrib(2, 4, sizeof(MeshVertex), offsetof(MeshVertex, color), 0);
            attrib(3, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv), 0);
            // Every draw fills the instance buffer from its start.
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
            // A mat4 attribute takes four locations, one for each column of 16 bytes: 4 to 7. The
            // divisor of 1 moves on once per instance and not once per vertex.
            for (GLuint c = 0; c < 4; ++c) attrib(4 + c, 4, sizeof(InstanceVertex), offsetof(InstanceVertex, model) + c * 16, 1);
            // The mat3 takes locations 8 to 10 in columns of 12 bytes, which leaves 11 for the
            // colour.
            for (GLuint c = 0; c < 3; ++c) attrib(8 + c, 3, sizeof(InstanceVertex), offsetof(InstanceVertex, normal) + c * 12, 1);
            attrib(11, 4, sizeof(InstanceVertex), offsetof(InstanceVertex, color), 1);
        }
        m.gpuVersion = m.Version();
    }
};

// Sets up the screen pass and the fixed GL state; the mesh and sky programs wait for their first
// use. A GL context must already be current.
GlGraphicsDevice::GlGraphicsDevice() : mImpl(std::make_unique<Impl>()) {
    auto& d = *mImpl;
    d.screenProgram = Link(kScreenVertex, kScreenFragment, "#version 330 core\n");
    auto sloc = [&](const char* n) { return glGetUniformLocation(d.screenProgram, n); };
    // The locations are given in the order of the fields in su: proj, mode, tex, uvScale.
    d.su = {sloc("uProj"), sloc("uMode"), sloc("uTex"), sloc("uUvScale")};
    glGenBuffers(1, &d.instanceVbo);

    glGenVertexArrays(1, &d.screenVao);
    glGenBuffers(1, &d.screenVbo);
    glGenBuffers(1, &d.screenEbo);
    // The vertex array must be bound before the index buffer and the attributes, as it records
    // both. DrawScreen() then binds the array and refills the same buffers.
    glBindVertexArray(d.screenVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.screenVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.screenEbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ScreenVertex), reinterpret_cast<const void*>(offsetof(ScreenVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ScreenVertex), reinterpret_cast<const void*>(offsetof(ScreenVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ScreenVertex), reinterpret_cast<const void*>(offsetof(ScreenVertex, color)));
    glBindVertexArray(0);

    // Front faces wind clockwise (left-handed frame, clip space keeps the handedness).
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    // Colour is blended by alpha, but alpha itself goes in with a factor of one, so coverage in a
    // render texture comes out right: 0.5 drawn over 0 leaves 0.5, where the colour's factors
    // would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Frees a resource's GL objects when it is released. The context number is captured by value,
    // so the hook does not refer back to the device. Resources of another context are passed over,
    // since their names may belong to different objects here.
    GpuResource::SetReleaseHook([context = d.context](const GpuResource& r) {
        if (r.gpuContext != context) return;
        const uint32_t(&h)[3] = r.gpuHandle;
        if (r.GpuKind() == GpuResource::Kind::Mesh) {
            glDeleteVertexArrays(1, &h[0]);
            // The vertex and index buffer names lie next to each other, so one call deletes both.
            glDeleteBuffers(2, &h[1]);
        } else {
            glDeleteTextures(1, &h[0]);
            if (h[1]) glDeleteFramebuffers(1, &h[1]);
            if (h[2]) glDeleteRenderbuffers(1, &h[2]);
        }
    });
    // glGetString returns null on an error, and a std::string must not be built from null, hence
    // the fallbacks below.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::Info(std::string("render: OpenGL ") + (version ? version : "?") + " on " + (renderer ? renderer : "?"));
    const std::string name = renderer ? renderer : "";
    // These two renderers draw on the processor, so work is handed over in portions and drawing
    // can start while the rest of the frame is being prepared.
    if (name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos)
        d.trianglesPerHandOver = kSoftwareHandOver;
}

void GlGraphicsDevice::SetTrianglesPerHandOver(uint64_t triangles) {
    mImpl->trianglesPerHandOver = triangles;
    // What was counted under the old limit does not carry over to the new one.
    mImpl->trianglesSinceFlush = 0;
}

GlGraphicsDevice::~GlGraphicsDevice() {
    // Resources that outlive the context keep stale ids; the context takes them with it.
    GpuResource::SetReleaseHook({});
    // Variants that were never used still have the name 0 and are skipped.
    for (const auto& p : mImpl->meshPrograms)
        if (p.id) glDeleteProgram(p.id);
    glDeleteProgram(mImpl->screenProgram);
    if (mImpl->copyFbo) glDeleteFramebuffers(1, &mImpl->copyFbo);
    if (mImpl->skyProgram) glDeleteProgram(mImpl->skyProgram);
}

void GlGraphicsDevice::SetTarget(RenderTexture* target, int32_t width, int32_t height) {
    // Set before the upload, which binds the framebuffer of the current target when it finishes.
    mImpl->target = target;
    if (target) {
        // The upload creates the framebuffer, so it must come before the handle is bound.
        if (!mImpl->UpToDate(*target)) mImpl->Upload(*target);
        glBindFramebuffer(GL_FRAMEBUFFER, target->gpuHandle[1]);
        mImpl->targetHeight = target->Height();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        mImpl->targetHeight = height;
    }
    (void)width;
}

// Fractions of a pixel are cut off. The scissor box is set along with the viewport but not
// switched on; it is there for Clear(), because glClear pays no heed to the viewport. DrawScreen()
// may move the box, so set the viewport again before the next clear.
void GlGraphicsDevice::SetViewport(Rect px) {
    glViewport(static_cast<GLint>(px.x), static_cast<GLint>(px.y), static_cast<GLsizei>(px.width), static_cast<GLsizei>(px.height));
    glScissor(static_cast<GLint>(px.x), static_cast<GLint>(px.y), static_cast<GLsizei>(px.width), static_cast<GLsizei>(px.height));
}

void GlGraphicsDevice::Clear(bool color, bool depth, Color c) {
    if (!color && !depth) return;
    // Clear only the viewport, so cameras with a part of the screen leave the rest alone.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(c.r, c.g, c.b, c.a);
    // glClear obeys the depth mask, which the sky, transparent meshes and the screen pass leave
    // off. Without this the old depths would survive the clear.
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0u) | (depth ? GL_DEPTH_BUFFER_BIT : 0u));
    glDisable(GL_SCISSOR_TEST);
}

void GlGraphicsDevice::DrawSky(const SkyLook& look, const DrawContext& ctx) {
    auto& d = *mImpl;
    // Built when a sky is first drawn, so scenes without one do not pay for the program.
    if (!d.skyProgram) {
        d.skyProgram = Link(kSkyVertex, kSkyFragment, "#version 330 core\n");
        d.skyViewProj = glGetUniformLocation(d.skyProgram, "uViewProj");
        d.skyCamPos = glGetUniformLocation(d.skyProgram, "uCamPos");
    }
    const Mesh& dome = d.skyDome.For(look, ctx.lightDirection, ctx.lightColor);
    if (!d.UpToDate(dome)) d.Upload(dome);
    d.UseProgram(d.skyProgram);
    Matrix4x4 viewProj = ctx.projection * ctx.view;
    glUniformMatrix4fv(d.skyViewProj, 1, GL_FALSE, viewProj.Data());
    glUniform3f(d.skyCamPos, ctx.cameraPosition.x, ctx.cameraPosition.y, ctx.cameraPosition.z);
    // Drawn after the solid things at the far plane: the depth test leaves it only the pixels they did not cover.
    glEnable(GL_DEPTH_TEST);
    // The vertex shader puts w in place of z, so the depth after division is exactly 1, the same
    // as a cleared depth buffer. A strict less-than test would reject the whole sky.
    glDepthFunc(GL_LEQUAL);
    // The sky writes no depth, so things drawn later are tested against the solid ones only.
    glDepthMask(GL_FALSE);
    // The dome is seen from the inside, so its faces are drawn whichever way they wind.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(dome.gpuHandle[0]);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(dome.triangles.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++drawCalls;
    triangles += dome.TriangleCount();
    d.HandOver(dome.TriangleCount());
}

// Draws all the given copies of a mesh with one material, either whole or only the given index
// ranges. It first brings the mesh, program and draw context up to date, then sets the material's
// state, and last fills the instance buffer and issues the calls. Each range is drawn for every
// copy, so ranges culled for one copy's place fit a single instance.
void GlGraphicsDevice::DrawMeshes(const Mesh& mesh, const Material& material, std::span<const MeshInstance> instances,
                                  std::span<const IndexRange> ranges, const DrawContext& ctx) {
    if (mesh.triangles.empty() || instances.empty()) return;
    auto& d = *mImpl;
    if (!d.UpToDate(mesh)) d.Upload(mesh);
    Shader::Kind kind = material.ShaderKind();
    bool transparent = Shader::IsTransparent(kind);
    const Texture* texture = material.mainTexture.get();
    Impl::MeshProgram& program = d.MeshProgramFor(LightingOf(kind), texture != nullptr);
    d.UseProgram(program.id);
    d.ApplyContext(program, ctx);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Transparent faces are tested against the solid ones but write no depth, so they do not hide
    // each other; they also show both sides.
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    if (transparent) glDisable(GL_CULL_FACE); else glEnable(GL_CULL_FACE);
    // Blending a fully opaque colour over the frame gives that colour: such draws skip reading the frame.
    bool opaque = !transparent && (!texture || texture->Opaque()) && mesh.Layout().opaqueColors;
    // Blending is set for the whole call, so one copy with an alpha below 1 makes all of them
    // blend. The loop stops at the first such copy.
    for (size_t i = 0; opaque && i < instances.size(); ++i) opaque = instances[i].color.a >= 1.0f;
    if (opaque) glDisable(GL_BLEND); else glEnable(GL_BLEND);
    // A texture holding only some rows of its coordinates' square (3D text on the glyph atlas) is sampled
    // in those rows.
    const float rows = texture ? texture->UvRowScale() : 1.0f;
    // With half the rows present the factor is 0.5, so coordinates from 0 to 1 land on 0 to 0.5.
    // The offset is scaled along with the size, or it would slide the picture to other rows.
    glUniform2f(program.texOffset, material.mainTextureOffset.x, material.mainTextureOffset.y * rows);
    glUniform2f(program.texScale, material.mainTextureScale.x, material.mainTextureScale.y * rows);
    // Only the reflective variants have this uniform; the others spare themselves the look-up by
    // name.
    if (program.reflect >= 0) {
        static const std::string kReflect = "_ReflectColor";
        Color r = material.GetColor(kReflect);
        glUniform4f(program.reflect, r.r, r.g, r.b, r.a);
    }
    glActiveTexture(GL_TEXTURE0);
    if (texture) d.Bind(texture);

    d.instances.resize(instances.size());
    for (size_t i = 0; i < instances.size(); ++i) d.instances[i] = ToInstanceVertex(instances[i]);
    glBindBuffer(GL_ARRAY_BUFFER, d.instanceVbo);
    // Fresh storage on each draw lets the driver keep the previous contents for draws still in
    // progress instead of waiting for them. The buffer's name stays the same, so the meshes'
    // vertex arrays remain valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.instances.size() * sizeof(InstanceVertex)), d.instances.data(), GL_STREAM_DRAW);
    glBindVertexArray(mesh.gpuHandle[0]);
    const auto count = static_cast<GLsizei>(instances.size());
    size_t indices = 0;
    if (ranges.empty()) {
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.triangles.size()), GL_UNSIGNED_INT, nullptr, count);
        indices = mesh.triangles.size();
        ++drawCalls;
    } else {
        // Neighbouring runs join, and the runs of one copy go in one call.
        d.runStarts.clear();
        d.runCounts.clear();
        // Joins a run with the next while that one begins where it ends: (0, 30), (30, 60), (150,
        // 30) become (0, 90), (150, 30). Only neighbours in the given order are joined, so the
        // nearest-first order is kept.
        for (size_t i = 0; i < ranges.size(); ++i) {
            uint32_t first = ranges[i].first, n = ranges[i].count;
            while (i + 1 < ranges.size() && ranges[i + 1].first == first + n) n += ranges[++i].count;
            // GL wants the start as a byte offset into the index buffer: index 150 is at byte 600.
            d.runStarts.push_back(reinterpret_cast<const void*>(static_cast<size_t>(first) * sizeof(uint32_t)));
            d.runCounts.push_back(static_cast<GLsizei>(n));
            indices += n;
        }
        // glMultiDrawElements has no instance count and draws a single copy, reading the first
        // entry of the instance buffer. With more copies each run needs an instanced call of its
        // own.
        if (count == 1) {
            glMultiDrawElements(GL_TRIANGLES, d.runCounts.data(), GL_UNSIGNED_INT, d.runStarts.data(), static_cast<GLsizei>(d.runCounts.size()));
            ++drawCalls;
        } else {
            for (size_t i = 0; i < d.runCounts.size(); ++i) {
                glDrawElementsInstanced(GL_TRIANGLES, d.runCounts[i], GL_UNSIGNED_INT, d.runStarts[i], count);
                ++drawCalls;
            }
        }
    }
    glBindVertexArray(0);
    // Counts what was handed to GL, each copy included: 3 copies of 300 indices are 300 triangles.
    triangles += instances.size() * (indices / 3);
    d.HandOver(instances.size() * (indices / 3));
}

// Draws all batches from one shared vertex and index buffer, filled once per call. There is no
// depth test, so a later batch covers an earlier one and the order given is the order seen.
void GlGraphicsDevice::DrawScreen(const std::vector<ScreenVertex>& vertices, const std::vector<uint32_t>& indices,
                                  const std::vector<ScreenBatch>& batches, const Matrix4x4& projection) {
    if (batches.empty() || indices.empty()) return;
    auto& d = *mImpl;
    d.HandOverBeforeScreen();
    d.UseProgram(d.screenProgram);
    // Blending, depth and culling are set for the pass here, whatever the mesh draws left;
    // clipping and opaque batches then change their state one by one.
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUniformMatrix4fv(d.su.proj, 1, GL_FALSE, projection.Data());
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(d.su.tex, 0);
    glBindVertexArray(d.screenVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.screenVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ScreenVertex)), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.screenEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), GL_STREAM_DRAW);
    for (const ScreenBatch& b : batches) {
        if (b.indexCount == 0) continue;
        if (b.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // GL refuses a negative size with an error and would keep the previous clip, so it is
            // raised to zero, which clips everything away.
            glScissor(static_cast<GLint>(b.clip.x), static_cast<GLint>(b.clip.y), static_cast<GLsizei>(std::max(b.clip.width, 0.0f)),
                      static_cast<GLsizei>(std::max(b.clip.height, 0.0f)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        if (b.opaque) glDisable(GL_BLEND); else glEnable(GL_BLEND);
        // The mode, scale and texture are set for each batch, so none carries over from the one
        // before.
        glUniform1i(d.su.mode, ModeOf(b.shader));
        glUniform2f(d.su.uvScale, b.uvScale.x, b.uvScale.y);
        d.Bind(b.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(b.firstIndex) * sizeof(uint32_t)));
        ++drawCalls;
        triangles += b.indexCount / 3;
    }
    // Mesh and sky draws do not touch the scissor test, so a clip left on would cut into them.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBindVertexArray(0);
}

// Copies the window's back buffer out with the top row first, so it must be called before the
// buffers are swapped, after which the contents are undefined. It leaves the screen's framebuffer
// bound, so call SetTarget() before drawing into a texture again.
bool GlGraphicsDevice::ReadPixels(int32_t width, int32_t height, std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    rgba.resize(bottomUp.size());
    size_t row = static_cast<size_t>(width) * 4;
    // GL gives the bottom row first, while the result starts at the top: for a height of 3, output
    // row 0 comes from row 2.
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(height - 1 - y) * row], row);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
