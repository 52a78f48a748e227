// GLSL ES 3.00 sources. Colours are handled in an approximate linear space
// (squared going in, square root coming out), which is cheap on a software
// rasteriser and close enough to sRGB for flat toy colours.
#include "platform/render/renderer_gpu.h"

namespace qb {

// Needs text put before it that defines MAX_BONES for SKINNED builds, and must be built with the
// same switches as the fragment shader, since vTextured exists only under SKINNED. Lit colours are
// squared, lit, then square-rooted, with emission added before the root. The wrap gives a face
// edge-on to the light (ndl 0) 0.25 / 1.25 = 0.2 of the sun, and none from ndl -0.25 down. The
// two-sided flip comes before the shadow nudge, so the nudge goes towards the side being seen.
// Bone indices are not clamped: they must stay below MAX_BONES.
const char* const kWorldVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform vec3 uLightDir;      // towards the light
uniform vec3 uLightColor;    // linear, intensity applied
uniform vec3 uAmbientSky;    // linear
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform float uTwoSided;     // 1: a face seen from behind is lit as its front
// Lighting is worked out per vertex: the toys' faces are flat or gently
// curved, and a software rasteriser's time goes into each pixel's shader.
out vec4 vLit;     // the colour in full sunlight, for the screen; straight alpha
out vec3 vShaded;  // the colour in shadow
out vec2 vUv;
out vec3 vShadow;  // the shadow map's texture coordinates and depth
#ifdef SKINNED
// Each vertex rides on one bone: a jointed figure in a single draw.
layout(location = 4) in vec2 aSkin;  // bone, 1 where the texture shows
uniform mat4 uBones[MAX_BONES];
uniform mat3 uBoneNormals[MAX_BONES];
out float vTextured;
#endif
void main() {
#ifdef SKINNED
    int bone = int(aSkin.x);
    vec4 world = uBones[bone] * vec4(aPosition, 1.0);
    vec3 n = normalize(uBoneNormals[bone] * aNormal);
    vTextured = aSkin.y;
#else
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
#endif
    vUv = aUv;
    vec4 base = uColor * aColor;
    vec3 view = normalize(uCameraPos - world.xyz);
#ifdef LIT
    if (uTwoSided > 0.5 && dot(n, view) < 0.0) n = -n;
    vec3 albedo = base.rgb * base.rgb;
    float ndl = dot(n, uLightDir);
    // Light wraps a little past the terminator: softer, friendlier forms.
    float direct = clamp((ndl + 0.25) / 1.25, 0.0, 1.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    float edge = 1.0 - clamp(dot(n, view), 0.0, 1.0);
    edge *= edge;
    float rim = edge * edge * 0.18;  // the fourth power, without pow's exp and log
    vShaded = sqrt(albedo * ambient + uEmissive);
    vLit = vec4(sqrt(albedo * (ambient + uLightColor * (direct + rim)) + uEmissive), base.a);
#else
    vShaded = base.rgb + sqrt(uEmissive);
    vLit = vec4(vShaded, base.a);
#endif
#ifdef SHADOWED
    // A nudge along the normal keeps lit faces from shadowing themselves.
    vec4 shadow = uShadowMatrix * vec4(world.xyz + n * 0.04, 1.0);
    vShadow = shadow.xyz / shadow.w * 0.5 + 0.5;  // the sun's view is orthographic: linear across a face
#endif
    gl_Position = uViewProj * world;
}
)";

// Blends between the two colours the vertex shader worked out: with uShadowStrength 0.6, a fully
// hidden pixel gets mix(1, 0, 0.6) = 0.4 of the way from vShaded to vLit. Points outside the map
// count as sunlit. The result is premultiplied; t.rgb already carries t.a, so only the vertex
// alpha is multiplied in. Where vTextured is 0 the texel becomes white and the plain colour stays.
// GLSL ES has no default precision for sampler2DShadow, so that line is required.
const char* const kWorldFragmentShader = R"(
precision highp float;
precision mediump sampler2DShadow;
in vec4 vLit;
in vec3 vShaded;
in vec2 vUv;
in vec3 vShadow;
#ifdef SKINNED
in float vTextured;
#endif
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
out vec4 fragColor;

float shadowFactor() {
#ifdef SHADOWED
    vec3 p = vShadow;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // One filtered tap: four depth compares, blended across a texel.
    return texture(uShadowMap, p);
#else
    return 1.0;
#endif
}

void main() {
    // Colours here are the screen's, so a texture multiplies them as it stands.
#ifdef SHADOWED
    vec3 color = mix(vShaded, vLit.rgb, mix(1.0, shadowFactor(), uShadowStrength));
#else
    vec3 color = vLit.rgb;
#endif
    float alpha = vLit.a;
#ifdef TEXTURED
    vec4 t = texture(uTexture, vUv);  // premultiplied
#ifdef SKINNED
    t = mix(vec4(1.0), t, vTextured);
#endif
    fragColor = vec4(color * t.rgb * alpha, alpha * t.a);
#else
    fragColor = vec4(color * alpha, alpha);
#endif
}
)";

// Attribute locations match the world shader's, with 1 left out as there is no normal. Widget
// quads rely on z passing through the matrix: z 0.5 less 1 gives clip -0.5, which is depth 0.25 in
// the default range.
const char* const kFlatVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Multiplying two premultiplied colours gives a premultiplied one, as the widget pass's GL_ONE
// blending expects: half-opaque red (0.5, 0, 0, 0.5) under a half fade of 0.5 in every channel
// gives (0.25, 0, 0, 0.25).
const char* const kFlatFragmentShader = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef UNTEXTURED
    fragColor = vColor;
#else
    fragColor = texture(uTexture, vUv) * vColor;
#endif
}
)";

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), so no attributes are read. With z
// equal to w the sky lies at the far plane, where a GL_LESS test against a depth cleared to 1
// would reject it.
const char* const kSkyVertexShader = R"(
out float vHeight;
void main() {
    // One triangle over the whole view.
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vHeight = p.y * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Smoothstep from bottom to top, flat at both ends: a quarter of the way up, t is 0.0625 * 2.5,
// about 0.16.
const char* const kSkyFragmentShader = R"(
precision mediump float;
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() {
    float t = clamp(vHeight, 0.0, 1.0);
    fragColor = mix(uBottom, uTop, t * t * (3.0 - 2.0 * t));
}
)";

// Bone matrices stand in place of uModel, as in the world shader, so both need the same ones for a
// shadow to stay with its figure.
const char* const kDepthVertexShader = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightMatrix;
#ifdef SKINNED
layout(location = 4) in vec2 aSkin;
uniform mat4 uBones[MAX_BONES];
void main() { gl_Position = uLightMatrix * uBones[int(aSkin.x)] * vec4(aPosition, 1.0); }
#else
void main() { gl_Position = uLightMatrix * uModel * vec4(aPosition, 1.0); }
#endif
)";

// Depth is written without any colour output. Nothing is discarded, so see-through texels cast
// solid shadows.
const char* const kDepthFragmentShader = R"(
precision mediump float;
void main() {}
)";

}  // namespace qb
