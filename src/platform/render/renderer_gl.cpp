// GL objects of the renderer: programs, mesh buffers, textures, targets.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/driver_allocations.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer_gpu.h"

namespace qb {
namespace {

constexpr int kDotSize = 32;  // pixels of the default particle

// The next mip level of premultiplied RGBA pixels: a 2x2 box, an odd last row
// or column folded in by clamping. Done here rather than by the driver, whose
// mipmap pass costs a software rasteriser far more than these few loops.
std::vector<std::uint8_t> halved(const std::uint8_t* src, int w, int h, int& outW, int& outH) {
    outW = std::max(1, w / 2);
    outH = std::max(1, h / 2);
    std::vector<std::uint8_t> dst(static_cast<size_t>(outW) * outH * 4);
    for (int y = 0; y < outH; ++y) {
        const std::uint8_t* r0 = src + static_cast<size_t>(std::min(2 * y, h - 1)) * w * 4;
        const std::uint8_t* r1 = src + static_cast<size_t>(std::min(2 * y + 1, h - 1)) * w * 4;
        std::uint8_t* out = dst.data() + static_cast<size_t>(y) * outW * 4;
        for (int x = 0; x < outW; ++x) {
            int x0 = std::min(2 * x, w - 1) * 4, x1 = std::min(2 * x + 1, w - 1) * 4;
            for (int c = 0; c < 4; ++c)
                out[x * 4 + c] =
                    static_cast<std::uint8_t>((r0[x0 + c] + r0[x1 + c] + r1[x0 + c] + r1[x1 + c] + 2) / 4);
        }
    }
    return dst;
}

void uploadMipChain(const Image& image) {
    int w = image.width, h = image.height, level = 0;
    const std::uint8_t* pixels = image.pixels.data();
    std::vector<std::uint8_t> current;
    for (;;) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        if (w == 1 && h == 1) break;
        int nw = 0, nh = 0;
        current = halved(pixels, w, h, nw, nh);
        pixels = current.data();
        w = nw;
        h = nh;
        ++level;
    }
}

GLuint compile(GLenum kind, const std::string& source) {
    GLuint s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char message[2048] = {};
        glGetShaderInfoLog(s, sizeof message, nullptr, message);
        glDeleteShader(s);
        throw std::runtime_error(std::string("shader does not compile: ") + message);
    }
    return s;
}

GLuint link(const char* vertex, const char* fragment, const std::string& defines = {}) {
    std::string head = "#version 300 es\n" + defines;
    GLuint vs = compile(GL_VERTEX_SHADER, head + vertex);
    GLuint fs = compile(GL_FRAGMENT_SHADER, head + fragment);
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char message[2048] = {};
        glGetProgramInfoLog(p, sizeof message, nullptr, message);
        glDeleteProgram(p);
        throw std::runtime_error(std::string("shaders do not link: ") + message);
    }
    return p;
}

bool contextAlive(const std::weak_ptr<void>& token) { return !token.expired(); }

// A soft round dot, white, premultiplied.
ImagePtr makeDot() {
    auto img = std::make_shared<Image>(kDotSize, kDotSize);
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            float dx = (x + 0.5f) / kDotSize * 2 - 1, dy = (y + 0.5f) / kDotSize * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = clamp01((1 - d) * 3);
            auto v = static_cast<std::uint8_t>(std::lround(a * 255));
            std::uint8_t* p = img->row(y) + static_cast<std::ptrdiff_t>(x) * 4;
            p[0] = p[1] = p[2] = p[3] = v;
        }
    return img;
}

// One vertex attribute of the bound buffer; GL takes its byte offset as a pointer.
void attribute(GLuint index, GLint count, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void setVertexLayout() {
    attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    attribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    attribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    // The bone and the texture switch, read as the whole numbers they are.
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(
        4, 2, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex),
        reinterpret_cast<const void*>(offsetof(Vertex, bone)));  // NOLINT(performance-no-int-to-ptr)
}

std::string boneDefines() {
    return "#define SKINNED\n#define MAX_BONES " + std::to_string(MeshRenderer::kMaxBones) + "\n";
}

}  // namespace

MeshGpu::~MeshGpu() {
    if (!contextAlive(token)) return;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
}

RenderTargetGpu::~RenderTargetGpu() {
    if (!contextAlive(token)) return;
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &color);
    glDeleteRenderbuffers(1, &depth);
}

