#include "debug/DebugExecuteLogWindow.h"

#include "base/CCDirector.h"
#include "base/CCString.h"
#include "base/ccMacros.h"

#include <imgui.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace vexa {
namespace {
// Numbers the lines of every log of the run; never reset.
int s_lineCounter = 0;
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
}

void DebugExecuteLogWindow::appendExecutionLog(const char* format, ...)
{
    char message[kMessageBytes];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof(message), format ? format : "", arguments);
    va_end(arguments);
    ++s_lineCounter;
    if (!_logList)
        return;
    if (_logList->count() > kMaxLines)
        _logList->removeObjectAtIndex(0);
    _logList->addObject(cocos2d::__String::createWithFormat("%04d %s", s_lineCounter, message));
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
        if (ImGui::Button("Clear") && _logList)
            _logList->removeAllObjects();
        ImGui::SameLine();
        ImGui::PushItemWidth(-10.0f);
        ImGui::InputText("", _filter, sizeof(_filter));
        ImGui::PopItemWidth();
        ImGui::Separator();
        ImGui::BeginChild("scrolling", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
        ssize_t shown = 0;
        for (ssize_t i = 0; _logList && i < _logList->count(); ++i) {
            auto* line = dynamic_cast<cocos2d::__String*>(_logList->getObjectAtIndex(i));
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
