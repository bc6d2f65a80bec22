#pragma once

#include <jsapi.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace cocos2d {

// A named argument of ScriptingCore::evalFunction: a value handed to a script as data.
struct ScriptArgument {
    std::string name;
    std::variant<int, double, bool, std::string> value;
};

/**
 * The JavaScript engine (SpiderMonkey): one context with one global object, living from start()
 * to cleanup(), used on the thread that started it.
 *
 * Every evaluation and call enters the global's realm itself. When a script throws, the error
 * reporter gets the file, line and message and the exception is cleared. A native that returns
 * false without setting an exception stops the running script: no catch or finally of the script
 * runs, the evaluation answers false, and nothing is reported.
 */
class ScriptingCore {
public:
    using ErrorReporter = std::function<void(const std::string& file, unsigned line, const std::string& message)>;
    using RegisterCallback = std::function<void(JSContext* cx, JS::HandleObject global)>;

    static ScriptingCore* getInstance();
    static void destroyInstance();

    /** Native bindings to define on every new global, in the order added. */
    void addRegisterCallback(RegisterCallback callback);

    /** Makes the context and the global (standard classes, `console`); runs the register callbacks. */
    bool start();
    /** Drops the global and the context; start() may follow. */
    void cleanup();
    bool isStarted() const { return _cx != nullptr; }

    JSContext* getGlobalContext() const { return _cx; }
    /** The global; the handle is a pointer to where the engine keeps it. Null before start(). */
    JS::HandleObject getGlobalObject() const;

    /** Runs a script file read through FileUtils (so encrypted files run as well). */
    bool runScript(const std::string& path);
    bool runScript(const std::string& path, JS::HandleObject global, JSContext* cx = nullptr);

    /** Evaluates a UTF-8 text in the global; false when it does not run to its end. */
    bool evalString(const char* string, JS::MutableHandleValue outVal, const char* filename = nullptr);
    bool evalString(const char* string);

    /**
     * Runs `body` as the body of a function whose parameters are the arguments' names, called with
     * their values: data given this way never becomes code.
     */
    bool evalFunction(const std::string& body, const std::vector<ScriptArgument>& arguments,
                      JS::MutableHandleValue outVal, const char* filename = nullptr);

    /** Calls a function value with `thisValue`; a throw is reported like an evaluation's. */
    bool callFunction(JS::HandleValue thisValue, JS::HandleValue function, const JS::HandleValueArray& args,
                      JS::MutableHandleValue rval);
    /** Calls owner[name](args...) when that member is a function; false otherwise. */
    bool executeFunctionWithOwner(JS::HandleValue owner, const char* name, const JS::HandleValueArray& args,
                                  JS::MutableHandleValue rval);

    /** Where script errors go; an empty reporter writes them to the engine's log. */
    void setErrorReporter(ErrorReporter reporter) { _errorReporter = std::move(reporter); }
    /** Reports and clears the pending exception; false when there was none. */
    bool reportPendingException();

private:
    ScriptingCore() = default;
    ~ScriptingCore();

    bool finish(bool ok);
    void report(const std::string& file, unsigned line, const std::string& message);

    JSContext* _cx = nullptr;
    std::unique_ptr<JS::PersistentRootedObject> _global;
    std::vector<RegisterCallback> _registerCallbacks;
    ErrorReporter _errorReporter;
};

} // namespace cocos2d
