#pragma once

#include "base/CCRef.h"

#include <sys/types.h>
#include <memory>
#include <vector>

namespace cocos2d {

class Action;
class Node;

/**
 * Steps the running actions once per frame (the director schedules it ahead of every other
 * update). Targets are visited in the order they got their first action, a target's actions in
 * the order they were added. A target and its actions stay alive while it has actions; an
 * action that is done is stopped and dropped. Actions may be added or removed from inside a step.
 */
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    ssize_t getNumberOfRunningActionsInTarget(const Node* target) const;
    ssize_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Element;

    Element* find(const Node* target) const;
    /** Detaches an action from its slot; its release waits until no step is running. */
    void discard(Element& element, size_t index);
    void collectGarbage();

    std::vector<std::unique_ptr<Element>> _targets;
    std::vector<Action*> _discarded;
    int _updating = 0;
};

} // namespace cocos2d
