#include "scripting/js_node_proxies.h"

#include "2d/CCLayer.h"
#include "2d/CCNode.h"
#include "scripting/js_object_helpers.h"

#include <js/Object.h>
#include <js/PropertyAndElement.h>

#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace cocos2d {

namespace {

// Reserved slot 0 of a node's object holds the node, or undefined once the node is gone.
constexpr size_t kNodeSlot = 0;

struct ProxyClass {
    ProxyClass(const char* className, std::vector<std::pair<const char*, JSNative>> classNatives)
        : name(className), natives(std::move(classNatives))
    {
        jsClass.name = name.c_str();
        jsClass.flags = JSCLASS_HAS_RESERVED_SLOTS(1);
    }
    std::string name;
    std::vector<std::pair<const char*, JSNative>> natives;
    JSClass jsClass = {};
    std::unique_ptr<JS::PersistentRootedObject> prototype;
};

// The natives of every node's object read `this` through this.
template <class Body>
bool withProxiedNode(JSContext* cx, unsigned argc, JS::Value* vp, Body body)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    Node* node = NodeProxies::nodeOfThis(cx, args);
    if (!node)
        return false;
    args.rval().setUndefined();
    return body(node, args);
}

// A number argument, integer or floating; a missing one or one of another kind is a bad one and
// stops the script.
bool numberArgument(const JS::CallArgs& args, unsigned index, double& out)
{
    if (args.length() <= index || !args[index].isNumber()) {
        args.rval().setNull();
        return false;
    }
    out = args[index].toNumber();
    return true;
}

bool nodeIsVisible(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withProxiedNode(cx, argc, vp, [](Node* node, JS::CallArgs& args) {
        args.rval().setBoolean(node->isVisible());
        return true;
    });
}

bool nodeSetVisible(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withProxiedNode(cx, argc, vp, [](Node* node, JS::CallArgs& args) {
        if (args.length() < 1 || !(args[0].isBoolean() || args[0].isInt32()))
            return false;
        node->setVisible(args[0].isBoolean() ? args[0].toBoolean() : args[0].toInt32() != 0);
        return true;
    });
}

bool nodeGetPosition(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withProxiedNode(cx, argc, vp, [cx](Node* node, JS::CallArgs& args) {
        JS::RootedObject point(cx, JS_NewPlainObject(cx));
        if (!point || !defineMember(cx, point, "x", static_cast<double>(node->getPositionX()), JSPROP_ENUMERATE) ||
            !defineMember(cx, point, "y", static_cast<double>(node->getPositionY()), JSPROP_ENUMERATE))
            return false;
        args.rval().setObject(*point);
        return true;
    });
}

bool nodeSetPosition(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withProxiedNode(cx, argc, vp, [](Node* node, JS::CallArgs& args) {
        double x = 0.0;
        double y = 0.0;
        if (!numberArgument(args, 0, x) || !numberArgument(args, 1, y))
            return false;
        node->setPosition(static_cast<float>(x), static_cast<float>(y));
        return true;
    });
}

// Getters and setters of one number each (scale, rotation).
template <float (Node::*Get)() const>
bool nodeGetNumber(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withProxiedNode(cx, argc, vp, [](Node* node, JS::CallArgs& args) {
        args.rval().setDouble((node->*Get)());
        return true;
    });
}

template <void (Node::*Set)(float)>
bool nodeSetNumber(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withProxiedNode(cx, argc, vp, [](Node* node, JS::CallArgs& args) {
        double value = 0.0;
        if (!numberArgument(args, 0, value))
            return false;
        (node->*Set)(static_cast<float>(value));
        return true;
    });
}

bool nodeGetOpacity(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withProxiedNode(cx, argc, vp, [](Node* node, JS::CallArgs& args) {
        args.rval().setInt32(node->getOpacity());
        return true;
    });
}

bool nodeSetOpacity(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withProxiedNode(cx, argc, vp, [](Node* node, JS::CallArgs& args) {
        double opacity = 0.0;
        if (!numberArgument(args, 0, opacity) || opacity < 0.0 || opacity > 255.0)
            return false;
        node->setOpacity(static_cast<GLubyte>(opacity));
        return true;
    });
}

