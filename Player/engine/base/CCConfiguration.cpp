/*
 * Keeps text pairs in a vector that is searched from the front by key, so the order of first
 * setting is also the order getInfo() prints. The single instance is made on first use, and its
 * constructor puts in the built-in entries.
 */
#include "base/CCConfiguration.h"

#include <algorithm>

namespace cocos2d {

static Configuration* s_configuration = nullptr;

Configuration* Configuration::getInstance()
{
    if (!s_configuration) {
        s_configuration = new Configuration();
    }
    return s_configuration;
}

void Configuration::destroyInstance()
{
    delete s_configuration;
    // With the pointer null, the next getInstance() starts over with the built-in entries; values
    // set by others are gone.
    s_configuration = nullptr;
}

Configuration::Configuration()
{
    setValue("cocos2d.x.version", "Tessal engine layer 3 (cocos2d-x 3 conventions)");
    setValue("cocos2d.x.compiled_with_gl_state_cache", "false");
}

std::string Configuration::getValue(const std::string& key, const std::string& defaultValue) const
{
    auto it = std::find_if(_values.begin(), _values.end(), [&key](const auto& entry) { return entry.first == key; });
    // Answers a copy, which a later setValue() does not change.
    return it == _values.end() ? defaultValue : it->second;
}

void Configuration::setValue(const std::string& key, const std::string& value)
{
    auto it = std::find_if(_values.begin(), _values.end(), [&key](const auto& entry) { return entry.first == key; });
    if (it == _values.end()) {
        _values.emplace_back(key, value);
    } else {
        it->second = value;
    }
}

std::string Configuration::getInfo() const
{
    std::string info;
    for (const auto& entry : _values) {
        info += entry.first + ": " + entry.second + "\n";
    }
    return info;
}

} // namespace cocos2d
