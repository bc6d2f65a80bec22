// A native plug-in for the plug-in tests: counts its calls where the test can read them, and, for
// a test that plays a game with the program, writes "initialized" to the file that
// TESSAL_TEST_NATIVE_PLUGIN_MARK names.
#include <cstdio>
#include <cstdlib>

struct JSContext;
class JSObject;

extern "C" {

__attribute__((visibility("default"))) int testNativePluginCalls[3] = {0, 0, 0};

__attribute__((visibility("default"))) bool initialize(const char*, JSContext*, JSObject* const*)
{
    ++testNativePluginCalls[0];
    if (const char* mark = std::getenv("TESSAL_TEST_NATIVE_PLUGIN_MARK")) {
        if (std::FILE* file = std::fopen(mark, "w")) {
            std::fputs("initialized", file);
            std::fclose(file);
        }
    }
    return true;
}

__attribute__((visibility("default"))) void update(float, JSContext*, JSObject* const*)
{
    ++testNativePluginCalls[1];
}

#ifndef TEST_PLUGIN_WITHOUT_FINALIZE
__attribute__((visibility("default"))) void finalize(JSContext*, JSObject* const*)
{
    ++testNativePluginCalls[2];
}
#endif
}
