#include "base/CCEventDispatcher.h"

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/CCEventCustom.h"
#include "base/CCEventListenerController.h"
#include "base/CCEventListenerCustom.h"
#include "base/CCEventListenerKeyboard.h"
#include "base/CCEventListenerMouse.h"

#include <algorithm>

namespace cocos2d {

namespace {

EventListener::ListenerID listenerIdFor(const Event* event)
{
    switch (event->getType()) {
    case Event::Type::KEYBOARD: return EventListenerKeyboard::LISTENER_ID;
    case Event::Type::MOUSE: return EventListenerMouse::LISTENER_ID;
    case Event::Type::GAME_CONTROLLER: return EventListenerController::LISTENER_ID;
    case Event::Type::CUSTOM: return static_cast<const EventCustom*>(event)->getEventName();
    default: return EventListener::ListenerID();
    }
}

/** Numbers the nodes of a tree in drawing order: children below 0, the node, the others. */
void numberInDrawingOrder(Node* node, std::unordered_map<const Node*, int>& order, int& counter)
{
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) {
        numberInDrawingOrder(children.at(i), order, counter);
    }
    order[node] = counter++;
    for (; i < children.size(); ++i) {
        numberInDrawingOrder(children.at(i), order, counter);
    }
}

bool isSelfOrDescendant(const Node* node, const Node* ancestor)
{
    for (; node; node = node->getParent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
    releaseDetached();
}

void EventDispatcher::addListener(EventListener* listener)
{
    listener->retain();
    listener->_isRegistered = true;
    _listeners[listener->getListenerID()].push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (!listener || !node || listener->_isRegistered || !listener->checkAvailable()) {
        log("EventDispatcher: refused a scene-graph listener (null, registered or without callbacks)");
        return;
    }
    listener->_node = node;
    listener->_fixedPriority = 0;
    listener->_paused = !node->isRunning();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    if (!listener || listener->_isRegistered || fixedPriority == 0 || !listener->checkAvailable()) {
        log("EventDispatcher: refused a fixed-priority listener (null, registered, priority 0 or no callbacks)");
        return;
    }
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_paused = false;
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::detach(EventListener* listener)
{
    auto found = _listeners.find(listener->getListenerID());
    if (found == _listeners.end()) {
        return;
    }
    auto& list = found->second;
    auto it = std::find(list.begin(), list.end(), listener);
    if (it == list.end()) {
        return;
    }
    list.erase(it);
    listener->_isRegistered = false;
    listener->_node = nullptr;
    // A listener may be removing itself from inside its callback: keep it until dispatch ends.
    _detached.push_back(listener);
    releaseDetached();
}

void EventDispatcher::releaseDetached()
{
    if (_inDispatch > 0) {
        return;
    }
    std::vector<EventListener*> detached;
    detached.swap(_detached);
    for (EventListener* listener : detached) {
        listener->release();
    }
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (listener && listener->_isRegistered) {
        detach(listener);
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type listenerType)
{
    std::vector<EventListener*> matching;
    for (const auto& entry : _listeners) {
        for (EventListener* listener : entry.second) {
            if (listener->getType() == listenerType) {
                matching.push_back(listener);
            }
        }
    }
    for (EventListener* listener : matching) {
        detach(listener);
    }
}

void EventDispatcher::forEachListenerOfTarget(Node* target, bool recursive,
                                              const std::function<void(EventListener*)>& action)
{
    std::vector<EventListener*> matching;
    for (const auto& entry : _listeners) {
        for (EventListener* listener : entry.second) {
            const Node* node = listener->_node;
            if (node && (node == target || (recursive && isSelfOrDescendant(node, target)))) {
                matching.push_back(listener);
            }
        }
    }
    for (EventListener* listener : matching) {
        action(listener);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive)
{
    forEachListenerOfTarget(target, recursive, [this](EventListener* listener) { detach(listener); });
}

void EventDispatcher::removeCustomEventListeners(const std::string& customEventName)
{
    auto found = _listeners.find(customEventName);
    if (found == _listeners.end()) {
        return;
    }
    const std::vector<EventListener*> listeners = found->second;
    for (EventListener* listener : listeners) {
        detach(listener);
    }
}

void EventDispatcher::removeAllEventListeners()
{
    std::vector<EventListener*> all;
    for (const auto& entry : _listeners) {
        all.insert(all.end(), entry.second.begin(), entry.second.end());
    }
    for (EventListener* listener : all) {
        detach(listener);
    }
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive)
{
    forEachListenerOfTarget(target, recursive, [](EventListener* listener) { listener->_paused = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive)
{
    forEachListenerOfTarget(target, recursive, [](EventListener* listener) { listener->_paused = false; });
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority)
{
    if (listener && listener->_isRegistered && !listener->_node && fixedPriority != 0) {
        listener->_fixedPriority = fixedPriority;
    }
}

bool EventDispatcher::hasEventListener(const EventListener::ListenerID& listenerID) const
{
    auto found = _listeners.find(listenerID);
    return found != _listeners.end() && !found->second.empty();
}

std::vector<EventListener*> EventDispatcher::orderedListeners(const EventListener::ListenerID& id) const
{
    auto found = _listeners.find(id);
    if (found == _listeners.end()) {
        return {};
    }
    std::vector<EventListener*> below;
    std::vector<EventListener*> graph;
    std::vector<EventListener*> above;
    for (EventListener* listener : found->second) {
        (listener->_node ? graph : listener->_fixedPriority < 0 ? below : above).push_back(listener);
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) { return a->_fixedPriority < b->_fixedPriority; };
    std::stable_sort(below.begin(), below.end(), byPriority);
    std::stable_sort(above.begin(), above.end(), byPriority);
    if (!graph.empty()) {
        // Top-most first; nodes outside the running scene come last.
        std::unordered_map<const Node*, int> order;
        int counter = 0;
        if (Scene* scene = Director::getInstance()->getRunningScene()) {
            numberInDrawingOrder(scene, order, counter);
        }
        auto rank = [&order](const EventListener* l) {
            auto it = order.find(l->_node);
            return it == order.end() ? -1 : it->second;
        };
        std::stable_sort(graph.begin(), graph.end(),
                         [&rank](const EventListener* a, const EventListener* b) { return rank(a) > rank(b); });
    }
    below.insert(below.end(), graph.begin(), graph.end());
    below.insert(below.end(), above.begin(), above.end());
    return below;
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!_isEnabled || !event) {
        return;
    }
    ++_inDispatch;
    for (EventListener* listener : orderedListeners(listenerIdFor(event))) {
        if (!listener->_isRegistered || listener->_paused || !listener->_isEnabled) {
            continue;
        }
        event->setCurrentTarget(listener->_node);
        listener->_onEvent(event);
        if (event->isStopped()) {
            break;
        }
    }
    event->setCurrentTarget(nullptr);
    --_inDispatch;
    releaseDetached();
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData)
{
    EventCustom event(eventName);
    event.setUserData(optionalUserData);
    dispatchEvent(&event);
}

} // namespace cocos2d