void Renderer::Gpu::init() {
    flat.id = link(kFlatVertexShader, kFlatFragmentShader);
    flat.viewProj = glGetUniformLocation(flat.id, "uViewProj");
    flat.texture = glGetUniformLocation(flat.id, "uTexture");
    flatColour.id = link(kFlatVertexShader, kFlatFragmentShader, "#define UNTEXTURED\n");
    flatColour.viewProj = glGetUniformLocation(flatColour.id, "uViewProj");
    sky.id = link(kSkyVertexShader, kSkyFragmentShader);
    sky.top = glGetUniformLocation(sky.id, "uTop");
    sky.bottom = glGetUniformLocation(sky.id, "uBottom");
    depth.id = link(kDepthVertexShader, kDepthFragmentShader);
    depth.model = glGetUniformLocation(depth.id, "uModel");
    depth.lightMatrix = glGetUniformLocation(depth.id, "uLightMatrix");

    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &flatVao);
    glGenBuffers(1, &flatVbo);
    glBindVertexArray(flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, flatVbo);
    attribute(0, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
    attribute(2, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
    glBindVertexArray(0);

    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    const std::uint8_t px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    dot = makeDot();
    warmPasses();
}

// The first draw with a program in a new state has the driver build code for
// the pair: milliseconds each in a software rasteriser. What nearly every scene
// draws is drawn once here, under an empty scissor and in the state its pass
// sets, so that it is ready before the first frame. A state that differs from
// its pass only costs the start its few milliseconds.
void Renderer::Gpu::warmPasses() {
    DriverAllocations driver;  // the code it builds is the driver's to keep
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    const FlatVertex nowhere[3] = {};
    streamFlat(nowhere, 3);

    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glUseProgram(flatColour.id);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // Widgets are drawn with the textures of smooth pictures.
    GLuint picture = 0;
    glGenTextures(1, &picture);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    const std::uint8_t px[4] = {0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(flat.id);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ZERO);

    glUseProgram(sky.id);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    // The lit and shadowed world of every scene and the block figures in their
    // kits (drawItems), then the casters of both (renderShadows): from mesh
    // buffers, with a depth map of their own.
    ShadowMap map;
    ensureShadowMap(map, 1);
    glBindTexture(GL_TEXTURE_2D, picture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, map.depth);
    glActiveTexture(GL_TEXTURE0);
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const Vertex corners[3] = {};
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    setVertexLayout();
    glDepthMask(GL_TRUE);
    for (int variant : {kLit | kShadowed, kLit | kSkinned | kShadowed | kTextured}) {
        glUseProgram(worldProgram(variant).id);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);

    glBindFramebuffer(GL_FRAMEBUFFER, map.fbo);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kShadowSlopeBias, kShadowConstantBias);
    for (bool skinned : {false, true}) {
        glUseProgram(depthProgram(skinned).id);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0, 0);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &map.fbo);
    glDeleteTextures(1, &map.depth);
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);

    glBindVertexArray(0);
    glUseProgram(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDeleteTextures(1, &picture);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_DEPTH_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::Gpu::release() {
    if (!contextAlive(token)) return;
    for (WorldProgram& w : world)
        if (w.id) glDeleteProgram(w.id);
    glDeleteProgram(flat.id);
    glDeleteProgram(flatColour.id);
    glDeleteProgram(sky.id);
    glDeleteProgram(depth.id);
    if (skinnedDepth.id) glDeleteProgram(skinnedDepth.id);
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteVertexArrays(1, &flatVao);
    glDeleteBuffers(1, &flatVbo);
    glDeleteTextures(1, &white);
    for (ShadowMap* m : {&staticShadow, &shadow}) {
        glDeleteFramebuffers(1, &m->fbo);
        glDeleteTextures(1, &m->depth);
    }
    textures.release();
    uiAtlas.release();
}

const DepthProgram& Renderer::Gpu::depthProgram(bool skinned) {
    if (!skinned) return depth;
    if (!skinnedDepth.id) {
        skinnedDepth.id = link(kDepthVertexShader, kDepthFragmentShader, boneDefines());
        skinnedDepth.lightMatrix = glGetUniformLocation(skinnedDepth.id, "uLightMatrix");
        skinnedDepth.bones = glGetUniformLocation(skinnedDepth.id, "uBones");
    }
    return skinnedDepth;
}

const WorldProgram& Renderer::Gpu::worldProgram(int variant) {
    WorldProgram& w = world[variant];
    if (w.id) return w;
    std::string defines;
    if (variant & kLit) defines += "#define LIT\n";
    // A texture fetch is a good part of a software rasteriser's pixel: only
    // the materials that have one pay for it.
    if (variant & kTextured) defines += "#define TEXTURED\n";
    if (variant & kShadowed) defines += "#define SHADOWED\n";
    if (variant & kSkinned) defines += boneDefines();
    w.id = link(kWorldVertexShader, kWorldFragmentShader, defines);
    auto at = [&](const char* name) { return glGetUniformLocation(w.id, name); };
    w.model = at("uModel");
    w.normalMatrix = at("uNormalMatrix");
    w.viewProj = at("uViewProj");
    w.shadowMatrix = at("uShadowMatrix");
    w.color = at("uColor");
    w.emissive = at("uEmissive");
    w.lightDir = at("uLightDir");
    w.lightColor = at("uLightColor");
    w.ambientSky = at("uAmbientSky");
    w.ambientGround = at("uAmbientGround");
    w.cameraPos = at("uCameraPos");
    w.shadowStrength = at("uShadowStrength");
    w.texture = at("uTexture");
    w.shadowMap = at("uShadowMap");
    w.bones = at("uBones");
    w.boneNormals = at("uBoneNormals");
    w.twoSided = at("uTwoSided");
    glUseProgram(w.id);
    glUniform1i(w.texture, 0);
    glUniform1i(w.shadowMap, 1);
    return w;
}

const MeshGpu* Renderer::Gpu::upload(Mesh& mesh) {
    if (mesh.gpu && mesh.gpuVersion == mesh.version && !mesh.gpu->token.expired()) return mesh.gpu.get();
    if (!mesh.gpu || mesh.gpu->token.expired()) {
        mesh.gpu = std::make_shared<MeshGpu>();
        MeshGpu& g = *mesh.gpu;
        g.token = token;
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        setVertexLayout();
    }
    MeshGpu& g = *mesh.gpu;
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.indexCount = static_cast<int>(mesh.indices.size());
    Vec3 lo = mesh.boundsMin(), hi = mesh.boundsMax();
    g.center = (lo + hi) * 0.5f;
    g.radius = glm::length(hi - lo) * 0.5f;
    g.boneReach.clear();
    for (const Vertex& v : mesh.vertices) {
        if (v.bone >= g.boneReach.size()) g.boneReach.resize(v.bone + 1, 0.0f);
        g.boneReach[v.bone] = std::max(g.boneReach[v.bone], glm::length(v.position));
    }
    mesh.gpuVersion = mesh.version;
    return &g;
}

void Renderer::Gpu::ensureTarget(RenderTarget& target) {
    if (target.gpu && !target.gpu->token.expired() && target.gpu->width == target.width &&
        target.gpu->height == target.height)
        return;
    target.gpu = std::make_shared<RenderTargetGpu>();
    RenderTargetGpu& g = *target.gpu;
    g.token = token;
    g.width = target.width;
    g.height = target.height;
    glGenTextures(1, &g.color);
    glBindTexture(GL_TEXTURE_2D, g.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g.width, g.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &g.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, g.width, g.height);
    glGenFramebuffers(1, &g.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::error("render target {}x{} is not complete", g.width, g.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Gpu::ensureShadowMap(ShadowMap& map, int size) {
    if (map.fbo && map.size == size) return;
    if (!map.fbo) {
        glGenFramebuffers(1, &map.fbo);
        glGenTextures(1, &map.depth);
    }
    map.size = size;
    glBindTexture(GL_TEXTURE_2D, map.depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, map.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.depth, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::error("shadow map {} is not complete", size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Gpu::streamFlat(const FlatVertex* vertices, size_t count) {
    glBindVertexArray(flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, flatVbo);
    if (count > flatCapacity) {
        flatCapacity = std::max(count, flatCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(flatCapacity * sizeof(FlatVertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(FlatVertex)), vertices);
}

// --- textures ---

unsigned TextureCache::get(const ImagePtr& image) {
    Entry& e = entries_[image.get()];
    bool same = e.texture && e.image.lock() == image;
    if (same && e.version == image->version) return e.texture;
    if (!e.texture) glGenTextures(1, &e.texture);
    e.image = image;
    e.version = image->version;
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (image->smooth) {
        uploadMipChain(*image);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image->pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return e.texture;
}

void TextureCache::sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.image.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::release() {
    for (auto& [image, e] : entries_) glDeleteTextures(1, &e.texture);
    entries_.clear();
}

}  // namespace qb
