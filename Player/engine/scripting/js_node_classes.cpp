/*
 * Gives scripts the cc object with its factories, such as cc.Sprite.create, and the methods that
 * node objects carry. A method call arrives as a JSNative, withProxiedNode() turns `this` into the
 * engine's Node, the argument helpers check what the script passed, and the result goes back
 * through args.rval(). Nodes cross between script and engine through NodeProxies. An argument of
 * the wrong kind makes the native return false without raising an exception, which ends the
 * script, so the checks come before any change to a node. registerNodeClasses() has to run for
 * each new global.
 */
#include "scripting/js_node_classes.h"

#include "2d/CCLabel.h"
#include "2d/CCLayer.h"
#include "2d/CCLayerColor.h"
#include "2d/CCNode.h"
#include "2d/CCSprite.h"
#include "platform/CCFileUtils.h"
#include "scripting/js_manual_conversions.h"
#include "scripting/js_node_proxies.h"
#include "scripting/js_object_helpers.h"

#include <js/PropertyAndElement.h>

#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace cocos2d {

namespace {

using NativeList = std::vector<std::pair<const char*, JSNative>>;

// The natives of every node's object read `this` through this.
template <class Body>
bool withProxiedNode(JSContext* cx, unsigned argc, JS::Value* vp, Body body)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    Node* node = NodeProxies::nodeOfThis(cx, args);
    if (!node)
        return false;
    // The result is undefined unless the body sets another, so setters need not touch it. The
    // lookup of `this` comes first, so the body always has a node.
    args.rval().setUndefined();
    return body(node, args);
}

// A number argument, integer or floating; a missing one or one of another kind is a bad one and
// stops the script.
bool numberArgument(const JS::CallArgs& args, unsigned index, double& out)
{
    // isNumber() converts nothing: the text "5" is refused and not read as 5.
    if (args.length() <= index || !args[index].isNumber()) {
        args.rval().setNull();
        return false;
    }
    out = args[index].toNumber();
    return true;
}

// The same rule for text: the type is tested before the conversion, so a number is refused instead
// of being turned into its printed form. An empty string passes.
bool textArgument(JSContext* cx, const JS::CallArgs& args, unsigned index, std::string& out)
{
    if (args.length() <= index || !args[index].isString() || !jsval_to_std_string(cx, args[index], &out)) {
        args.rval().setNull();
        return false;
    }
    return true;
}

// A node made here, as its object; null when the engine made none.
bool returnNode(JSContext* cx, const JS::CallArgs& args, Node* node, const std::type_info& fallbackType)
{
    JSObject* proxy = node ? NodeProxies::getOrCreate(cx, node, fallbackType) : nullptr;
    if (proxy)
        args.rval().setObject(*proxy);
    else
        args.rval().setNull();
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
        // An integer counts as a boolean, 0 hiding the node and any other showing it; a missing
        // argument, a text or null ends the script.
        if (args.length() < 1 || !(args[0].isBoolean() || args[0].isInt32()))
            return false;
        node->setVisible(args[0].isBoolean() ? args[0].toBoolean() : args[0].toInt32() != 0);
        return true;
    });
}

// {first: a, second: b} as a new plain object.
bool returnPair(JSContext* cx, JS::CallArgs& args, const char* first, double a, const char* second, double b)
{
    // A fresh object per call: a script that changes x of the result does not move the node.
    JS::RootedObject pair(cx, JS_NewPlainObject(cx));
    if (!pair || !defineMember(cx, pair, first, a, JSPROP_ENUMERATE) || !defineMember(cx, pair, second, b, JSPROP_ENUMERATE))
        return false;
    args.rval().setObject(*pair);
    return true;
}

// Setters of two numbers each (position, content size).
template <class Set>
bool setTwoNumbers(JSContext* cx, unsigned argc, JS::Value* vp, Set set)
{
    return withProxiedNode(cx, argc, vp, [set](Node* node, JS::CallArgs& args) {
        double a = 0.0;
        double b = 0.0;
        // Both numbers are read before set() runs, so a bad second one leaves the node as it was.
        if (!numberArgument(args, 0, a) || !numberArgument(args, 1, b))
            return false;
        set(node, static_cast<float>(a), static_cast<float>(b));
        return true;
    });
}

