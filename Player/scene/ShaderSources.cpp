/*
 * Supplies the GLSL text for the effect kinds: one vertex shader shared by all, and a fragment
 * shader per kind looked up by number. The fragment sources are joined at compile time from macro
 * pieces and raw strings; a MAIN macro opens main() and leaves the closing brace to the string
 * after it. Uniform names are a contract with Shader, which writes them by name, so a rename has
 * to be made on both sides.
 */
#include "scene/ShaderSources.h"

namespace vexa {

namespace {

// Only the projection matrix is applied, so vertices must arrive already transformed by their
// node, as cocos2d-x does for batched sprites.
const char* const kVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main()
{
    gl_Position = CC_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Every kind reads these two varyings; most read the drawn texture through u_texture, which is
// never set and so samples unit 0, where the drawn texture is bound.
#define VEXA_FRAGMENT_HEAD "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
#define VEXA_DRAWN_TEXTURE "uniform sampler2D u_texture;\n"
#define VEXA_INTENSITY "uniform float Intensity;\n"
// Opens main() with the texel t of the given sampler at the drawn point.
#define VEXA_MAIN_TEXEL(sampler) "void main()\n{\n    vec4 t = texture2D(" sampler ", v_texCoord);\n"
// The same, where clear pixels draw nothing. Pixels are premultiplied: one with colour but no
// alpha (an additive part drawn over nothing opaque) still adds its colour.
#define VEXA_MAIN_OPAQUE_TEXEL(sampler) VEXA_MAIN_TEXEL(sampler) "    if (max(t.a, max(t.r, max(t.g, t.b))) <= 0.0)\n        discard;\n"

// Two sets of scan lines drift at different speeds and darken a pixel by at most 0.08 + 0.05 =
// 0.13 at full intensity. Alpha is left alone.
const char* const kCRTMonitor = VEXA_FRAGMENT_HEAD VEXA_DRAWN_TEXTURE VEXA_INTENSITY R"(
uniform float Time;
)" VEXA_MAIN_TEXEL("u_texture") R"(
    float y = v_texCoord.y;
    vec3 s = t.rgb - abs(sin(y * 100.0 - Time * 5.0)) * 0.08 - abs(sin(y * 300.0 - Time * 10.0)) * 0.05;
    gl_FragColor = vec4(mix(t.rgb, s, Intensity), t.a) * v_fragmentColor;
}
)";

// Averages a square of samples with weights that fall to 0 at the radius. Radius and count both
// scale with Intensity, so the step stays constant: with 5 and 5, full intensity takes 10 by 10
// samples one pixel apart, and 0.5 takes 5 by 5. At 0.2 or less the count is not above 1 and the
// plain texel is drawn. Cost grows with the square of the radius.
const char* const kBlur = VEXA_FRAGMENT_HEAD VEXA_DRAWN_TEXTURE VEXA_INTENSITY R"(
uniform float blurRadius;
uniform float sampleNum;
uniform vec2 resolution;
void main()
{
    float r = blurRadius * Intensity;
    float n = sampleNum * Intensity;
    vec4 result = texture2D(u_texture, v_texCoord);
    if (r > 0.0 && n > 1.0) {
        float step = r / n;
        vec4 sum = vec4(0.0);
        float total = 0.0;
        for (float dx = -r; dx < r; dx += step) {
            for (float dy = -r; dy < r; dy += step) {
                float w = (r - abs(dx)) * (r - abs(dy));
                sum += texture2D(u_texture, v_texCoord + vec2(dx / resolution.x, dy / resolution.y)) * w;
                total += w;
            }
        }
        if (total > 0.0)
            result = sum / total;
    }
    gl_FragColor = result * v_fragmentColor;
}
)";

