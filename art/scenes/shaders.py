"""The fragment shaders that the game loads by file name."""
import functools

from kit.job import Job
from kit.origin import here

# A silhouette: every drawn pixel black, keeping the picture's coverage and the node's opacity.
BLACK = """#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
    float alpha = texture2D(u_texture, v_texCoord).a * v_fragmentColor.a;
    gl_FragColor = vec4(0.0, 0.0, 0.0, alpha);
}
"""


def _write(path, text, pack):
    target = pack / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text, encoding="utf-8")


def jobs():
    return [Job(outputs=("shader/black.fsh",), make=functools.partial(_write, "shader/black.fsh", BLACK),
                origin=here(), key=BLACK)]