bool nodeGetPosition(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withProxiedNode(cx, argc, vp, [cx](Node* node, JS::CallArgs& args) {
        return returnPair(cx, args, "x", node->getPositionX(), "y", node->getPositionY());
    });
}

bool nodeSetPosition(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return setTwoNumbers(cx, argc, vp, [](Node* node, float x, float y) { node->setPosition(x, y); });
}

bool nodeGetContentSize(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withProxiedNode(cx, argc, vp, [cx](Node* node, JS::CallArgs& args) {
        const Size& size = node->getContentSize();
        return returnPair(cx, args, "width", size.width, "height", size.height);
    });
}

bool nodeSetContentSize(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return setTwoNumbers(cx, argc, vp, [](Node* node, float width, float height) {
        // A negative size, or NaN, which fails the comparison, is dropped quietly: the script goes
        // on and the node keeps its size.
        if (width >= 0.0f && height >= 0.0f)
            node->setContentSize(Size(width, height));
    });
}

// Getters and setters of one number each (scale, rotation).
template <float (Node::*Get)() const>
bool nodeGetNumber(JSContext* cx, unsigned argc, JS::Value* vp)
{
    // The getter is a template argument, not a run-time value, because a JSNative is a plain
    // function pointer and cannot carry one.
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
        // The cast cuts the fraction: 127.9 becomes 127.
        node->setOpacity(static_cast<GLubyte>(opacity));
        return true;
    });
}

bool isAncestorOrSelf(const Node* candidate, const Node* node)
{
    // The walk starts at node itself, so a node counts as its own ancestor and adding it to itself
    // is refused. It ends above the root, whose parent is null.
    for (; node; node = node->getParent()) {
        if (node == candidate)
            return true;
    }
    return false;
}

// A child that already has a parent, or one that would hold its own parent, is a bad argument.
bool nodeAddChild(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withProxiedNode(cx, argc, vp, [cx](Node* node, JS::CallArgs& args) {
        Node* child = args.length() > 0 ? NodeProxies::nodeOf(cx, args[0]) : nullptr;
        double localZOrder = 0.0;
        // Taking an ancestor would close a loop in the tree: if the root A holds B, B.addChild(A)
        // passes the parent test, and only the walk from B up to A stops it. The z order is
        // optional, but once given it must be a number; 2.7 is cut to 2.
        if (!child || child->getParent() || isAncestorOrSelf(child, node) ||
            (args.length() > 1 && !numberArgument(args, 1, localZOrder)))
            return false;
        node->addChild(child, static_cast<int>(localZOrder));
        return true;
    });
}

// Removing a node that is not a child does nothing, as in the engine.
bool nodeRemoveChild(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withProxiedNode(cx, argc, vp, [cx](Node* node, JS::CallArgs& args) {
        Node* child = args.length() > 0 ? NodeProxies::nodeOf(cx, args[0]) : nullptr;
        // An argument that is no node ends the script, unlike a node that sits elsewhere in the
        // tree.
        if (!child)
            return false;
        // The true asks the engine to clean the child up as well, which stops its actions and
        // scheduled callbacks.
        if (child->getParent() == node)
            node->removeChild(child, true);
        return true;
    });
}

bool nodeRemoveFromParent(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withProxiedNode(cx, argc, vp, [](Node* node, JS::CallArgs&) {
        node->removeFromParent();
        return true;
    });
}

bool nodeGetParent(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withProxiedNode(cx, argc, vp, [cx](Node* node, JS::CallArgs& args) {
        return returnNode(cx, args, node->getParent(), typeid(Node));
    });
}

bool nodeGetChildrenCount(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withProxiedNode(cx, argc, vp, [](Node* node, JS::CallArgs& args) {
        args.rval().setInt32(static_cast<int32_t>(node->getChildrenCount()));
        return true;
    });
}

// The label natives run only on labels.
template <class Body>
bool withLabel(JSContext* cx, unsigned argc, JS::Value* vp, Body body)
{
    return withProxiedNode(cx, argc, vp, [body](Node* node, JS::CallArgs& args) {
        // A script can borrow a label's method for another node, as in
        // label.getString.call(sprite); the cast then gives null and the call ends the script.
        auto* label = dynamic_cast<Label*>(node);
        return label && body(label, args);
    });
}

