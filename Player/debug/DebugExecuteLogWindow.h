#pragma once

#include "base/CCArray.h"

#include <initializer_list>
#include <string_view>

namespace vexa {

/**
 * The in-memory execution log: script errors, plug-in log calls and "Runtime error in …" lines,
 * numbered by one counter for the whole run and kept to about the last thousand.
 */
class DebugExecuteLogWindow : public cocos2d::Ref {
public:
    static constexpr ssize_t kMaxLines = 1000;
    static constexpr size_t kMessageBytes = 1024;

    static DebugExecuteLogWindow* create();

    /** Appends one line "%04d <text>"; the text is cut to 1023 bytes. Pass outside texts as "%s" arguments. */
    void appendExecutionLog(const char* format, ...) __attribute__((format(printf, 2, 3)));
    /** The same for a text made of pieces joined as they stand: for writers of many lines, no format to read. */
    void appendExecutionText(std::initializer_list<std::string_view> pieces);

protected:
    // Declared ahead of the list's accessors: the virtual slots come in this order.
    DebugExecuteLogWindow() = default;
    ~DebugExecuteLogWindow() override;
    virtual bool init();

public:
    /** The lines, oldest first. */
    virtual cocos2d::__Array* getLogList() const;
    virtual void setLogList(cocos2d::__Array* list);
    char* getFilter() { return _filter; }

    /** Draws the console (a strip along the bottom of the view) while the debug menu asks for it. */
    void draw();

private:
    // Keeps the numbered line, the oldest dropped past the limit.
    void keepLine(std::string_view line);
    void replaceOldestLine(std::string_view line);
    // Turns the list so that the oldest line comes first again.
    void putInOrder() const;

    cocos2d::__Array* _logList = nullptr;
    // A full log is a ring: a new line takes the oldest one's place, at this index, rather than
    // every line moving up by one. Put in order again whenever the list is handed out.
    mutable ssize_t _oldest = 0;
    char _filter[64] = {};
    ssize_t _shownLines = 0;
};

} // namespace vexa
