#include "engine/render/GlGraphicsDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Shader modes shared by both programs.
int ModeOf(Shader::Kind kind) { return static_cast<int>(kind); }

const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProj;
uniform vec2 uTexOffset;
uniform vec2 uTexScale;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uNormalMatrix) * aNormal;
    vColor = aColor;
    vUv = aUv * uTexScale + uTexOffset;
    gl_Position = uViewProj * world;
}
)";

const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
uniform int uMode;
uniform vec4 uColor;
uniform vec4 uReflect;
uniform sampler2D uTex;
uniform vec3 uLightDir;
uniform vec4 uLightColor;
uniform vec4 uAmbient;
uniform vec3 uCamPos;
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor * texture(uTex, vUv);
    if (uMode == 1 || uMode == 2) {
        vec3 n = normalize(vNormal);
        float d = max(dot(n, -uLightDir), 0.0);
        vec3 lit = base.rgb * (uAmbient.rgb + uLightColor.rgb * d);
        if (uMode == 2) {
            vec3 v = normalize(uCamPos - vWorld);
            float f = pow(1.0 - max(dot(n, v), 0.0), 2.0);
            lit += uReflect.rgb * uReflect.a * (0.3 + 0.7 * f);
        }
        base = vec4(lit, base.a);
    } else if (uMode == 4) {
        float l = dot(base.rgb, vec3(0.299, 0.587, 0.114));
        base = vec4(l, l, l, base.a);
    }
    fragColor = base;
}
)";

const char* kScreenVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProj * vec4(aPos, 1.0);
}
)";

const char* kScreenFragment = R"(#version 330 core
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

GLuint Compile(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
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

GLuint Link(const char* vs, const char* fs) {
    GLuint p = glCreateProgram();
    GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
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
    glDeleteShader(v);
    glDeleteShader(f);
    return p;
}

// Each device is a context of its own; numbering them tells a resource's handles of a closed one apart.
uint32_t gContextCount = 0;

struct MeshVertex {
    float pos[3];
    float normal[3];
    float color[4];
    float uv[2];
};

}  // namespace

struct GlGraphicsDevice::Impl {
    GLuint meshProgram = 0, screenProgram = 0;
    GLuint screenVao = 0, screenVbo = 0, screenEbo = 0;
    struct {
        GLint model, normal, viewProj, texOffset, texScale, mode, color, reflect, tex, lightDir, lightColor, ambient, camPos;
    } mu{};
    struct {
        GLint proj, mode, tex;
    } su{};
    RenderTexture* target = nullptr;
    int32_t targetHeight = 0;
    std::vector<MeshVertex> staging;
    uint32_t context = ++gContextCount;

    /// Whether the resource's handles hold its current data in this context.
    bool UpToDate(const GpuResource& r) const { return r.gpuContext == context && r.gpuVersion == r.Version(); }

    /// Forget handles made in another context (that context took them with it).
    void Adopt(const GpuResource& r) const {
        if (r.gpuContext == context) return;
        r.gpuHandle[0] = r.gpuHandle[1] = r.gpuHandle[2] = 0;
        r.gpuContext = context;
    }

    void Bind(const Texture* texture) {
        const Texture* t = texture ? texture : SpriteGenerator::White().get();
        if (!UpToDate(*t)) Upload(*t);
        glBindTexture(GL_TEXTURE_2D, t->gpuHandle[0]);
    }

