#pragma once

#include "base/CCRef.h"

#include <string>

namespace cocos2d {

class Node;

/**
 * A behaviour attached to a node by name. The owner calls onAdd/onRemove when the component is
 * attached or detached, onEnter/onExit when the owner enters or leaves the running scene (also
 * at once when it is attached to or detached from a node that is already running), and update
 * from the owner's update.
 */
class Component : public Ref {
public:
    Component() = default;
    static Component* create();
    ~Component() override;

    virtual bool init();

    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    Node* getOwner() const { return _owner; }
    virtual void setOwner(Node* owner) { _owner = owner; }
    virtual bool isEnabled() const { return _enabled; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }

    virtual void update(float delta);
    virtual void onEnter();
    virtual void onExit();
    virtual void onAdd();
    virtual void onRemove();

protected:
    Node* _owner = nullptr;
    std::string _name;
    bool _enabled = true;
};

} // namespace cocos2d
