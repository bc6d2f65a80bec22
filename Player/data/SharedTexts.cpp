/*
 * Keeps one text table current per thread, linked to the table it replaced, and text() searches
 * the current one alone.
 */
#include "data/SharedTexts.h"

#include "data/EngineTypes.h"

namespace vexa {
namespace data {
namespace {
thread_local SharedTexts* current = nullptr;
} // namespace

SharedTexts::SharedTexts() : _outer(current)
{
    current = this;
}

SharedTexts::~SharedTexts()
{
    // Tables must end in reverse order of creation, on the thread that made them, or a dead one
    // could become current.
    current = _outer;
    for (auto& entry : _texts)
        entry.second->release();
}

cocos2d::__String* SharedTexts::text(std::string_view content)
{
    if (!current)
        return cocos2d::__String::create(std::string(content));
    auto found = current->_texts.find(content);
    if (found != current->_texts.end())
        return found->second;
    auto* shared = new cocos2d::__String(std::string(content));
    // The key views the new string's own buffer, as content may not outlive the call. The table
    // keeps the reference from new until the destructor releases it.
    current->_texts.emplace(std::string_view(shared->getCString(), content.size()), shared);
    return shared;
}

} // namespace data
} // namespace vexa
