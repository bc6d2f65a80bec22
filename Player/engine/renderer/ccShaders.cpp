#include "renderer/ccShaders.h"

namespace cocos2d {

const char* const ccPositionTextureColor_noMVP_vert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main()
{
    gl_Position = CC_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const ccPositionTextureColor_noMVP_frag = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main()
{
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
}
)";

// Clipping masks with an alpha threshold: texels at or below it leave the stencil alone.
const char* const ccPositionTextureColorAlphaTest_frag = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform float CC_alpha_value;
void main()
{
    vec4 texColor = texture2D(CC_Texture0, v_texCoord);
    if (texColor.a <= CC_alpha_value)
        discard;
    gl_FragColor = texColor * v_fragmentColor;
}
)";

// Masks whose threshold comes with each vertex, in its red: a texel counts where its alpha
// times the vertex alpha exceeds it; the others leave the stencil alone.
const char* const ccPositionTextureVertexThreshold_frag = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main()
{
    vec4 texColor = texture2D(CC_Texture0, v_texCoord);
    if (texColor.a * v_fragmentColor.a <= v_fragmentColor.r)
        discard;
    gl_FragColor = texColor;
}
)";

const char* const ccPositionColor_noMVP_vert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
varying lowp vec4 v_fragmentColor;
void main()
{
    gl_Position = CC_PMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const ccPositionColor_noMVP_frag = R"(
varying lowp vec4 v_fragmentColor;
void main()
{
    gl_FragColor = v_fragmentColor;
}
)";

} // namespace cocos2d