// The noise is a hash of the position scaled by sin(Time), so it changes as Time advances. Alpha
// rises towards 1 with the intensity: 0.5 becomes 0.75 at half. Clear pixels are discarded first,
// which keeps the noise inside the image's shape.
const char* const kNoisy = VEXA_FRAGMENT_HEAD VEXA_DRAWN_TEXTURE VEXA_INTENSITY R"(
uniform float Time;
)" VEXA_MAIN_OPAQUE_TEXEL("u_texture") R"(
    vec2 p = v_texCoord * sin(Time);
    float n = fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
    gl_FragColor = vec4(mix(t.rgb, vec3(n), Intensity), t.a * (1.0 - Intensity) + Intensity) * v_fragmentColor;
}
)";

// Snaps each coordinate to the nearest multiple of level pixels: at level 10 on a 480 wide
// texture, pixel 57 gives int(5.7 + 0.5) = 6 and reads pixel 60. A level of 1 or less leaves the
// image as it is.
const char* const kMosaic = VEXA_FRAGMENT_HEAD VEXA_DRAWN_TEXTURE VEXA_INTENSITY R"(
uniform float u_mosaicLevel;
uniform vec2 u_texSize;
void main()
{
    float level = u_mosaicLevel * Intensity;
    vec2 at = v_texCoord;
    if (level > 1.0) {
        at.x = float(int((v_texCoord.x / level) * u_texSize.x + 0.5)) * level / u_texSize.x;
        at.y = float(int((v_texCoord.y / level) * u_texSize.y + 0.5)) * level / u_texSize.y;
    }
    gl_FragColor = texture2D(u_texture, at) * v_fragmentColor;
}
)";

// The weights add up to 1, so white stays white. The tint is applied before the brightness is
// taken, so a tinted sprite turns grey as well.
const char* const kColorGray = VEXA_FRAGMENT_HEAD VEXA_DRAWN_TEXTURE VEXA_INTENSITY
    VEXA_MAIN_OPAQUE_TEXEL("u_texture") R"(
    vec4 u = t * v_fragmentColor;
    float y = 0.299 * u.r + 0.587 * u.g + 0.114 * u.b;
    gl_FragColor = vec4(mix(u.rgb, vec3(y), Intensity), u.a);
}
)";

// Brightness as for grey, then green and blue are cut: 0.5 becomes about (0.5, 0.35, 0.2).
const char* const kColorSepia = VEXA_FRAGMENT_HEAD VEXA_DRAWN_TEXTURE VEXA_INTENSITY
    VEXA_MAIN_OPAQUE_TEXEL("u_texture") R"(
    vec4 u = t * v_fragmentColor;
    float y = 0.299 * u.r + 0.587 * u.g + 0.114 * u.b;
    gl_FragColor = vec4(mix(u.rgb, vec3(y, y * 0.691588785, y * 0.401869), Intensity), u.a);
}
)";

// An opaque 0.2 becomes 0.8. The factor u.a keeps the inverted colour from exceeding the pixel's
// alpha, as premultiplied colours require.
const char* const kColorNega = VEXA_FRAGMENT_HEAD VEXA_DRAWN_TEXTURE VEXA_INTENSITY
    VEXA_MAIN_OPAQUE_TEXEL("u_texture") R"(
    vec4 u = t * v_fragmentColor;
    gl_FragColor = vec4(mix(u.rgb, (vec3(1.0) - u.rgb) * u.a, Intensity), u.a) * v_fragmentColor;
}
)";

