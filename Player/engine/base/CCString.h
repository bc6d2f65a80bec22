/*
 * Wraps a standard string in a reference-counted object that can be formatted, converted and
 * split. The text is public and can change after creation, so objects that share a pointer see
 * each other's edits; clone gives a separate one.
 */
#pragma once

#include "base/CCRef.h"

#include <cstdarg>
#include <string>
#include <utility>

namespace cocos2d {

// A forward declaration is enough, as the array is only returned by pointer.
class __Array;

/** A boxed text for the engine's containers. */
class __String : public Ref, public Clonable {
public:
    __String() = default;
    explicit __String(const std::string& text) : _string(text) {}
    // Null becomes an empty text, since a standard string must not be built from null.
    explicit __String(const char* text) : _string(text ? text : "") {}
    explicit __String(std::string&& text) : _string(std::move(text)) {}

    static __String* create(const std::string& text);
    static __String* create(std::string&& text);
    static __String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static __String* createWithData(const unsigned char* data, size_t length);
    static __String* createWithContentsOfFile(const std::string& filename);

    // The format position is 2 here but 1 in the static creator, because the implicit this counts
    // as the first argument.
    bool initWithFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The pointer is valid only until the text changes or the object dies.
    const char* getCString() const { return _string.c_str(); }
    // Counts bytes, so a UTF-8 character may count as more than one.
    int length() const { return static_cast<int>(_string.length()); }
    int compare(const char* text) const;

    int intValue() const;
    unsigned int uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    /** False for "", "0" and "false"; true otherwise. */
    bool boolValue() const;

    void append(const std::string& text) { _string.append(text); }
    void appendWithFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    /** Pieces between separators, as an autoreleased array of __String. */
    __Array* componentsSeparatedByString(const char* separator) const;

    bool isEqual(const Ref* other) const;
    __String* clone() const override;

    std::string _string;

private:
    // The caller starts and ends args; its contents are used up by the call.
    static std::string format(const char* format, va_list args);
};

} // namespace cocos2d