bool labelGetString(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withLabel(cx, argc, vp, [cx](Label* label, JS::CallArgs& args) {
        return std_string_to_jsval(cx, label->getString(), args.rval());
    });
}

bool labelSetString(JSContext* cx, unsigned argc, JS::Value* vp)
{
    return withLabel(cx, argc, vp, [cx](Label* label, JS::CallArgs& args) {
        std::string text;
        if (!textArgument(cx, args, 0, text))
            return false;
        label->setString(text);
        args.rval().setUndefined();
        return true;
    });
}

// The list the node classes share, with a class's own additions at the end; Label is the one that
// adds some.
NativeList nodeNatives(NativeList extra = {})
{
    NativeList natives{{"isVisible", &nodeIsVisible},
                       {"setVisible", &nodeSetVisible},
                       {"getPosition", &nodeGetPosition},
                       {"setPosition", &nodeSetPosition},
                       {"getScale", &nodeGetNumber<&Node::getScale>},
                       {"setScale", &nodeSetNumber<&Node::setScale>},
                       {"getRotation", &nodeGetNumber<&Node::getRotation>},
                       {"setRotation", &nodeSetNumber<&Node::setRotation>},
                       {"getOpacity", &nodeGetOpacity},
                       {"setOpacity", &nodeSetOpacity},
                       {"getContentSize", &nodeGetContentSize},
                       {"setContentSize", &nodeSetContentSize},
                       {"addChild", &nodeAddChild},
                       {"removeChild", &nodeRemoveChild},
                       {"removeFromParent", &nodeRemoveFromParent},
                       {"getParent", &nodeGetParent},
                       {"getChildrenCount", &nodeGetChildrenCount}};
    natives.insert(natives.end(), extra.begin(), extra.end());
    return natives;
}

// A picture of the game is named relative to its folder; leaving it is refused.
bool isGameRelative(const std::string& file)
{
    // Empty is tested first, so file[0] is a real character. Backslash and colon are refused
    // anywhere in the name, which covers drive letters and URL schemes.
    if (file.empty() || file[0] == '/' || file.find('\\') != std::string::npos || file.find(':') != std::string::npos)
        return false;
    std::istringstream steps(file);
    for (std::string step; std::getline(steps, step, '/');) {
        // Whole steps are compared: "ui/../a.png" is refused, "ui/a..b.png" is accepted.
        if (step == "..")
            return false;
    }
    return true;
}

bool spriteCreate(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    std::string file;
    if (!textArgument(cx, args, 0, file))
        return false;
    // Two kinds of failure: an argument that is no text ends the script, while a name that is
    // refused or not found only gives null, which the script can test. isGameRelative() goes
    // first, so a refused name is not looked up.
    const bool found = isGameRelative(file) && FileUtils::getInstance()->isFileExist(file);
    return returnNode(cx, args, found ? Sprite::create(file) : nullptr, typeid(Sprite));
}

// A colour component 0..255 of a colour object; a missing alpha is opaque.
bool colourComponent(JSContext* cx, JS::HandleObject colour, const char* name, GLubyte& out)
{
    JS::RootedValue value(cx);
    if (!JS_GetProperty(cx, colour, name, &value))
        return false;
    // Only alpha has a default. {r: 255, g: 0, b: 0} gives alpha 255, while {r: 255} fails at g,
    // since undefined is no number.
    if (value.isUndefined() && name[0] == 'a') {
        out = 255;
        return true;
    }
    if (!value.isNumber() || value.toNumber() < 0.0 || value.toNumber() > 255.0)
        return false;
    out = static_cast<GLubyte>(value.toNumber());
    return true;
}

bool colourArgument(JSContext* cx, const JS::CallArgs& args, unsigned index, Color4B& out)
{
    if (args.length() <= index || !args[index].isObject())
        return false;
    JS::RootedObject colour(cx, &args[index].toObject());
    // Reading stops at the first bad component and may leave out half filled, so the caller uses
    // it only on success.
    return colourComponent(cx, colour, "r", out.r) && colourComponent(cx, colour, "g", out.g) &&
           colourComponent(cx, colour, "b", out.b) && colourComponent(cx, colour, "a", out.a);
}

