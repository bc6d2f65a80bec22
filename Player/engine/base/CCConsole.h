#pragma once

#include <functional>
#include <string>

namespace cocos2d {

/** Writes one formatted line to the engine's log (standard error unless redirected). */
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/** Redirects log lines (without the trailing newline); an empty function restores standard error. */
void setLogSink(std::function<void(const std::string&)> sink);

} // namespace cocos2d

#define CCLOG(...) cocos2d::log(__VA_ARGS__)
#define CCLOGERROR(...) cocos2d::log(__VA_ARGS__)
#define CCLOGWARN(...) cocos2d::log(__VA_ARGS__)
