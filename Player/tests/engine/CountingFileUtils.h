// A file access that notes the whole-file reads, as the decrypting file access of a built game
// sees them.
#pragma once

#include "platform/CCFileUtils.h"

#include <string>
#include <vector>

namespace enginetest {

class CountingFileUtils : public cocos2d::FileUtils {
public:
    using cocos2d::FileUtils::getContents;
    Status getContents(const std::string& filename, cocos2d::ResizableBuffer* buffer) const override
    {
        names.push_back(filename);
        return cocos2d::FileUtils::getContents(filename, buffer);
    }
    mutable std::vector<std::string> names;
};

} // namespace enginetest
