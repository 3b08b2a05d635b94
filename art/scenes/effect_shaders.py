"""The halo and colour-shift programs of the effect sprites, loaded by file name."""
import functools

from kit.job import Job
from kit.origin import here

# The picture's shape in one colour: every covered pixel takes the glow colour, keeping the picture's coverage.
BRIGHTNESS = """#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec3 glowcolor;

void main() {
    float alpha = texture2D(u_texture, v_texCoord).a * v_fragmentColor.a;
    gl_FragColor = vec4(glowcolor, alpha);
}
"""

# A box blur of the shape. The texture is twice the sprite's size (`resolution`); `blurRadius` is in the sprite's
# pixels and is reached in `sampleNum` steps on each side, at most three.
BLUR = """#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

void main() {
    vec2 pixel = vec2(1.0) / (2.0 * resolution);
    float steps = clamp(sampleNum, 1.0, 3.0);
    vec2 stride = pixel * (blurRadius / steps);
    vec4 sum = vec4(0.0);
    float count = 0.0;
    for (float x = -3.0; x <= 3.0; x += 1.0) {
        for (float y = -3.0; y <= 3.0; y += 1.0) {
            if (abs(x) <= steps && abs(y) <= steps) {
                sum += texture2D(u_texture, v_texCoord + vec2(x, y) * stride);
                count += 1.0;
            }
        }
    }
    gl_FragColor = sum / count;
}
"""

# Shifts a premultiplied picture's hue by `uH` degrees and adds `uS` to its saturation and `uL` to its lightness
# (both from -1 to 1), keeping its coverage.
HSL_ADJUST = """#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float uH;
uniform float uS;
uniform float uL;

vec3 toHsl(vec3 c) {
    float high = max(max(c.r, c.g), c.b);
    float low = min(min(c.r, c.g), c.b);
    float l = (high + low) * 0.5;
    float d = high - low;
    if (d < 0.00001) return vec3(0.0, 0.0, l);
    float s = l > 0.5 ? d / (2.0 - high - low) : d / (high + low);
    float h;
    if (high == c.r) h = (c.g - c.b) / d + (c.g < c.b ? 6.0 : 0.0);
    else if (high == c.g) h = (c.b - c.r) / d + 2.0;
    else h = (c.r - c.g) / d + 4.0;
    return vec3(h / 6.0, s, l);
}

float channel(float p, float q, float t) {
    t = fract(t);
    if (t < 1.0 / 6.0) return p + (q - p) * 6.0 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3.0) return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

vec3 toRgb(vec3 hsl) {
    if (hsl.y <= 0.0) return vec3(hsl.z);
    float q = hsl.z < 0.5 ? hsl.z * (1.0 + hsl.y) : hsl.z + hsl.y - hsl.z * hsl.y;
    float p = 2.0 * hsl.z - q;
    return vec3(channel(p, q, hsl.x + 1.0 / 3.0), channel(p, q, hsl.x), channel(p, q, hsl.x - 1.0 / 3.0));
}

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    if (texel.a <= 0.0) {
        gl_FragColor = vec4(0.0);
        return;
    }
    vec3 hsl = toHsl(texel.rgb / texel.a);
    hsl.x = fract(hsl.x + uH / 360.0);
    hsl.y = clamp(hsl.y + uS, 0.0, 1.0);
    hsl.z = clamp(hsl.z + uL, 0.0, 1.0);
    gl_FragColor = vec4(toRgb(hsl) * texel.a, texel.a) * v_fragmentColor;
}
"""

PROGRAMS = {
    "shader/efx_brightness.fsh": BRIGHTNESS,
    "shader/efx_blur.fsh": BLUR,
    "shader/HSLadjust.fsh": HSL_ADJUST,
}


def _write(path, text, pack):
    target = pack / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text, encoding="utf-8")


def jobs():
    return [Job(outputs=(path,), make=functools.partial(_write, path, text), origin=here(), key=text)
            for path, text in PROGRAMS.items()]