// Script classes by the type name of the native type they stand for. Never freed: the engine
// keeps pointers to a class for as long as objects of it live.
std::unordered_map<std::string, ProxyClass>& proxyClasses()
{
    static auto* classes = [] {
        auto* made = new std::unordered_map<std::string, ProxyClass>();
        made->emplace(std::piecewise_construct, std::forward_as_tuple(typeid(Layer).name()),
                      std::forward_as_tuple("Layer", std::vector<std::pair<const char*, JSNative>>{
                                                         {"isVisible", &nodeIsVisible},
                                                         {"setVisible", &nodeSetVisible},
                                                         {"getPosition", &nodeGetPosition},
                                                         {"setPosition", &nodeSetPosition},
                                                         {"getScale", &nodeGetNumber<&Node::getScale>},
                                                         {"setScale", &nodeSetNumber<&Node::setScale>},
                                                         {"getRotation", &nodeGetNumber<&Node::getRotation>},
                                                         {"setRotation", &nodeSetNumber<&Node::setRotation>},
                                                         {"getOpacity", &nodeGetOpacity},
                                                         {"setOpacity", &nodeSetOpacity}}));
        return made;
    }();
    return *classes;
}

ProxyClass* proxyClassOf(const std::type_info& type)
{
    auto found = proxyClasses().find(type.name());
    return found == proxyClasses().end() ? nullptr : &found->second;
}

// Rooted until clear(), so the objects of nodes that still live keep their identity.
std::unordered_map<Node*, std::unique_ptr<JS::PersistentRootedObject>>& proxies()
{
    static auto* objects = new std::unordered_map<Node*, std::unique_ptr<JS::PersistentRootedObject>>();
    return *objects;
}

JSObject* prototypeOf(JSContext* cx, ProxyClass& proxyClass)
{
    if (!proxyClass.prototype) {
        JS::RootedObject prototype(cx, JS_NewPlainObject(cx));
        if (!prototype)
            return nullptr;
        for (const auto& native : proxyClass.natives) {
            if (!JS_DefineFunction(cx, prototype, native.first, native.second, 0, 0))
                return nullptr;
        }
        proxyClass.prototype = std::make_unique<JS::PersistentRootedObject>(cx, prototype);
    }
    return *proxyClass.prototype;
}

void forgetNode(Node* node)
{
    auto found = proxies().find(node);
    if (found == proxies().end())
        return;
    JS::SetReservedSlot(*found->second, kNodeSlot, JS::UndefinedValue());
    proxies().erase(found);
}

bool isProxyClass(const JSClass* jsClass)
{
    for (const auto& entry : proxyClasses()) {
        if (&entry.second.jsClass == jsClass)
            return true;
    }
    return false;
}

} // namespace

JSObject* NodeProxies::getOrCreate(JSContext* cx, Node* node, const std::type_info& fallbackType)
{
    if (!node)
        return nullptr;
    auto found = proxies().find(node);
    if (found != proxies().end())
        return *found->second;
    ProxyClass* proxyClass = proxyClassOf(typeid(*node));
    if (!proxyClass)
        proxyClass = proxyClassOf(fallbackType);
    if (!proxyClass)
        return nullptr;
    JS::RootedObject prototype(cx, prototypeOf(cx, *proxyClass));
    if (!prototype)
        return nullptr;
    JS::RootedObject proxy(cx, JS_NewObjectWithGivenProto(cx, &proxyClass->jsClass, prototype));
    if (!proxy)
        return nullptr;
    JS::SetReservedSlot(proxy, kNodeSlot, JS::PrivateValue(node));
    proxies().emplace(node, std::make_unique<JS::PersistentRootedObject>(cx, proxy));
    node->setScriptObjectBound(true);
    Node::setScriptObjectReleaser(&forgetNode);
    return proxy;
}

Node* NodeProxies::nodeOfThis(JSContext* cx, const JS::CallArgs& args)
{
    if (!args.thisv().isObject() || !isProxyClass(JS::GetClass(&args.thisv().toObject()))) {
        args.rval().setNull();
        return nullptr;
    }
    Node* node = JS::GetMaybePtrFromReservedSlot<Node>(&args.thisv().toObject(), kNodeSlot);
    if (!node)
        JS_ReportErrorASCII(cx, "Invalid Native Object");
    return node;
}

void NodeProxies::clear()
{
    for (auto& entry : proxies()) {
        entry.first->setScriptObjectBound(false);
        JS::SetReservedSlot(*entry.second, kNodeSlot, JS::UndefinedValue());
    }
    proxies().clear();
    for (auto& entry : proxyClasses())
        entry.second.prototype.reset();
}

} // namespace cocos2d
