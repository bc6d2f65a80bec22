#pragma once

#include "2d/CCActionInterval.h"
#include "base/CCFloat.h"
#include "base/CCVector.h"

#include <cstdarg>

namespace vexa {

/**
 * Runs its actions one after another like the engine's sequence, but stops at an `IfCallFunc`
 * until its predicate answers true; its clock does not advance while it waits. It reports done
 * once its last action has been started (the sequences of the game flow end with a call).
 */
class Sequence : public cocos2d::ActionInterval {
public:
    /** The listed actions up to the terminating null; null when the first is null. */
    static Sequence* create(cocos2d::FiniteTimeAction* action1, ...) __attribute__((sentinel));
    static Sequence* createWithVariableList(cocos2d::FiniteTimeAction* action1, va_list args);
    static Sequence* create(const cocos2d::Vector<cocos2d::FiniteTimeAction*>& actions);
    ~Sequence() override = default;

    bool init(const cocos2d::Vector<cocos2d::FiniteTimeAction*>& actions);
    bool initWithVariableList(cocos2d::FiniteTimeAction* action1, va_list args);

    /** A sequence over the very same actions (not copies); null when there are none. */
    Sequence* clone() const override;
    Sequence* reverse() const override;
    bool isDone() const override;
    void startWithTarget(cocos2d::Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float time) override;

private:
    int _currentIndex = -1;
    cocos2d::Vector<cocos2d::FiniteTimeAction*> _actions;
    cocos2d::Vector<cocos2d::__Float*> _durationRates;
    cocos2d::Vector<cocos2d::__Float*> _startRates;
};

} // namespace vexa
