#include "debug/DebugExecuteLogWindow.h"

#include "base/CCDirector.h"
#include "base/CCString.h"
#include "base/ccMacros.h"

#include <imgui.h>

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <typeinfo>

namespace vexa {
namespace {
// Numbers the lines of every log of the run; never reset, and wide enough never to run over in a
// session (a busy scene writes tens of thousands of lines a second).
long long s_lineCounter = 0;
// Room for a line's number (up to 19 digits) and its space.
constexpr size_t kNumberBytes = 24;

// Writes the line number at least four digits wide and a space: a format call for every line
// would cost more than the rest.
int writeLineNumber(char* out, long long number)
{
    char digits[kNumberBytes];
    const int count = static_cast<int>(std::to_chars(digits, digits + sizeof(digits), number).ptr - digits);
    int length = 0;
    for (int pad = count; pad < 4; ++pad)
        out[length++] = '0';
    std::memcpy(out + length, digits, static_cast<size_t>(count));
    length += count;
    out[length++] = ' ';
    out[length] = '\0';
    return length;
}
} // namespace

DebugExecuteLogWindow* DebugExecuteLogWindow::create()
{
    auto* window = new DebugExecuteLogWindow();
    if (!window->init()) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

DebugExecuteLogWindow::~DebugExecuteLogWindow() { CC_SAFE_RELEASE(_logList); }

bool DebugExecuteLogWindow::init()
{
    setLogList(cocos2d::__Array::create());
    std::memset(_filter, 0, sizeof(_filter));
    return _logList != nullptr;
}

void DebugExecuteLogWindow::setLogList(cocos2d::__Array* list)
{
    if (_logList == list)
        return;
    CC_SAFE_RETAIN(list);
    CC_SAFE_RELEASE(_logList);
    _logList = list;
    _oldest = 0;
}

cocos2d::__Array* DebugExecuteLogWindow::getLogList() const
{
    putInOrder();
    return _logList;
}

void DebugExecuteLogWindow::putInOrder() const
{
    if (_oldest == 0 || !_logList)
        return;
    // The list may have been shortened by a holder since the ring last turned.
    if (_oldest < _logList->count())
        std::rotate(_logList->begin(), _logList->begin() + _oldest, _logList->end());
    _oldest = 0;
}

void DebugExecuteLogWindow::appendExecutionLog(const char* format, ...)
{
    // The number goes in front of the message in one buffer: the message is formatted once.
    char line[kNumberBytes + kMessageBytes];
    const int numberLength = writeLineNumber(line, ++s_lineCounter);
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line + numberLength, kMessageBytes, format ? format : "", arguments);
    va_end(arguments);
    keepLine(std::string_view(line));
}

void DebugExecuteLogWindow::appendExecutionText(std::initializer_list<std::string_view> pieces)
{
    char line[kNumberBytes + kMessageBytes];
    char* out = line + writeLineNumber(line, ++s_lineCounter);
    // Cut where a formatted message is cut.
    size_t room = kMessageBytes - 1;
    for (std::string_view piece : pieces) {
        const size_t length = std::min(room, piece.size());
        std::memcpy(out, piece.data(), length);
        out += length;
        room -= length;
    }
    *out = '\0';
    keepLine(std::string_view(line, static_cast<size_t>(out - line)));
}

void DebugExecuteLogWindow::keepLine(std::string_view line)
{
    if (!_logList)
        return;
    if (_logList->count() > kMaxLines) {
        replaceOldestLine(line);
        return;
    }
    putInOrder();
    auto* text = new cocos2d::__String(std::string(line));
    _logList->addObject(text);
    text->release();
}

void DebugExecuteLogWindow::replaceOldestLine(std::string_view line)
{
    if (_oldest >= _logList->count())
        _oldest = 0;
    // The dropped line carries the new text when nothing else holds it, so a busy log turns
    // over without allocating. The lines are this log's own texts: their exact type is compared,
    // a cast that searches the class tree would cost as much as the rest of the line.
    cocos2d::Ref* entry = _logList->getObjectAtIndex(_oldest);
    auto* oldest = entry && typeid(*entry) == typeid(cocos2d::__String) ? static_cast<cocos2d::__String*>(entry) : nullptr;
    if (oldest && oldest->getReferenceCount() == 1) {
        oldest->_string.assign(line);
    } else {
        auto* text = new cocos2d::__String(std::string(line));
        _logList->replaceObjectAtIndex(_oldest, text);
        text->release();
    }
    _oldest = (_oldest + 1) % _logList->count();
}

void DebugExecuteLogWindow::draw()
{
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(0, display.y - 200.0f));
    ImGui::SetNextWindowSize(ImVec2(display.x, 200.0f));
    ImGui::SetNextWindowBgAlpha(0.5f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove
        | ImGuiWindowFlags_NoSavedSettings;
    if (ImGui::Begin("実行ログコンソール", nullptr, flags)) {
        cocos2d::__Array* lines = getLogList();
        if (ImGui::Button("Clear") && lines)
            lines->removeAllObjects();
        ImGui::SameLine();
        ImGui::PushItemWidth(-10.0f);
        // No label shows, but the field needs an id of its own in the window.
        ImGui::InputText("##filter", _filter, sizeof(_filter));
        ImGui::PopItemWidth();
        ImGui::Separator();
        ImGui::BeginChild("scrolling", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
        ssize_t shown = 0;
        for (ssize_t i = 0; lines && i < lines->count(); ++i) {
            auto* line = dynamic_cast<cocos2d::__String*>(lines->getObjectAtIndex(i));
            if (!line || (_filter[0] && !std::strstr(line->getCString(), _filter)))
                continue;
            ImGui::TextUnformatted(line->getCString());
            ++shown;
        }
        if (shown != _shownLines)
            ImGui::SetScrollHereY(0.5f);
        _shownLines = shown;
        ImGui::EndChild();
    }
    ImGui::End();
}

} // namespace vexa
