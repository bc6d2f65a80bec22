#pragma once

#include "2d/CCActionInstant.h"

#include <functional>

namespace vexa {

/**
 * An instant action holding a predicate. It acts only inside `vexa::Sequence`, which waits at it
 * until the predicate answers true. The answer is kept until the next update, so one frame asks
 * the predicate at most once.
 */
class IfCallFunc : public cocos2d::ActionInstant {
public:
    static IfCallFunc* create(const std::function<bool()>& func);
    bool initWithFunction(const std::function<bool()>& func);

    IfCallFunc* reverse() const override;
    IfCallFunc* clone() const override;
    /** Clears the kept answer, so the next execute asks the predicate again. */
    void update(float time) override;
    /** The kept answer, or the predicate's when none is kept; false without a predicate. */
    virtual bool execute();
    virtual bool result() const { return _result; }

private:
    std::function<bool()> _func;
    bool _result = false;
    bool _executed = false;
};

} // namespace vexa