// Picks the nearest of four greens after the power curve has darkened the midtones (0.25 becomes
// 0.125). The exact comparison with m works because m is one of the four distances; on a tie the
// earlier colour wins.
const char* const kColorGameBoy = VEXA_FRAGMENT_HEAD VEXA_DRAWN_TEXTURE VEXA_INTENSITY
    VEXA_MAIN_OPAQUE_TEXEL("u_texture") R"(
    vec3 g = pow(t.rgb, vec3(1.5));
    vec3 p1 = vec3(0.612, 0.725, 0.086);
    vec3 p2 = vec3(0.549, 0.667, 0.078);
    vec3 p3 = vec3(0.188, 0.392, 0.188);
    vec3 p4 = vec3(0.063, 0.247, 0.063);
    float d1 = distance(g, p1);
    float d2 = distance(g, p2);
    float d3 = distance(g, p3);
    float d4 = distance(g, p4);
    float m = min(min(d1, d2), min(d3, d4));
    vec3 chosen = p4;
    if (d1 == m)
        chosen = p1;
    else if (d2 == m)
        chosen = p2;
    else if (d3 == m)
        chosen = p3;
    gl_FragColor = vec4(mix(t.rgb, chosen, Intensity), t.a) * v_fragmentColor;
}
)";

const char* const kColorDark = VEXA_FRAGMENT_HEAD VEXA_INTENSITY
    VEXA_MAIN_OPAQUE_TEXEL("CC_Texture0") R"(
    gl_FragColor = vec4(mix(t.rgb, vec3(0.0), Intensity), t.a) * v_fragmentColor;
}
)";

// Any mask alpha above 0 keeps the texel at full brightness, with no soft edge. The mask is read
// at the drawn texture's own coordinates, so it has to share that layout.
const char* const kColorDarkMask = VEXA_FRAGMENT_HEAD VEXA_INTENSITY R"(
uniform sampler2D maskTexture;
)" VEXA_MAIN_OPAQUE_TEXEL("CC_Texture0") R"(
    vec3 rgb = mix(t.rgb, vec3(0.0), Intensity);
    if (texture2D(maskTexture, v_texCoord).a > 0.0)
        rgb = t.rgb;
    gl_FragColor = vec4(rgb, t.a) * v_fragmentColor;
}
)";

// Red is read from the left and blue from the right, while green and alpha stay in place. With
// Shift 5 and a Resolution 640 wide, full intensity moves them by 5/640 of the texture.
const char* const kColorChromaticAberration = VEXA_FRAGMENT_HEAD VEXA_DRAWN_TEXTURE VEXA_INTENSITY R"(
uniform vec2 Resolution;
uniform float Shift;
)" VEXA_MAIN_TEXEL("u_texture") R"(
    float o = (1.0 / Resolution.x) * Shift * Intensity;
    float red = texture2D(u_texture, vec2(v_texCoord.x - o, v_texCoord.y)).r;
    float blue = texture2D(u_texture, vec2(v_texCoord.x + o, v_texCoord.y)).b;
    gl_FragColor = vec4(red, t.g, blue, t.a) * v_fragmentColor;
}
)";

const char* const kColorSolidColor = VEXA_FRAGMENT_HEAD VEXA_DRAWN_TEXTURE VEXA_INTENSITY R"(
uniform vec3 SolidColor;
)" VEXA_MAIN_OPAQUE_TEXEL("u_texture") R"(
    gl_FragColor = vec4(mix(t.rgb, SolidColor, Intensity), t.a) * v_fragmentColor;
}
)";

// Each channel covers the share RgbaColor.a * Intensity of its way to the target: from 0.2 towards
// 1 with 0.5 and 0.5, it moves a quarter of 0.8 and gives 0.4.
const char* const kColorRgba = VEXA_FRAGMENT_HEAD VEXA_DRAWN_TEXTURE VEXA_INTENSITY R"(
uniform vec4 RgbaColor;
float toward(float v, float c)
{
    if (v < c)
        return v + (c - v) * RgbaColor.a * Intensity;
    if (v > c)
        return v - (v - c) * RgbaColor.a * Intensity;
    return v;
}
)" VEXA_MAIN_OPAQUE_TEXEL("u_texture") R"(
    vec4 u = t * v_fragmentColor;
    vec3 rgb = vec3(toward(u.r, RgbaColor.r), toward(u.g, RgbaColor.g), toward(u.b, RgbaColor.b));
    gl_FragColor = vec4(rgb, u.a) * v_fragmentColor;
}
)";

