#pragma once

// Sources of the built-in programs. Vertices arrive already in world space (the renderer
// multiplies them by the model-view matrix when batching), so the vertex stages apply only
// CC_PMatrix, the current projection (camera included).

namespace cocos2d {

extern const char* const ccPositionTextureColor_noMVP_vert;
extern const char* const ccPositionTextureColor_noMVP_frag;
extern const char* const ccPositionTextureColorAlphaTest_frag;
extern const char* const ccPositionTextureVertexThreshold_frag;
extern const char* const ccPositionColor_noMVP_vert;
extern const char* const ccPositionColor_noMVP_frag;

} // namespace cocos2d
