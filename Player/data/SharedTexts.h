// While one lives on a thread, equal texts read from the project JSON there are one shared
// string: texts are never changed once read, and a project repeats many (names, scripts).
#pragma once

#include <string_view>
#include <unordered_map>

namespace cocos2d {
class __String;
}

namespace vexa {
namespace data {

class SharedTexts {
public:
    SharedTexts();
    ~SharedTexts();
    SharedTexts(const SharedTexts&) = delete;
    SharedTexts& operator=(const SharedTexts&) = delete;

    // A string with content that the caller does not own: the shared one while a SharedTexts
    // lives on this thread, else a new autoreleased one.
    static cocos2d::__String* text(std::string_view content);

private:
    // Keys view the content of the strings they lead to, which the table holds.
    std::unordered_map<std::string_view, cocos2d::__String*> _texts;
    SharedTexts* _outer;
};

} // namespace data
} // namespace vexa
