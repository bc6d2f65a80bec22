#pragma once

#include <string>
#include <utility>
#include <vector>

namespace cocos2d {

/**
 * Facts about the engine and the GL context as text pairs. The engine fills in its own
 * entries; the rendering side adds the GL ones ("gl.vendor", "gl.renderer", "gl.version", …)
 * once a context exists.
 */
class Configuration {
public:
    static Configuration* getInstance();
    static void destroyInstance();

    /** The value under the key, or the default when there is none. */
    std::string getValue(const std::string& key, const std::string& defaultValue = std::string()) const;
    /** Sets or replaces a value; replaced keys keep their place. */
    void setValue(const std::string& key, const std::string& value);
    /** Every entry as "key: value" lines in the order they were first set. */
    std::string getInfo() const;

private:
    Configuration();

    std::vector<std::pair<std::string, std::string>> _values;
};

} // namespace cocos2d
