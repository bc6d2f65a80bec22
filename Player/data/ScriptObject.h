// A plug-in script's object as the records read it. The plug-in interface adapts its script
// engine's objects to this; the records stay free of any engine header.
#pragma once

#include <memory>
#include <string>

namespace vexa {
namespace data {

class ScriptObject {
public:
    virtual ~ScriptObject() = default;

    // Each reader stores the named property in out and answers true when the property holds a
    // usable value of that kind; otherwise it leaves out alone and answers false.
    virtual bool readInt(const char* name, int& out) const = 0;
    virtual bool readBool(const char* name, bool& out) const = 0;
    virtual bool readDouble(const char* name, double& out) const = 0;
    virtual bool readText(const char* name, std::string& out) const = 0;
    // A script text: a text as it is, a number in "%d" (whole numbers an int holds) or "%f" form,
    // a boolean "true" or "false", and null "null".
    virtual bool readScriptText(const char* name, std::string& out) const = 0;

    // The named property when it is a plain object; null otherwise.
    virtual std::unique_ptr<ScriptObject> property(const char* name) const = 0;

    virtual bool isArray() const = 0;
    virtual unsigned length() const = 0;
    // Element index of an array when it is an object; null otherwise.
    virtual std::unique_ptr<ScriptObject> element(unsigned index) const = 0;
};

} // namespace data
} // namespace vexa
