// Holds one reference to a cocos2d::Ref object for as long as it is set.
#pragma once

namespace vexa {
namespace data {

template <class T>
class Retained {
public:
    Retained() = default;
    ~Retained()
    {
        if (_object)
            _object->release();
    }
    Retained(const Retained&) = delete;
    Retained& operator=(const Retained&) = delete;

    T* get() const { return _object; }

    // Retains the new object before releasing the old one, which may own it.
    void reset(T* object)
    {
        if (object == _object)
            return;
        if (object)
            object->retain();
        if (_object)
            _object->release();
        _object = object;
    }

private:
    T* _object = nullptr;
};

} // namespace data
} // namespace vexa
