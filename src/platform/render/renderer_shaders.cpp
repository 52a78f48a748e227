// GLSL ES 3.00 sources. Colours are handled in an approximate linear space
// (squared going in, square root coming out), which is cheap on a software
// rasteriser and close enough to sRGB for flat toy colours.
#include "platform/render/renderer_gpu.h"

namespace qb {

const char* const kWorldVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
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
    vNormal = uBoneNormals[bone] * aNormal;
    vTextured = aSkin.y;
#else
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
#endif
    vWorld = world.xyz;
    vUv = aUv;
    vColor = aColor;
#ifdef SHADOWED
    // A nudge along the normal keeps lit faces from shadowing themselves.
    vec4 shadow = uShadowMatrix * vec4(world.xyz + normalize(vNormal) * 0.04, 1.0);
    vShadow = shadow.xyz / shadow.w * 0.5 + 0.5;  // the sun's view is orthographic: linear across a face
#endif
    gl_Position = uViewProj * world;
}
)";

const char* const kWorldFragmentShader = R"(
precision highp float;
precision mediump sampler2DShadow;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
in vec3 vShadow;
#ifdef SKINNED
in float vTextured;
#endif
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uLightDir;      // towards the light
uniform vec3 uLightColor;    // linear, intensity applied
uniform vec3 uAmbientSky;    // linear
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
out vec4 fragColor;

float shadowFactor() {
#ifdef SHADOWED
    vec3 p = vShadow;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Four filtered taps: sixteen depth compares, a soft edge of about two texels.
    vec2 o = uShadowTexel * 0.75;
    float s = texture(uShadowMap, vec3(p.xy + vec2(-o.x, -o.y), p.z));
    s += texture(uShadowMap, vec3(p.xy + vec2(o.x, -o.y), p.z));
    s += texture(uShadowMap, vec3(p.xy + vec2(-o.x, o.y), p.z));
    s += texture(uShadowMap, vec3(p.xy + vec2(o.x, o.y), p.z));
    return s * 0.25;
#else
    return 1.0;
#endif
}

void main() {
    vec4 base = uColor * vColor;  // straight alpha
#ifdef TEXTURED
    vec4 t = texture(uTexture, vUv);  // premultiplied
#ifdef SKINNED
    t = mix(vec4(1.0), t, vTextured);
#endif
    base.rgb *= t.rgb / max(t.a, 1e-4);
    base.a *= t.a;
#endif
#ifdef LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 albedo = base.rgb * base.rgb;
    float ndl = dot(n, uLightDir);
    // Light wraps a little past the terminator: softer, friendlier forms.
    float direct = clamp((ndl + 0.25) / 1.25, 0.0, 1.0);
    float shadow = mix(1.0, shadowFactor(), uShadowStrength);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 view = normalize(uCameraPos - vWorld);
    float edge = 1.0 - clamp(dot(n, view), 0.0, 1.0);
    edge *= edge;
    float rim = edge * edge * 0.18;  // the fourth power, without pow's exp and log
    vec3 light = ambient + uLightColor * (direct * shadow + rim * shadow);
    vec3 color = sqrt(albedo * light + uEmissive);
    fragColor = vec4(color * base.a, base.a);
#else
    fragColor = vec4((base.rgb + sqrt(uEmissive)) * base.a, base.a);
#endif
}
)";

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

const char* const kSkyVertexShader = R"(
out float vHeight;
void main() {
    // One triangle over the whole view.
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vHeight = p.y * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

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

const char* const kDepthFragmentShader = R"(
precision mediump float;
void main() {}
)";

}  // namespace qb