    void Upload(const Texture& t) {
        Adopt(t);
        if (!t.gpuHandle[0]) glGenTextures(1, &t.gpuHandle[0]);
        glBindTexture(GL_TEXTURE_2D, t.gpuHandle[0]);
        GLint filter = t.filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
        GLint wrap = t.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const void* data = t.IsRenderTarget() ? nullptr : t.Pixels().data();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.Width(), t.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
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
            glBindFramebuffer(GL_FRAMEBUFFER, target ? target->gpuHandle[1] : 0);
        }
        t.gpuVersion = t.Version();
    }

    void Upload(const Mesh& m) {
        Adopt(m);
        if (!m.gpuHandle[0]) {
            glGenVertexArrays(1, &m.gpuHandle[0]);
            glGenBuffers(1, &m.gpuHandle[1]);
            glGenBuffers(1, &m.gpuHandle[2]);
        }
        staging.resize(m.vertices.size());
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            MeshVertex& v = staging[i];
            Vector3 p = m.vertices[i];
            Vector3 n = i < m.normals.size() ? m.normals[i] : Vector3::Up();
            Color c = i < m.colors.size() ? m.colors[i] : Color::White();
            Vector2 uv = i < m.uv.size() ? m.uv[i] : Vector2::Zero();
            v = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}};
        }
        glBindVertexArray(m.gpuHandle[0]);
        glBindBuffer(GL_ARRAY_BUFFER, m.gpuHandle[1]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging.size() * sizeof(MeshVertex)), staging.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.gpuHandle[2]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.triangles.size() * sizeof(uint32_t)), m.triangles.data(), GL_STATIC_DRAW);
        auto attrib = [](GLuint index, GLint size, size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<const void*>(offset));
        };
        attrib(0, 3, offsetof(MeshVertex, pos));
        attrib(1, 3, offsetof(MeshVertex, normal));
        attrib(2, 4, offsetof(MeshVertex, color));
        attrib(3, 2, offsetof(MeshVertex, uv));
        m.gpuVersion = m.Version();
    }
};

GlGraphicsDevice::GlGraphicsDevice() : mImpl(std::make_unique<Impl>()) {
    auto& d = *mImpl;
    d.meshProgram = Link(kMeshVertex, kMeshFragment);
    d.screenProgram = Link(kScreenVertex, kScreenFragment);
    auto mloc = [&](const char* n) { return glGetUniformLocation(d.meshProgram, n); };
    d.mu = {mloc("uModel"), mloc("uNormalMatrix"), mloc("uViewProj"), mloc("uTexOffset"), mloc("uTexScale"), mloc("uMode"),
            mloc("uColor"), mloc("uReflect"), mloc("uTex"), mloc("uLightDir"), mloc("uLightColor"), mloc("uAmbient"), mloc("uCamPos")};
    auto sloc = [&](const char* n) { return glGetUniformLocation(d.screenProgram, n); };
    d.su = {sloc("uProj"), sloc("uMode"), sloc("uTex")};

    glGenVertexArrays(1, &d.screenVao);
    glGenBuffers(1, &d.screenVbo);
    glGenBuffers(1, &d.screenEbo);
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
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    GpuResource::SetReleaseHook([context = d.context](const GpuResource& r) {
        if (r.gpuContext != context) return;
        const uint32_t(&h)[3] = r.gpuHandle;
        if (r.GpuKind() == GpuResource::Kind::Mesh) {
            glDeleteVertexArrays(1, &h[0]);
            glDeleteBuffers(2, &h[1]);
        } else {
            glDeleteTextures(1, &h[0]);
            if (h[1]) glDeleteFramebuffers(1, &h[1]);
            if (h[2]) glDeleteRenderbuffers(1, &h[2]);
        }
    });
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::Info(std::string("render: OpenGL ") + (version ? version : "?") + " on " + (renderer ? renderer : "?"));
}

GlGraphicsDevice::~GlGraphicsDevice() {
    // Resources that outlive the context keep stale ids; the context takes them with it.
    GpuResource::SetReleaseHook({});
    glDeleteProgram(mImpl->meshProgram);
    glDeleteProgram(mImpl->screenProgram);
}

void GlGraphicsDevice::SetTarget(RenderTexture* target, int32_t width, int32_t height) {
    mImpl->target = target;
    if (target) {
        if (!mImpl->UpToDate(*target)) mImpl->Upload(*target);
        glBindFramebuffer(GL_FRAMEBUFFER, target->gpuHandle[1]);
        mImpl->targetHeight = target->Height();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        mImpl->targetHeight = height;
    }
    (void)width;
}

void GlGraphicsDevice::SetViewport(Rect px) {
    glViewport(static_cast<GLint>(px.x), static_cast<GLint>(px.y), static_cast<GLsizei>(px.width), static_cast<GLsizei>(px.height));
    glScissor(static_cast<GLint>(px.x), static_cast<GLint>(px.y), static_cast<GLsizei>(px.width), static_cast<GLsizei>(px.height));
}

