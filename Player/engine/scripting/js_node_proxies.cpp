/*
 * Pairs each engine node with one script object through two process-wide maps: script classes by
 * native type name, and rooted objects by node address. Classes are registered first; getOrCreate
 * then picks one, builds its prototype on demand, stores the node in the object's slot and marks
 * the node as bound. Natives go the other way through nodeOfThis and nodeOf, which read that slot.
 * Both forgetNode and clear empty the slot, so an object that a script still holds no longer leads
 * to its node.
 */
#include "scripting/js_node_proxies.h"

#include "2d/CCNode.h"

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
        // Points into this object's own string, so a ProxyClass has to stay where it was built.
        // The map constructs it in place, and rehashing an unordered_map does not move its
        // elements.
        jsClass.name = name.c_str();
        jsClass.flags = JSCLASS_HAS_RESERVED_SLOTS(1);
    }
    std::string name;
    std::vector<std::pair<const char*, JSNative>> natives;
    JSClass jsClass = {};
    std::unique_ptr<JS::PersistentRootedObject> prototype;
};

// Script classes by the type name of the native type they stand for. Never freed: the engine
// keeps pointers to a class for as long as objects of it live.
std::unordered_map<std::string, ProxyClass>& proxyClasses()
{
    static auto* classes = new std::unordered_map<std::string, ProxyClass>();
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

// The prototype is stored only after all its natives are defined, so a failure caches nothing and
// the next call starts over.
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

// Empties the slot before the erase, which gives up the root. A later node at the same address
// finds no entry and gets a new object.
void forgetNode(Node* node)
{
    auto found = proxies().find(node);
    if (found == proxies().end())
        return;
    JS::SetReservedSlot(*found->second, kNodeSlot, JS::UndefinedValue());
    proxies().erase(found);
}

// Compares addresses, not names: slot 0 may be read as a node only on objects of these classes.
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
    // Matches the exact dynamic type; base classes are not tried, so an unregistered subclass goes
    // straight to the fallback type.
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

void NodeProxies::registerClass(const std::type_info& type, const char* name,
                                std::vector<std::pair<const char*, JSNative>> natives)
{
    if (proxyClassOf(type))
        return;
    proxyClasses().emplace(std::piecewise_construct, std::forward_as_tuple(type.name()),
                           std::forward_as_tuple(name, std::move(natives)));
}

Node* NodeProxies::nodeOf(JSContext* cx, JS::HandleValue value)
{
    if (!value.isObject() || !isProxyClass(JS::GetClass(&value.toObject())))
        return nullptr;
    // An emptied slot reads as null and raises the error, while a value that is no node's object
    // returned null above without one.
    Node* node = JS::GetMaybePtrFromReservedSlot<Node>(&value.toObject(), kNodeSlot);
    if (!node)
        JS_ReportErrorASCII(cx, "Invalid Native Object");
    return node;
}

Node* NodeProxies::nodeOfThis(JSContext* cx, const JS::CallArgs& args)
{
    Node* node = nodeOf(cx, args.thisv());
    if (!node)
        args.rval().setNull();
    return node;
}

void NodeProxies::clear()
{
    for (auto& entry : proxies()) {
        entry.first->setScriptObjectBound(false);
        JS::SetReservedSlot(*entry.second, kNodeSlot, JS::UndefinedValue());
    }
    proxies().clear();
    // Only the prototypes go, as they belong to the context. The class entries stay, so
    // registerClass returns early for them and prototypeOf rebuilds on next use.
    for (auto& entry : proxyClasses())
        entry.second.prototype.reset();
}

} // namespace cocos2d
