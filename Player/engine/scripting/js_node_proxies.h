#pragma once

#include <jsapi.h>

#include <typeinfo>
#include <utility>
#include <vector>

namespace cocos2d {

class Node;

/**
 * The script objects that stand for engine nodes. A node gets one object, made on first request
 * and given back on every later one. The object does not keep the node alive: once the node is
 * gone its natives report "Invalid Native Object". The objects and their prototypes go with the
 * script context (ScriptingCore::cleanup calls clear).
 *
 * Script classes are looked up by the node's dynamic type; a type without a class of its own is
 * shown as the class of the fallback type. The classes are those registered with registerClass
 * (see js_node_classes.h).
 */
class NodeProxies {
public:
    /** The node's object in the context's current realm; null when the node is null. */
    static JSObject* getOrCreate(JSContext* cx, Node* node, const std::type_info& fallbackType);
    /** Registers the script class of a native type, once: its name and the natives of its prototype. */
    static void registerClass(const std::type_info& type, const char* name,
                              std::vector<std::pair<const char*, JSNative>> natives);
    /** The node a value stands for; null when it is no node's object (reported when the node is gone). */
    static Node* nodeOf(JSContext* cx, JS::HandleValue value);
    /** The node the native's `this` stands for; null (after reporting why) when it has none. */
    static Node* nodeOfThis(JSContext* cx, const JS::CallArgs& args);
    /** Drops every object; their nodes no longer tell the bindings when they go. */
    static void clear();
};

} // namespace cocos2d
