#pragma once
// The renderer's GL side, shared by its source files. GL names are plain
// unsigned ints here so that no GL header leaks out of the .cpp files.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/image.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/static_batches.h"
#include "platform/render/ui_atlas.h"

namespace qb {

class Object;

struct MeshGpu {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
    Vec3 center{0};  // bounding sphere, mesh space
    float radius = 0;
    std::vector<float> boneReach;  // per bone, the farthest vertex from its origin
    std::weak_ptr<void> token;
    ~MeshGpu();
};

struct RenderTargetGpu {
    unsigned fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    std::weak_ptr<void> token;
    ~RenderTargetGpu();
};

struct WorldProgram {
    unsigned id = 0;
    int model = -1, normalMatrix = -1, viewProj = -1, shadowMatrix = -1, color = -1, emissive = -1;
    int lightDir = -1, lightColor = -1, ambientSky = -1, ambientGround = -1, cameraPos = -1;
    int shadowStrength = -1, texture = -1, shadowMap = -1;
    int bones = -1, boneNormals = -1, twoSided = -1;
};

struct FlatProgram {
    unsigned id = 0;
    int viewProj = -1, texture = -1;
};

struct SkyProgram {
    unsigned id = 0;
    int top = -1, bottom = -1;
};

struct DepthProgram {
    unsigned id = 0;
    int model = -1, lightMatrix = -1, bones = -1;
};

// What the line, particle and UI passes send: positions already where they go.
struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    std::uint8_t color[4];  // premultiplied
};

// A colour as the flat passes send it: premultiplied, a byte a channel.
void premultipliedBytes(Color c, std::uint8_t out[4]);

// A run of UI quads with one texture and one clip.
struct UiBatch {
    size_t first = 0, count = 0;
    unsigned texture = 0;
    bool clipped = false;
    int scissor[4] = {0, 0, 0, 0};  // pixels from the bottom left
};

struct ShadowMap {
    unsigned fbo = 0, depth = 0;
    int size = 0;
};

struct DrawItem {
    const Material* material = nullptr;
    bool isStatic = false;  // its shadow is kept in the static map
    const MeshGpu* mesh = nullptr;
    const MeshGpu* shadowMesh = nullptr;  // what it casts shadows with
    Mat4 model{1};
    Vec3 center{0};  // world bounding sphere
    float radius = 0;
    std::uint64_t key = 0;  // sorts by program, then texture
    float distance = 0;     // to the camera, for blended ones
    unsigned layerBit = 1;
    int firstBone = 0, boneCount = 0;  // a skinned one's matrices in Gpu::boneMatrices
};

// Textures of images, remade when an image's version changes.
class TextureCache {
public:
    unsigned get(const ImagePtr& image);
    void sweep();  // forgets textures of images that are gone
    void release();

private:
    struct Entry {
        std::weak_ptr<Image> image;
        unsigned texture = 0;
        unsigned version = 0;
    };
    std::unordered_map<const Image*, Entry> entries_;
};

struct Renderer::Gpu {
    std::weak_ptr<void> token;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<MeshRenderer*> meshes;
    std::vector<LineRenderer*> lines;
    std::vector<ParticleSystem*> particles;

    WorldProgram world[16];        // by WorldVariant bits
    FlatProgram flat, flatColour;  // the second for untextured quads
    SkyProgram sky;
    DepthProgram depth, skinnedDepth;
    unsigned emptyVao = 0;
    unsigned flatVao = 0, flatVbo = 0;
    size_t flatCapacity = 0;  // vertices the buffer holds
    unsigned white = 0;       // 1x1 white texture
    ImagePtr dot;             // the default particle
    TextureCache textures;
    UiAtlas uiAtlas;

    ShadowMap staticShadow, shadow;
    // Texels of `shadow` that moving casters may have drawn over since it was
    // last a copy of `staticShadow`, as rects (x0, y0, x1, y1) apart from each
    // other; all of it when it is not one.
    std::vector<std::array<int, 4>> shadowDirty;
    bool shadowAllDirty = true;
    Mat4 staticLightMatrix{0};
    bool haveShadow = false;
    unsigned shadowTexture = 0;  // the map the cameras sample this frame
    Mat4 lightMatrix{1};

    StaticBatches staticBatches;
    std::vector<DrawItem> opaque, blended, casters;
    std::vector<Mat4> boneMatrices;  // this frame's, of every skinned renderer
    std::vector<glm::mat3> boneNormals;
    std::vector<DrawItem> cameraOpaque, cameraBlended;
    std::vector<FlatVertex> flatVertices;
    std::vector<Camera*> cameraOrder;
    std::vector<UiBatch> uiBatches;
    // Where opaque widgets will cover the window, so that the world leaves it unshaded.
    std::vector<FlatVertex> uiCovers;
    // What the texels a widget quad can sample hold, remembered by image version and rect.
    struct TexelArea {
        const Image* image;
        unsigned version;
        Vec4 uv;
        bool operator<(const TexelArea& o) const {
            return std::tie(image, version, uv.x, uv.y, uv.z, uv.w) <
                   std::tie(o.image, o.version, o.uv.x, o.uv.y, o.uv.z, o.uv.w);
        }
    };
    struct TexelFacts {
        std::weak_ptr<Image> image;
        bool opaque = false;   // every texel
        bool uniform = false;  // every texel the same: the quad can be drawn as a plain colour
        std::uint8_t texel[4] = {0, 0, 0, 0};
    };
    std::map<TexelArea, TexelFacts> texelAreas;
    const TexelFacts& texelFacts(const ImagePtr& image, Vec4 uv);  // renderer_ui.cpp
    long frames = 0;

    // renderer_gl.cpp
    void init();
    void warmPasses();  // has the driver build the passes every frame draws
    void release();
    const WorldProgram& worldProgram(int variant);
    const DepthProgram& depthProgram(bool skinned);  // the skinned one is built when first needed
    const MeshGpu* upload(Mesh& mesh);
    void ensureTarget(RenderTarget& target);
    void ensureShadowMap(ShadowMap& map, int size);
    void streamFlat(const FlatVertex* vertices, size_t count);
};

enum WorldVariant { kLit = 1, kSkinned = 2, kShadowed = 4, kTextured = 8 };

constexpr float kShadowSlopeBias = 2.0f;  // polygon offset against shadow acne
constexpr float kShadowConstantBias = 4.0f;

// The world matrix to draw an object with, physics' draw poses applied.
Mat4 drawMatrixOf(const Object& object);

// The shader sources, renderer_shaders.cpp.
extern const char* const kWorldVertexShader;
extern const char* const kWorldFragmentShader;
extern const char* const kFlatVertexShader;
extern const char* const kFlatFragmentShader;
extern const char* const kSkyVertexShader;
extern const char* const kSkyFragmentShader;
extern const char* const kDepthVertexShader;
extern const char* const kDepthFragmentShader;

}  // namespace qb
