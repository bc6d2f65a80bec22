#pragma once

#include <jsapi.h>

namespace cocos2d {

/**
 * The engine's node classes as scripts see them, on the global object `cc`.
 *
 * Every node's object has: isVisible(), setVisible(boolean), getPosition() ({x, y}),
 * setPosition(x, y), getScale(), setScale(number), getRotation(), setRotation(degrees),
 * getOpacity(), setOpacity(0..255), getContentSize() ({width, height}), setContentSize(w, h),
 * addChild(node[, localZOrder]), removeChild(node), removeFromParent(), getParent(),
 * getChildrenCount(). Classes: cc.Node, cc.Layer, cc.Sprite, cc.LayerColor and cc.Label; a
 * Label also has getString() and setString(text).
 *
 * Scripts make nodes with cc.Sprite.create(file) (a picture of the game, named relative to its
 * folder), cc.LayerColor.create(cc.color(r, g, b[, a]), width, height) and
 * cc.Label.createWithSystemFont(text, font, size). As the engine's create functions do, these
 * hand the node to the frame's autorelease pool: a node lives while a parent holds it, one left
 * without a parent goes at the frame's end, and its object then reports "Invalid Native Object".
 *
 * A bad argument stops the script with null and no exception.
 */
bool registerNodeClasses(JSContext* cx, JS::HandleObject global);

} // namespace cocos2d
