#pragma once

#include "2d/CCAction.h"

#include <functional>

namespace cocos2d {

/** An action of zero duration: its step calls update(1) once and it is done. */
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant() = default;
    ~ActionInstant() override = default;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;
    bool isDone() const override;
    void step(float dt) override;
    void update(float time) override;

};

/** Calls a function once. */
class CallFunc : public ActionInstant {
public:
    CallFunc() = default;
    ~CallFunc() override = default;

    static CallFunc* create(const std::function<void()>& func);
    bool initWithFunction(const std::function<void()>& func);

    virtual void execute();
    void update(float time) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

protected:
    std::function<void()> _function;
};

} // namespace cocos2d