bool layerColorCreate(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    Color4B colour;
    double width = 0.0;
    double height = 0.0;
    // A width or height of zero is accepted; a negative one ends the script.
    if (!colourArgument(cx, args, 0, colour) || !numberArgument(args, 1, width) || !numberArgument(args, 2, height) ||
        width < 0.0 || height < 0.0) {
        args.rval().setNull();
        return false;
    }
    return returnNode(cx, args, LayerColor::create(colour, static_cast<float>(width), static_cast<float>(height)),
                      typeid(LayerColor));
}

bool labelCreateWithSystemFont(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    std::string text;
    std::string font;
    double size = 0.0;
    // Unlike a layer's sides, the font size must be above zero.
    if (!textArgument(cx, args, 0, text) || !textArgument(cx, args, 1, font) || !numberArgument(args, 2, size) ||
        size <= 0.0) {
        args.rval().setNull();
        return false;
    }
    return returnNode(cx, args, Label::createWithSystemFont(text, font, static_cast<float>(size)), typeid(Label));
}

// cc.color(r, g, b[, a]) → {r, g, b, a}
bool colourCreate(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    // Preset to opaque black, but only alpha can keep its preset, as the loop demands the first
    // three numbers.
    double components[4] = {0.0, 0.0, 0.0, 255.0};
    for (unsigned i = 0; i < 4; ++i) {
        // A fourth argument is checked only when present. Ranges are not tested here but when the
        // colour is used: cc.color(300, 0, 0) returns an object, and cc.LayerColor.create then
        // refuses it in colourComponent().
        if ((i < 3 || args.length() > 3) && !numberArgument(args, i, components[i]))
            return false;
    }
    JS::RootedObject colour(cx, JS_NewPlainObject(cx));
    const char* names[4] = {"r", "g", "b", "a"};
    for (unsigned i = 0; colour && i < 4; ++i) {
        if (!defineMember(cx, colour, names[i], components[i], JSPROP_ENUMERATE))
            return false;
    }
    if (!colour)
        return false;
    args.rval().setObject(*colour);
    return true;
}

// Ties each C++ type to a script name and its natives. It needs no context and runs again at every
// start().
void registerClasses()
{
    NodeProxies::registerClass(typeid(Node), "Node", nodeNatives());
    NodeProxies::registerClass(typeid(Layer), "Layer", nodeNatives());
    NodeProxies::registerClass(typeid(Sprite), "Sprite", nodeNatives());
    NodeProxies::registerClass(typeid(LayerColor), "LayerColor", nodeNatives());
    NodeProxies::registerClass(typeid(Label), "Label",
                               nodeNatives({{"getString", &labelGetString}, {"setString", &labelSetString}}));
}

// cc[name] with the given functions.
bool defineClassObject(JSContext* cx, JS::HandleObject cc, const char* name,
                       std::initializer_list<std::pair<const char*, JSNative>> functions)
{
    // Functions of cc[name] itself, such as create, go here; the methods of instances come from
    // registerClasses().
    JS::RootedObject object(cx, defineNamedObject(cx, cc, name));
    return object && defineNatives(cx, object, functions);
}

} // namespace

// The classes are registered before cc exists, so their natives are known by the time a script can
// make a node. The chain stops at the first failure, and start() then gives up. cc.Node and
// cc.Layer get no functions, so they exist as names without a create().
bool registerNodeClasses(JSContext* cx, JS::HandleObject global)
{
    registerClasses();
    JS::RootedObject cc(cx, defineNamedObject(cx, global, "cc"));
    return cc && defineNatives(cx, cc, {{"color", &colourCreate}}) && defineClassObject(cx, cc, "Node", {}) &&
           defineClassObject(cx, cc, "Layer", {}) && defineClassObject(cx, cc, "Sprite", {{"create", &spriteCreate}}) &&
           defineClassObject(cx, cc, "LayerColor", {{"create", &layerColorCreate}}) &&
           defineClassObject(cx, cc, "Label", {{"createWithSystemFont", &labelCreateWithSystemFont}});
}

} // namespace cocos2d