void GlGraphicsDevice::Clear(bool color, bool depth, Color c) {
    if (!color && !depth) return;
    // Clear only the viewport, so cameras with a part of the screen leave the rest alone.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(c.r, c.g, c.b, c.a);
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0u) | (depth ? GL_DEPTH_BUFFER_BIT : 0u));
    glDisable(GL_SCISSOR_TEST);
}

void GlGraphicsDevice::DrawMesh(const Mesh& mesh, const Material& material, const Matrix4x4& model, const DrawContext& ctx) {
    if (mesh.triangles.empty()) return;
    auto& d = *mImpl;
    if (!d.UpToDate(mesh)) d.Upload(mesh);
    Shader::Kind kind = material.ShaderKind();
    bool transparent = Shader::IsTransparent(kind);
    glUseProgram(d.meshProgram);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(transparent ? GL_FALSE : GL_TRUE);
    if (transparent) glDisable(GL_CULL_FACE); else glEnable(GL_CULL_FACE);
    Matrix4x4 viewProj = ctx.projection * ctx.view;
    Matrix4x4 normal = model.Inverse();
    glUniformMatrix4fv(d.mu.model, 1, GL_FALSE, model.Data());
    glUniformMatrix4fv(d.mu.normal, 1, GL_TRUE, normal.Data());
    glUniformMatrix4fv(d.mu.viewProj, 1, GL_FALSE, viewProj.Data());
    glUniform2f(d.mu.texOffset, material.mainTextureOffset.x, material.mainTextureOffset.y);
    glUniform2f(d.mu.texScale, material.mainTextureScale.x, material.mainTextureScale.y);
    glUniform1i(d.mu.mode, ModeOf(kind));
    Color c = material.color;
    glUniform4f(d.mu.color, c.r, c.g, c.b, c.a);
    Color r = material.GetColor("_ReflectColor");
    glUniform4f(d.mu.reflect, r.r, r.g, r.b, r.a);
    glUniform3f(d.mu.lightDir, ctx.lightDirection.x, ctx.lightDirection.y, ctx.lightDirection.z);
    glUniform4f(d.mu.lightColor, ctx.lightColor.r, ctx.lightColor.g, ctx.lightColor.b, 1.0f);
    glUniform4f(d.mu.ambient, ctx.ambient.r, ctx.ambient.g, ctx.ambient.b, 1.0f);
    glUniform3f(d.mu.camPos, ctx.cameraPosition.x, ctx.cameraPosition.y, ctx.cameraPosition.z);
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(d.mu.tex, 0);
    d.Bind(material.mainTexture.get());
    glBindVertexArray(mesh.gpuHandle[0]);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.triangles.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    ++drawCalls;
    triangles += mesh.TriangleCount();
}

void GlGraphicsDevice::DrawScreen(const std::vector<ScreenVertex>& vertices, const std::vector<uint32_t>& indices,
                                  const std::vector<ScreenBatch>& batches, const Matrix4x4& projection) {
    if (batches.empty() || indices.empty()) return;
    auto& d = *mImpl;
    glUseProgram(d.screenProgram);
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
            glScissor(static_cast<GLint>(b.clip.x), static_cast<GLint>(b.clip.y), static_cast<GLsizei>(std::max(b.clip.width, 0.0f)),
                      static_cast<GLsizei>(std::max(b.clip.height, 0.0f)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glUniform1i(d.su.mode, ModeOf(b.shader));
        d.Bind(b.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(b.firstIndex) * sizeof(uint32_t)));
        ++drawCalls;
        triangles += b.indexCount / 3;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

bool GlGraphicsDevice::ReadPixels(int32_t width, int32_t height, std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    rgba.resize(bottomUp.size());
    size_t row = static_cast<size_t>(width) * 4;
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * row], &bottomUp[static_cast<size_t>(height - 1 - y) * row], row);
    return glGetError() == GL_NO_ERROR;
}

}  // namespace engine
