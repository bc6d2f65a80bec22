/*
 * Supplies the shorthand for object lifetime, callbacks and accessors that classes with retain(),
 * release() and autorelease() share. Creation goes through a non-throwing new, then init, then
 * autorelease, so a caller gets either a fully set up object or null. The retaining setter is
 * built from the retain and release macros here, and the callback macros wrap std::bind.
 */
#pragma once
// Small helper macros in the engine's customary spelling.

#include <cassert>
#include <functional>
#include <new>

// The argument is evaluated more than once and assigned to, so it must be a plain variable or
// field without side effects. The do/while makes the macro a single statement that takes a
// semicolon.
#define CC_SAFE_DELETE(p) do { delete (p); (p) = nullptr; } while (0)
#define CC_SAFE_DELETE_ARRAY(p) do { delete[] (p); (p) = nullptr; } while (0)
#define CC_SAFE_FREE(p) do { if (p) { free(p); (p) = nullptr; } } while (0)
// Leaves the pointer as it was, so it may dangle afterwards; the _NULL form clears it for pointers
// that are used again.
#define CC_SAFE_RELEASE(p) do { if (p) { (p)->release(); } } while (0)
#define CC_SAFE_RELEASE_NULL(p) do { if (p) { (p)->release(); (p) = nullptr; } } while (0)
#define CC_SAFE_RETAIN(p) do { if (p) { (p)->retain(); } } while (0)
// Not wrapped in do/while like the others, because the break would then leave that wrapper instead
// of the caller's loop.
#define CC_BREAK_IF(cond) if (cond) break

// With NDEBUG defined neither argument is evaluated, so cond must not do work the program depends
// on. A string literal as msg is non-null, so it leaves the condition unchanged and shows up in
// the assertion text.
#define CCASSERT(cond, msg) assert((cond) && (msg))

#define CC_DEGREES_TO_RADIANS(angle) ((angle) * 0.01745329252f)
#define CC_RADIANS_TO_DEGREES(angle) ((angle) * 57.29577951f)

// The digit in the name is the number of call-time arguments passed on; extra macro arguments are
// copied into the binding and follow them. The selector is written Class::method. A raw target
// pointer is stored without a retain, so the object must outlive the callback.
#define CC_CALLBACK_0(selector, target, ...) std::bind(&selector, target, ##__VA_ARGS__)
#define CC_CALLBACK_1(selector, target, ...) std::bind(&selector, target, std::placeholders::_1, ##__VA_ARGS__)
#define CC_CALLBACK_2(selector, target, ...) \
    std::bind(&selector, target, std::placeholders::_1, std::placeholders::_2, ##__VA_ARGS__)
#define CC_CALLBACK_3(selector, target, ...) \
    std::bind(&selector, target, std::placeholders::_1, std::placeholders::_2, std::placeholders::_3, ##__VA_ARGS__)

namespace cocos2d {
/**
 * The body of a create() for a class with a public constructor: a new T, set up by init(T*);
 * autoreleased, or null (and deleted) when init fails.
 */
template <class T, class Init>
T* createAutoreleased(Init init)
{
    // A failed allocation gives null, which skips init and makes the delete below a no-op.
    T* object = new (std::nothrow) T();
    if (object && init(object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}
} // namespace cocos2d

// create() for classes whose init() takes no arguments; expanded in the class, so it may use a
// protected constructor.
#define CREATE_FUNC(__TYPE__)                                \
    static __TYPE__* create()                                \
    {                                                        \
        __TYPE__* object = new (std::nothrow) __TYPE__();    \
        if (object && object->init()) {                      \
            object->autorelease();                           \
            return object;                                   \
        }                                                    \
        delete object;                                       \
        return nullptr;                                      \
    }

// Accessor pairs. The _RETAIN form retains the new object and releases the old one.
#define CC_SYNTHESIZE(varType, varName, funName)                      \
protected:                                                            \
    varType varName;                                                  \
public:                                                               \
    virtual varType get##funName() const { return varName; }          \
    virtual void set##funName(varType var) { varName = var; }

// The getter returns a reference into the object: it shows later changes by the setter and must
// not outlive the object.
#define CC_SYNTHESIZE_PASS_BY_REF(varType, varName, funName)          \
protected:                                                            \
    varType varName;                                                  \
public:                                                               \
    virtual const varType& get##funName() const { return varName; }   \
    virtual void set##funName(const varType& var) { varName = var; }

// For pointer types with retain() and release(). Retaining first matters when the old object holds
// the last reference to the new one: releasing first could destroy it. The macro neither
// initialises the field nor releases it at destruction, so the class must set it to null before
// the first set and release it at the end.
#define CC_SYNTHESIZE_RETAIN(varType, varName, funName)               \
private:                                                              \
    varType varName;                                                  \
public:                                                               \
    virtual varType get##funName() const { return varName; }          \
    virtual void set##funName(varType var)                            \
    {                                                                 \
        if (varName != var) {                                         \
            CC_SAFE_RETAIN(var);                                      \
            CC_SAFE_RELEASE(varName);                                 \
            varName = var;                                            \
        }                                                             \
    }
