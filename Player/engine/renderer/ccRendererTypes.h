#pragma once

// Vertex types of sprites and draw nodes. Their layout is the backend's Vertex, so batches go
// to the device without conversion.

#include "base/ccTypes.h"
#include "math/Vec3.h"
#include "renderer/backend/CCRenderBackend.h"

#include <cstddef>

namespace cocos2d {

struct Tex2F {
    float u = 0.0f;
    float v = 0.0f;
};

struct V3F_C4B_T2F {
    Vec3 vertices;
    Color4B colors;
    Tex2F texCoords;
};

// Corner order top-left, bottom-left, top-right, bottom-right.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};

static_assert(sizeof(V3F_C4B_T2F) == sizeof(backend::Vertex), "vertex layouts must agree");
static_assert(offsetof(V3F_C4B_T2F, colors) == offsetof(backend::Vertex, r), "vertex layouts must agree");
static_assert(offsetof(V3F_C4B_T2F, texCoords) == offsetof(backend::Vertex, u), "vertex layouts must agree");

} // namespace cocos2d
