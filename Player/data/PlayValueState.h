// The run-time state of one switch or variable value: the current value, the value before the
// last change, and for linked entries the value assigned from outside that the entry's object has
// not taken over yet.
#pragma once

namespace vexa {
namespace data {

template <class T>
class PlayValueState {
public:
    T value() const { return _value; }
    bool hasExternalValue() const { return _hasExternal; }

    // Whether the last change turned a switch on (true) or off (false) is told by these two.
    T oldValue() const { return _oldValue; }

    // A linked entry also keeps v for its object to take over; answers the previous value.
    T set(T v, bool linked)
    {
        const T previous = _value;
        _oldValue = _value;
        _value = v;
        if (linked) {
            _external = v;
            _hasExternal = true;
        }
        return previous;
    }

    // The object reports its live value v once per tick; a value assigned meanwhile wins.
    T setExternal(T v, bool linked)
    {
        const T previous = _value;
        _oldValue = _value;
        if (linked && _hasExternal) {
            _value = _external;
            clearExternal();
        } else {
            _value = v;
        }
        return previous;
    }

    void initValue(T v)
    {
        _value = v;
        _oldValue = v;
        clearExternal();
    }

    // As initValue, but a value assigned from outside stays marked as pending, now as the empty
    // value.
    void initValueKeepingPending(T v)
    {
        _value = v;
        _oldValue = v;
        _external = T{};
    }

private:
    void clearExternal()
    {
        _external = T{};
        _hasExternal = false;
    }

    T _value{};
    T _oldValue{};
    T _external{};
    bool _hasExternal = false;
};

} // namespace data
} // namespace vexa