// RgbaColor.a is the mix weight between the tinted texel and the colour, and Alpha then fades the
// whole result.
const char* const kParticleAfterimage = VEXA_FRAGMENT_HEAD VEXA_DRAWN_TEXTURE VEXA_INTENSITY R"(
uniform vec4 RgbaColor;
uniform float Alpha;
)" VEXA_MAIN_TEXEL("u_texture") R"(
    if (t.a * Alpha <= 0.0)
        discard;
    vec4 u = t * v_fragmentColor;
    vec4 k = mix(u, RgbaColor, RgbaColor.a);
    k *= u.a;
    gl_FragColor = k * Alpha;
}
)";

// The texel only decides whether a point is drawn; what is drawn is the flat colour.
const char* const kColorShilhouetteimage = VEXA_FRAGMENT_HEAD VEXA_DRAWN_TEXTURE VEXA_INTENSITY R"(
uniform vec4 RgbaColor;
uniform float Alpha;
)" VEXA_MAIN_OPAQUE_TEXEL("u_texture") R"(
    gl_FragColor = RgbaColor;
}
)";

const char* const kTextureRepeat = VEXA_FRAGMENT_HEAD VEXA_DRAWN_TEXTURE R"(
uniform vec2 TexSize;
uniform vec2 Resolution;
float wrap(float v, float m)
{
    if (v < m)
        return v;
    v -= m;
    for (int i = 0; i < 4096; ++i) {
        if (v <= m)
            break;
        v -= m;
    }
    return v;
}
void main()
{
    vec2 unit = Resolution / TexSize;
    vec2 at = vec2(wrap(v_texCoord.x, unit.x), wrap(v_texCoord.y, unit.y));
    gl_FragColor = texture2D(u_texture, at) * v_fragmentColor;
}
)";

// The mask acts as a switch: alpha above 0 lets the pixel through unchanged, and 0 drops it.
const char* const kAlphaMask = VEXA_FRAGMENT_HEAD R"(
uniform sampler2D maskTexture;
)" VEXA_MAIN_TEXEL("CC_Texture0") R"(
    // Premultiplied: a pixel with colour but no alpha (an exclusion or invert part over an
    // opaque one) still adds its colour.
    if (max(t.a, max(t.r, max(t.g, t.b))) <= 0.0 || texture2D(maskTexture, v_texCoord).a <= 0.0)
        discard;
    gl_FragColor = t * v_fragmentColor;
}
)";

const char* const kDefault = VEXA_FRAGMENT_HEAD
    VEXA_MAIN_OPAQUE_TEXEL("CC_Texture0") R"(
    gl_FragColor = t * v_fragmentColor;
}
)";

#undef VEXA_MAIN_OPAQUE_TEXEL
#undef VEXA_MAIN_TEXEL
#undef VEXA_INTENSITY
#undef VEXA_DRAWN_TEXTURE
#undef VEXA_FRAGMENT_HEAD

// Indexed by Shader::ShaderKind, so the order must follow that enum; a new kind needs its entry at
// the matching place.
const char* const kFragments[] = {
    kCRTMonitor, kBlur,          kNoisy,        kMosaic,        kColorGray,     kColorSepia,
    kColorNega,  kColorGameBoy,  kColorDark,    kColorDarkMask, kColorChromaticAberration,
    kColorSolidColor, kColorRgba, kParticleAfterimage, kColorShilhouetteimage, kTextureRepeat,
    kAlphaMask, kDefault,
};

} // namespace

const char* shaderVertexSource()
{
    return kVertex;
}

const char* shaderFragmentSource(int kind)
{
    constexpr int count = static_cast<int>(sizeof kFragments / sizeof kFragments[0]);
    // A kind outside the table gives null, which buildProgram takes as having no program to build.
    return kind >= 0 && kind < count ? kFragments[kind] : nullptr;
}

} // namespace vexa
