// Field declarations shared by the data records: each field gets its virtual getter and setter.
#pragma once

#include "data/EngineTypes.h"
#include "data/ListField.h"
#include "data/Retained.h"

namespace vexa {
namespace data {

// The C text of a string field; an empty text when the field holds none.
inline const char* textOf(const cocos2d::__String* text)
{
    return text ? text->getCString() : "";
}

} // namespace data
} // namespace vexa

#define VEXA_VALUE(Type, Name, initial)                                                                \
public:                                                                                                \
    virtual Type get##Name() const { return m##Name; }                                                 \
    virtual void set##Name(Type value) { m##Name = value; }                                            \
                                                                                                       \
private:                                                                                               \
    Type m##Name = initial;

#define VEXA_RETAIN(Type, Name)                                                                        \
public:                                                                                                \
    virtual Type* get##Name() const { return m##Name.get(); }                                          \
    virtual void set##Name(Type* value) { m##Name.reset(value); }                                      \
                                                                                                       \
private:                                                                                               \
    ::vexa::data::Retained<Type> m##Name;

// A list field (see ListField): getX makes a list read as empty when first asked for.
#define VEXA_LIST(Type, Name)                                                                          \
public:                                                                                                \
    virtual Type* get##Name() const { return m##Name.get(); }                                          \
    virtual void set##Name(Type* value) { m##Name.reset(value); }                                      \
                                                                                                       \
private:                                                                                               \
    ::vexa::data::ListField<Type> m##Name;

// A text field: the string object through getXString/setX, its C text through getX.
#define VEXA_TEXT(Name)                                                                                \
public:                                                                                                \
    virtual cocos2d::__String* get##Name##String() const { return m##Name.get(); }                     \
    virtual void set##Name(cocos2d::__String* value) { m##Name.reset(value); }                         \
    const char* get##Name() const { return ::vexa::data::textOf(m##Name.get()); }                      \
                                                                                                       \
private:                                                                                               \
    ::vexa::data::Retained<cocos2d::__String> m##Name;

// Lets createRecord reach the protected constructor and init of a record class.
#define VEXA_RECORD                                                                                    \
    template <class RecordT, class... Args>                                                            \
    friend RecordT* ::vexa::data::createRecord(Args&&... args);
