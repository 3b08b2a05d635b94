// How a drawn colour mixes with what is already there.
#pragma once

#include "engine/render/gl.h"

namespace marevo {

/// The source and destination factors of `glBlendFunc`, on all four channels.
struct BlendFunc {
    GLenum src = GL_ONE, dst = GL_ONE_MINUS_SRC_ALPHA;
    constexpr bool operator==(const BlendFunc&) const = default;
};

/// For colours multiplied by their alpha, as textures are loaded by default.
inline constexpr BlendFunc kBlendPremultiplied{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
/// For plain colours.
inline constexpr BlendFunc kBlendStraight{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc kBlendAdditive{GL_SRC_ALPHA, GL_ONE};
/// Replaces what is there.
inline constexpr BlendFunc kBlendDisabled{GL_ONE, GL_ZERO};

}  // namespace marevo
