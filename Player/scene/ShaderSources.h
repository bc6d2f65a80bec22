// The GLSL sources of the shader catalogue: one vertex stage shared by every kind and one pixel
// stage per kind, indexed by Shader::ShaderKind.
#pragma once

namespace vexa {

const char* shaderVertexSource();
// Null for a kind outside the catalogue.
const char* shaderFragmentSource(int kind);

} // namespace vexa
