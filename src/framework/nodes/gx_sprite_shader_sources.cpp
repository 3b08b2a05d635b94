// The fragment programs of the effect sprites. They read the engine's varyings and its texture sampler; a mask
// effect also reads "u_mask" at the same texture coordinate.
#include "framework/nodes/gx_sprite_shader.h"

namespace marevo {

// Builds each effect's fragment program as one string constant, joined by the preprocessor from
// shared pieces and a body of its own. Every program starts with the same prelude; the mask
// sampler and the HSL conversions are added only where they are used. The sprite classes compile
// these strings and set the uniforms by name, so a uniform renamed here must be renamed there too.
// Apart from the mosaic, each result is multiplied by the vertex colour, which carries the node's
// tint and opacity.
#define GX_PRELUDE                         \
    "precision mediump float;\n"           \
    "varying lowp vec4 v_fragmentColor;\n" \
    "varying mediump vec2 v_texCoord;\n"   \
    "uniform sampler2D u_texture;\n"

// Kept out of the prelude so that programs without a mask declare no such uniform; the sprite then
// finds location -1 and skips binding a mask.
#define GX_MASK "uniform sampler2D u_mask;\n"

// Hue, saturation and lightness, all three from 0 to 1.
#define GX_HSL                                                                             \
    "vec3 rgbToHsl(vec3 c) {\n"                                                            \
    "    float high = max(max(c.r, c.g), c.b);\n"                                          \
    "    float low = min(min(c.r, c.g), c.b);\n"                                           \
    "    float l = (high + low) * 0.5;\n"                                                  \
    "    float d = high - low;\n"                                                          \
    "    if (d <= 0.0) return vec3(0.0, 0.0, l);\n"                                        \
    "    float s = l > 0.5 ? d / (2.0 - high - low) : d / (high + low);\n"                 \
    "    float h;\n"                                                                       \
    "    if (high == c.r) h = (c.g - c.b) / d + (c.g < c.b ? 6.0 : 0.0);\n"                \
    "    else if (high == c.g) h = (c.b - c.r) / d + 2.0;\n"                               \
    "    else h = (c.r - c.g) / d + 4.0;\n"                                                \
    "    return vec3(h / 6.0, s, l);\n"                                                    \
    "}\n"                                                                                  \
    "float hueToChannel(float p, float q, float t) {\n"                                    \
    "    if (t < 0.0) t += 1.0;\n"                                                         \
    "    if (t > 1.0) t -= 1.0;\n"                                                         \
    "    if (t < 1.0 / 6.0) return p + (q - p) * 6.0 * t;\n"                               \
    "    if (t < 0.5) return q;\n"                                                         \
    "    if (t < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - t) * 6.0;\n"                 \
    "    return p;\n"                                                                      \
    "}\n"                                                                                  \
    "vec3 hslToRgb(vec3 hsl) {\n"                                                          \
    "    if (hsl.y <= 0.0) return vec3(hsl.z);\n"                                          \
    "    float q = hsl.z < 0.5 ? hsl.z * (1.0 + hsl.y) : hsl.z + hsl.y - hsl.z * hsl.y;\n" \
    "    float p = 2.0 * hsl.z - q;\n"                                                     \
    "    return vec3(hueToChannel(p, q, hsl.x + 1.0 / 3.0), hueToChannel(p, q, hsl.x),\n"  \
    "                hueToChannel(p, q, hsl.x - 1.0 / 3.0));\n"                            \
    "}\n"

// One of the four HSL blends: `mix` picks each of hue, saturation and lightness from the mask (1) or the picture.
#define GX_HSL_BLEND(mixHsl)                                               \
    GX_PRELUDE GX_MASK GX_HSL                                              \
        "void main() {\n"                                                  \
        "    vec4 t = texture2D(u_texture, v_texCoord);\n"                 \
        "    vec4 m = texture2D(u_mask, v_texCoord);\n"                    \
        "    if (m.a == 0.0 || t.a == 0.0) {\n"                            \
        "        gl_FragColor = v_fragmentColor * t;\n"                    \
        "        return;\n"                                                \
        "    }\n"                                                          \
        "    vec3 picture = rgbToHsl(t.rgb);\n"                            \
        "    vec3 mask = rgbToHsl(m.rgb);\n"                               \
        "    vec3 hsl = mix(picture, mask, " mixHsl                        \
        ");\n"                                                             \
        "    gl_FragColor = v_fragmentColor * vec4(hslToRgb(hsl), t.a);\n" \
        "}\n"

// Dark blue (0, 0, 0.5) is hue 2/3, saturation 1, lightness 0.25. Under a pure red mask only the
// hue changes, to 0, which gives dark red (0.5, 0, 0). A grey picture pixel has saturation 0 and
// stays as it is, while a grey mask pixel counts as hue 0, the same as red.
const char* const gxshader_sprite_hue_frag = GX_HSL_BLEND("vec3(1.0, 0.0, 0.0)");
// A grey mask has saturation 0 and takes the colour out: dark blue (0, 0, 0.5) becomes the grey of
// its lightness, 0.25 on each channel. Where the mask is fully transparent the picture is left
// alone, as in all four HSL blends.
const char* const gxshader_sprite_saturation_frag = GX_HSL_BLEND("vec3(0.0, 1.0, 0.0)");
// Dark blue (0, 0, 0.5) under a middle grey mask of 0.5 rises from lightness 0.25 to 0.5 and
// becomes full blue (0, 0, 1). A white mask gives white and a black one black, whatever the hue.
const char* const gxshader_sprite_luminosity_frag = GX_HSL_BLEND("vec3(0.0, 0.0, 1.0)");
// Since saturation comes from the mask too, this one also colours grey pictures, which the hue
// blend cannot: grey 0.5 under pure red becomes (1, 0, 0).
const char* const gxshader_sprite_color_frag = GX_HSL_BLEND("vec3(1.0, 1.0, 0.0)");

// Never brighter than either picture: 0.5 times 0.5 gives 0.25, and a white opaque mask changes
// nothing. The mask's alpha counts here, so its transparent parts cut the picture away.
const char* const gxshader_sprite_screen_frag = GX_PRELUDE GX_MASK
    "void main() {\n"
    "    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord) * texture2D(u_mask, v_texCoord);\n"
    "}\n";

// Never darker than either picture: 0.5 with 0.5 gives 1 - 0.5 * 0.5 = 0.75, and a black mask
// changes nothing. The alpha is the picture's alone; the mask's is not used.
const char* const gxshader_sprite_multiply_frag = GX_PRELUDE GX_MASK
    "void main() {\n"
    "    vec4 t = texture2D(u_texture, v_texCoord);\n"
    "    vec4 m = texture2D(u_mask, v_texCoord);\n"
    "    gl_FragColor = v_fragmentColor * vec4(1.0 - (1.0 - t.rgb) * (1.0 - m.rgb), t.a);\n"
    "}\n";

// The picture, not the mask, chooses the branch, channel by channel. A mask of 0.5 is neutral in
// both. With a mask of 1, a picture value of 0.25 becomes 0.5 and 0.75 becomes 1. The mask's alpha
// is not used.
const char* const gxshader_sprite_overlay_frag = GX_PRELUDE GX_MASK
    "float overlay(float t, float m) { return t < 0.5 ? 2.0 * t * m : 1.0 - 2.0 * (1.0 - t) * (1.0 - m); }\n"
    "void main() {\n"
    "    vec4 t = texture2D(u_texture, v_texCoord);\n"
    "    vec4 m = texture2D(u_mask, v_texCoord);\n"
    "    vec3 c = vec3(overlay(t.r, m.r), overlay(t.g, m.g), overlay(t.b, m.b));\n"
    "    gl_FragColor = v_fragmentColor * vec4(c, t.a);\n"
    "}\n";

// The hue is the fixed colour's; saturation and lightness are products, so the picture's light and
// dark remain. With pure red (hue 0, saturation 1, lightness 0.5), a pixel of saturation 0.5 and
// lightness 0.8 becomes 0.5 and 0.4; a lightness scale of 2 brings it back to 0.8. Grey pixels
// stay grey at any saturation scale. Neither scale is clamped here.
const char* const gxshader_sprite_color_hsl_frag = GX_PRELUDE GX_HSL
    "uniform float s_scale;\n"
    "uniform float l_scale;\n"
    "uniform vec3 c_mask;\n"
    "void main() {\n"
    "    vec4 t = texture2D(u_texture, v_texCoord);\n"
    "    vec3 picture = rgbToHsl(t.rgb);\n"
    "    vec3 k = rgbToHsl(c_mask);\n"
    "    vec3 hsl = vec3(k.x, k.y * picture.y * s_scale, picture.z * k.z * l_scale);\n"
    "    gl_FragColor = v_fragmentColor * vec4(hslToRgb(hsl), t.a);\n"
    "}\n";

// The weights are those of Rec. 601 luma and add up to 1, so white stays white, while pure green
// becomes 0.587. The tint is applied before the sum, so a tinted node still comes out grey.
const char* const gxshader_sprite_gray_frag = GX_PRELUDE
    "void main() {\n"
    "    vec4 c = v_fragmentColor * texture2D(u_texture, v_texCoord);\n"
    "    float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));\n"
    "    gl_FragColor = vec4(g, g, g, c.a);\n"
    "}\n";

// GL ES 2 wants loops of a constant length: the samples stop at the radius by a break.
const char* const gxshader_sprite_blur_frag = GX_PRELUDE
    "uniform vec2 resolution;\n"
    "uniform float blurRadius;\n"
    "uniform float sampleNum;\n"
    "uniform float sampleStep;\n"
    "const int kMostSamples = 64;\n"
    "void main() {\n"
    "    vec4 sum = vec4(0.0);\n"
    "    float weights = 0.0;\n"
    "    for (int i = 1; i <= kMostSamples; ++i) {\n"
    "        float x = -blurRadius + float(i) * sampleStep;\n"
    "        if (x >= blurRadius) break;\n"
    "        for (int j = 1; j <= kMostSamples; ++j) {\n"
    "            float y = -blurRadius + float(j) * sampleStep;\n"
    "            if (y >= blurRadius) break;\n"
    "            float w = (blurRadius - abs(x)) * (blurRadius - abs(y));\n"
    "            sum += texture2D(u_texture, v_texCoord + vec2(x, y) * resolution) * w;\n"
    "            weights += w;\n"
    "        }\n"
    "    }\n"
    "    gl_FragColor = v_fragmentColor * (weights > 0.0 ? sum / weights : texture2D(u_texture, v_texCoord));\n"
    "}\n";

// Gives the same picture as the full blur at radius 5 with 3 samples, with its offsets and weights
// written out. The weights 1, 2, 3, 2, 1 add up to 9, so the square adds up to 81 * 25 / 9 = 225,
// the divisor at the end; changing a weight means changing that too. The centre counts for 1/9 and
// each corner for 1/81. The arrays are filled by assignment because GLSL ES 1.00 has no array
// initialisers.
const char* const gxshader_sprite_blurquick_frag = GX_PRELUDE
    "uniform vec2 resolution;\n"
    "void main() {\n"
    "    float offsets[5];\n"
    "    offsets[0] = -3.333333; offsets[1] = -1.666667; offsets[2] = 0.0; offsets[3] = 1.666666;\n"
    "    offsets[4] = 3.333333;\n"
    "    float weights[5];\n"
    "    weights[0] = 1.0; weights[1] = 2.0; weights[2] = 3.0; weights[3] = 2.0; weights[4] = 1.0;\n"
    "    vec4 sum = vec4(0.0);\n"
    "    for (int i = 0; i < 5; ++i) {\n"
    "        for (int j = 0; j < 5; ++j) {\n"
    "            vec2 at = v_texCoord + vec2(offsets[i], offsets[j]) * resolution;\n"
    "            sum += texture2D(u_texture, at) * (weights[i] * weights[j] * 25.0 / 9.0);\n"
    "        }\n"
    "    }\n"
    "    gl_FragColor = v_fragmentColor * (sum / 225.0);\n"
    "}\n";

// Window rows count upward and a picture's rows downward: the square's samples step up the window by stepping
// down the texture.
const char* const gxshader_sprite_mosaic_frag = GX_PRELUDE
    "uniform vec2 resolution;\n"
    "uniform float mosaic;\n"
    "const int kLargestSquare = 64;\n"
    "void main() {\n"
    "    vec2 offset = mod(gl_FragCoord.xy, mosaic);\n"
    "    vec4 sum = vec4(0.0);\n"
    "    float count = 0.0;\n"
    "    for (int i = 0; i < kLargestSquare; ++i) {\n"
    "        if (float(i) >= mosaic) break;\n"
    "        for (int j = 0; j < kLargestSquare; ++j) {\n"
    "            if (float(j) >= mosaic) break;\n"
    "            vec2 shift = (offset + vec2(float(i), float(j))) / resolution;\n"
    "            sum += texture2D(u_texture, v_texCoord + vec2(-shift.x, shift.y));\n"
    "            count += 1.0;\n"
    "        }\n"
    "    }\n"
    "    gl_FragColor = sum / max(count, 1.0);\n"
    "}\n";

#undef GX_PRELUDE
#undef GX_MASK
#undef GX_HSL
#undef GX_HSL_BLEND

}  // namespace marevo
