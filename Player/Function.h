#pragma once

#include "base/CCRef.h"

#include <functional>

namespace vexa {

/** One callback held as a reference-counted object, so that callbacks can live in engine arrays. */
template <typename Callback>
class Function : public cocos2d::Ref {
public:
    static Function* create(const Callback& callback)
    {
        auto* function = new Function();
        function->init(callback);
        function->autorelease();
        return function;
    }

private:
    virtual bool init(const Callback& callback)
    {
        setFunc(callback);
        return true;
    }

public:
    virtual Callback getFunc() const { return _func; }
    virtual void setFunc(const Callback& callback) { _func = callback; }

protected:
    Function() = default;

private:
    Callback _func;
};

using VoidFunction = Function<std::function<void()>>;
using FloatFunction = Function<std::function<void(float)>>;

} // namespace vexa
