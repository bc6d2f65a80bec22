/*
 * Runs scripts in one SpiderMonkey context with one global object. start() builds the context, the
 * global, console and the node classes in that order, then runs the register callbacks; cleanup()
 * takes it all down, the context last. The evaluating methods share one path: enter the global's
 * realm, hand the source or function to the engine, and pass the outcome through finish(), which
 * turns a pending exception into one report() call. start() has to succeed first, because without
 * a context these methods answer false.
 */
#include "scripting/ScriptingCore.h"

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"
#include "scripting/js_manual_conversions.h"
#include "scripting/js_node_classes.h"
#include "scripting/js_node_proxies.h"
#include "scripting/js_object_helpers.h"

#include <js/CallAndConstruct.h>
#include <js/CompilationAndEvaluation.h>
#include <js/ErrorReport.h>
#include <js/Exception.h>
#include <js/GlobalObject.h>
#include <js/Initialization.h>
#include <js/PropertyAndElement.h>
#include <js/SourceText.h>
#include <js/Stack.h>

#include <cstdlib>
#include <cstring>

namespace cocos2d {

namespace {

ScriptingCore* s_sharedScriptingCore = nullptr;

// Recursion deeper than this ends in a "too much recursion" error instead of a crash; well
// inside the 8 MB main thread stack.
constexpr size_t kNativeStackQuota = 1024 * 1024;

const JSClass kGlobalClass = {"global", JSCLASS_GLOBAL_FLAGS, &JS::DefaultGlobalClassOps, nullptr, nullptr, nullptr};

// At exit: the engine's helper threads must be stopped before its statics go.
void shutDownEngine()
{
    // The context has to be destroyed before JS_ShutDown, so the singleton goes first; its
    // destructor runs cleanup().
    ScriptingCore::destroyInstance();
    JS_ShutDown();
}

// The static's initialiser runs on the first call only, so a failed JS_Init is remembered and not
// tried again. The exit handler is registered only after JS_Init has succeeded, and atexit answers
// 0 on success.
bool engineReady()
{
    // JS_Init once per process; contexts come and go until the program ends.
    static const bool ready = JS_Init() && std::atexit(shutDownEngine) == 0;
    return ready;
}

// console.log(...): the arguments as text, separated by one blank, as one log line.
bool consoleLog(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    std::string line;
    for (unsigned i = 0; i < args.length(); ++i) {
        // jsval_to_std_string turns null into an empty text, so null is spelled out here:
        // console.log("a", null, 1) logs "a null 1".
        std::string text = "null";
        if (!args[i].isNull() && !jsval_to_std_string(cx, args[i], &text))
            return false;
        line += (i ? " " : "") + text;
    }
    // The line goes in as an argument, not as the format, so a percent sign in script text is
    // printed as it is.
    cocos2d::log("%s", line.c_str());
    args.rval().setUndefined();
    return true;
}

std::string withoutByteOrderMark(std::string text)
{
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    return text;
}

} // namespace

ScriptingCore* ScriptingCore::getInstance()
{
    if (!s_sharedScriptingCore)
        s_sharedScriptingCore = new ScriptingCore();
    return s_sharedScriptingCore;
}

void ScriptingCore::destroyInstance()
{
    delete s_sharedScriptingCore;
    s_sharedScriptingCore = nullptr;
}

ScriptingCore::~ScriptingCore()
{
    cleanup();
}

void ScriptingCore::addRegisterCallback(RegisterCallback callback)
{
    _registerCallbacks.push_back(std::move(callback));
}

// Starting again tears down the old context first, so script state does not survive a second
// start, while the register callbacks and the error reporter stay.
bool ScriptingCore::start()
{
    cleanup();
    if (!engineReady())
        return false;
    _cx = JS_NewContext(JS::DefaultHeapMaxBytes);
    if (!_cx)
        return false;
    JS_SetNativeStackQuota(_cx, kNativeStackQuota);
    JS::RealmOptions options;
    // Self-hosted code is part of the engine's own library and must be loaded before the first
    // global is made.
    if (!JS::InitSelfHostedCode(_cx)) {
        cleanup();
        return false;
    }
    JSObject* global = JS_NewGlobalObject(_cx, &kGlobalClass, nullptr, JS::FireOnNewGlobalHook, options);
    if (!global) {
        cleanup();
        return false;
    }
    // The persistent root keeps the global alive between calls and is updated when the collector
    // moves the object.
    _global = std::make_unique<JS::PersistentRootedObject>(_cx, global);
    JSAutoRealm realm(_cx, global);
    JS::RootedObject console(_cx);
    bool ok = JS::InitRealmStandardClasses(_cx);
    ok = ok && (console = JS_DefineObject(_cx, *_global, "console", nullptr, JSPROP_ENUMERATE));
    ok = ok && defineNatives(_cx, console, {{"log", consoleLog}});
    ok = ok && registerNodeClasses(_cx, *_global);
    if (!ok) {
        cleanup();
        return false;
    }
    // The callbacks run last and inside the realm, so they can rely on console and cc being there.
    for (const auto& callback : _registerCallbacks)
        callback(_cx, *_global);
    return true;
}

void ScriptingCore::cleanup()
{
    // The persistent root must be released while its context still exists, so JS_DestroyContext
    // comes last. Nulling _cx makes isStarted() answer false and lets a second cleanup() skip the
    // destruction.
    NodeProxies::clear();
    _global.reset();
    if (_cx) {
        JS_DestroyContext(_cx);
        _cx = nullptr;
    }
}

JS::HandleObject ScriptingCore::getGlobalObject() const
{
    return _global ? JS::HandleObject(*_global) : JS::HandleObject(nullptr);
}

bool ScriptingCore::runScript(const std::string& path)
{
    return runScript(path, getGlobalObject(), _cx);
}

bool ScriptingCore::runScript(const std::string& path, JS::HandleObject global, JSContext* cx)
{
    if (!cx)
        cx = _cx;
    if (!cx || !global)
        return false;
    if (!FileUtils::getInstance()->isFileExist(path)) {
        report(path, 0, "cannot read the script file");
        return false;
    }
    // The source below only borrows this text, so it has to live until Evaluate returns.
    const std::string text = withoutByteOrderMark(FileUtils::getInstance()->getStringFromFile(path));
    JSAutoRealm realm(cx, global);
    JS::CompileOptions options(cx);
    options.setFileAndLine(path.c_str(), 1);
    JS::SourceText<mozilla::Utf8Unit> source;
    JS::RootedValue result(cx);
    const bool ok = source.init(cx, text.data(), text.size(), JS::SourceOwnership::Borrowed) &&
                    JS::Evaluate(cx, options, source, &result);
    return finish(ok);
}

bool ScriptingCore::evalString(const char* string)
{
    if (!_cx)
        return false;
    JS::RootedValue ignored(_cx);
    return evalString(string, &ignored);
}

bool ScriptingCore::evalString(const char* string, JS::MutableHandleValue outVal, const char* filename)
{
    if (!_cx || !string)
        return false;
    JSAutoRealm realm(_cx, *_global);
    JS::CompileOptions options(_cx);
    if (filename)
        options.setFileAndLine(filename, 1);
    JS::SourceText<mozilla::Utf8Unit> source;
    const bool ok = source.init(_cx, string, std::strlen(string), JS::SourceOwnership::Borrowed) &&
                    JS::Evaluate(_cx, options, source, outVal);
    return finish(ok);
}

// The arguments become real parameters of a compiled function: the body "return a + b;" with a = 1
// and b = 2 gives 3. A string holding quotes or code stays one string value.
bool ScriptingCore::evalFunction(const std::string& body, const std::vector<ScriptArgument>& arguments,
                                 JS::MutableHandleValue outVal, const char* filename)
{
    if (!_cx)
        return false;
    JSAutoRealm realm(_cx, *_global);
    std::vector<const char*> names;
    JS::RootedValueVector values(_cx);
    for (const ScriptArgument& argument : arguments) {
        // These pointers lead into the caller's argument list, which outlives the compilation
        // below.
        names.push_back(argument.name.c_str());
        JS::RootedValue value(_cx);
        if (const auto* text = std::get_if<std::string>(&argument.value)) {
            if (!std_string_to_jsval(_cx, *text, &value))
                return finish(false);
        } else if (const auto* integer = std::get_if<int>(&argument.value)) {
            value.setInt32(*integer);
        } else if (const auto* number = std::get_if<double>(&argument.value)) {
            value.setNumber(*number);
        } else {
            value.setBoolean(std::get<bool>(argument.value));
        }
        if (!values.append(value))
            return finish(false);
    }
    JS::CompileOptions options(_cx);
    if (filename)
        options.setFileAndLine(filename, 1);
    JS::SourceText<mozilla::Utf8Unit> source;
    // With an empty scope chain the function sees its parameters and the global, nothing else.
    JS::RootedObjectVector emptyScope(_cx);
    if (!source.init(_cx, body.data(), body.size(), JS::SourceOwnership::Borrowed))
        return finish(false);
    JS::RootedFunction function(_cx, JS::CompileFunction(_cx, emptyScope, options, "script",
                                                         static_cast<unsigned>(names.size()), names.data(), source));
    // A body that does not compile leaves function null, and finish() reports the syntax error
    // like a thrown one.
    return finish(function && JS_CallFunction(_cx, *_global, function, values, outVal));
}

// The function value need not be checked first: calling something that is not callable throws in
// the engine, and finish() reports it.
bool ScriptingCore::callFunction(JS::HandleValue thisValue, JS::HandleValue function, const JS::HandleValueArray& args,
                                 JS::MutableHandleValue rval)
{
    if (!_cx)
        return false;
    JSAutoRealm realm(_cx, *_global);
    return finish(JS::Call(_cx, thisValue, function, args, rval));
}

bool ScriptingCore::executeFunctionWithOwner(JS::HandleValue owner, const char* name, const JS::HandleValueArray& args,
                                             JS::MutableHandleValue rval)
{
    if (!_cx || !owner.isObject())
        return false;
    JSAutoRealm realm(_cx, *_global);
    JS::RootedObject ownerObject(_cx, &owner.toObject());
    JS::RootedValue function(_cx);
    // A getter may run script here, so a failure is reported. An absent member reads as undefined
    // and fails the next test quietly, with no report.
    if (!JS_GetProperty(_cx, ownerObject, name, &function))
        return finish(false);
    if (!function.isObject() || !JS::IsCallable(&function.toObject()))
        return false;
    return callFunction(owner, function, args, rval);
}

// Common exit of the evaluating methods: the outcome passes through unchanged. A false without a
// pending exception reports nothing, which is how a native can stop a script silently.
bool ScriptingCore::finish(bool ok)
{
    if (!ok)
        reportPendingException();
    return ok;
}

bool ScriptingCore::reportPendingException()
{
    if (!_cx || !JS_IsExceptionPending(_cx))
        return false;
    JS::ExceptionStack exception(_cx);
    if (!JS::StealPendingExceptionStack(_cx, &exception)) {
        JS_ClearPendingException(_cx);
        report(std::string(), 0, "uncaught exception");
        return true;
    }
    JS::ErrorReportBuilder builder(_cx);
    if (!builder.init(_cx, exception, JS::ErrorReportBuilder::WithSideEffects)) {
        JS_ClearPendingException(_cx);
        report(std::string(), 0, "uncaught exception");
        return true;
    }
    const JSErrorReport* errorReport = builder.report();
    const char* message = errorReport->message().c_str();
    report(errorReport->filename ? errorReport->filename : "", errorReport->lineno, message ? message : "");
    // Building the report may run script (toString) that throws again.
    JS_ClearPendingException(_cx);
    return true;
}

void ScriptingCore::report(const std::string& file, unsigned line, const std::string& message)
{
    if (_errorReporter)
        _errorReporter(file, line, message);
    else
        cocos2d::log("%s:%u:%s", file.empty() ? "no filename" : file.c_str(), line, message.c_str());
}

} // namespace cocos2d
