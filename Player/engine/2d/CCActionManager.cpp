/*
 * Keeps one Element per target in _targets and drives its actions from update. Removal has two
 * stages: discard empties the slot and parks the pointer in _discarded, then collectGarbage
 * compacts the slots, drops empty elements and gives back the references. collectGarbage does
 * nothing while _updating is above zero, so slots, elements and action pointers hold still during
 * a pass, and update calls it at the end. The manager holds one reference to each added action and
 * one to each target that has an Element.
 */
#include "2d/CCActionManager.h"

#include "2d/CCAction.h"
#include "2d/CCNode.h"

#include <algorithm>

namespace cocos2d {

// Held through unique_ptr, so an Element* stays valid when _targets grows during a step.
struct ActionManager::Element {
    Node* target;
    std::vector<Action*> actions; // null slots are removed actions, compacted after each pass
    // Belongs to the element, so it is lost once the target's last action is collected.
    bool paused;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    removeAllActions();
    collectGarbage();
}

ActionManager::Element* ActionManager::find(const Node* target) const
{
    for (const auto& element : _targets) {
        if (element->target == target) {
            return element.get();
        }
    }
    return nullptr;
}

// The paused argument counts only when this call creates the element. Adding with paused = false
// to a target that is already paused leaves the new action waiting for resumeTarget.
void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) {
        return;
    }
    Element* element = find(target);
    if (!element) {
        target->retain();
        _targets.push_back(std::unique_ptr<Element>(new Element{target, {}, paused}));
        element = _targets.back().get();
    }
    // Retained and stored first, so a lookup made from startWithTarget already finds the action.
    action->retain();
    element->actions.push_back(action);
    action->startWithTarget(target);
}

// The slot must be occupied, or a null would be parked for release. Nulling instead of erasing
// keeps the indices of a running pass: if B in [A, B, C] removes A, the slots become [null, B, C]
// and C is still stepped at index 2.
void ActionManager::discard(Element& element, size_t index)
{
    Action* action = element.actions[index];
    element.actions[index] = nullptr;
    _discarded.push_back(action);
}

void ActionManager::removeAllActions()
{
    for (const auto& element : _targets) {
        removeAllActionsFromTarget(element->target);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Element* element = find(target);
    if (!element) {
        return;
    }
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i]) {
            discard(*element, i);
        }
    }
    collectGarbage();
}

void ActionManager::removeAction(Action* action)
{
    if (!action) {
        return;
    }
    // An action that was already discarded is in no slot any more, so removing it twice releases
    // it once.
    Element* element = find(action->getOriginalTarget());
    if (!element) {
        return;
    }
    auto it = std::find(element->actions.begin(), element->actions.end(), action);
    if (it != element->actions.end()) {
        discard(*element, static_cast<size_t>(it - element->actions.begin()));
        collectGarbage();
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Element* element = find(target);
    if (!element) {
        return;
    }
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            discard(*element, i);
            // Only the earliest added match goes; later actions with the same tag stay.
            break;
        }
    }
    collectGarbage();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target)
{
    Element* element = find(target);
    if (!element) {
        return;
    }
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            discard(*element, i);
        }
    }
    collectGarbage();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (const Element* element = find(target)) {
        for (Action* action : element->actions) {
            if (action && action->getTag() == tag) {
                return action;
            }
        }
    }
    return nullptr;
}

ssize_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const Element* element = find(target);
    // Null slots are left out, but the actions of a paused target are counted.
    return element ? std::count_if(element->actions.begin(), element->actions.end(), [](Action* a) { return a; }) : 0;
}

ssize_t ActionManager::getNumberOfRunningActions() const
{
    ssize_t count = 0;
    for (const auto& element : _targets) {
        count += getNumberOfRunningActionsInTarget(element->target);
    }
    return count;
}

// Without an element this has no effect and is not remembered for actions added later.
void ActionManager::pauseTarget(Node* target)
{
    if (Element* element = find(target)) {
        element->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target)
{
    if (Element* element = find(target)) {
        element->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    const Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt)
{
    ++_updating;
    // Indices, not iterators: steps may add targets and actions (which run from the next frame).
    const size_t targetCount = _targets.size();
    for (size_t t = 0; t < targetCount && t < _targets.size(); ++t) {
        Element* element = _targets[t].get();
        if (element->paused) {
            continue;
        }
        const size_t actionCount = element->actions.size();
        for (size_t i = 0; i < actionCount; ++i) {
            Action* action = element->actions[i];
            if (!action) {
                continue;
            }
            action->step(dt);
            // The step may have removed this action. The pointer is still usable because its
            // release is held back, and an emptied slot means stop is not called here. stop may
            // remove it too, hence the second test before discard.
            if (element->actions[i] == action && action->isDone()) {
                action->stop();
                if (element->actions[i] == action) {
                    discard(*element, i);
                }
            }
        }
    }
    --_updating;
    collectGarbage();
}

void ActionManager::collectGarbage()
{
    if (_updating > 0) {
        return;
    }
    // Compact first, then release: releasing may run destructors that call back into here.
    std::vector<Node*> orphans;
    for (auto it = _targets.begin(); it != _targets.end();) {
        auto& actions = (*it)->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        if (actions.empty()) {
            orphans.push_back((*it)->target);
            it = _targets.erase(it);
        } else {
            ++it;
        }
    }
    // Swapped into a local list, so a nested call works on its own entries and cannot release
    // these again. Targets go last, so they outlive the release of their actions.
    std::vector<Action*> discarded;
    discarded.swap(_discarded);
    for (Action* action : discarded) {
        action->release();
    }
    for (Node* target : orphans) {
        target->release();
    }
}

} // namespace cocos2d
