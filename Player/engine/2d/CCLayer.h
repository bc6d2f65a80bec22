#pragma once

#include "2d/CCNode.h"

namespace cocos2d {

/** A node covering the win size, anchor (0.5, 0.5) ignored for position. */
class Layer : public Node {
public:
    Layer() = default;
    ~Layer() override = default;

    static Layer* create();
    bool init() override;
};

} // namespace cocos2d
