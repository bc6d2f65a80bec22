#pragma once

#include "platform/CCFileUtils.h"

#include <string>

namespace cocos2d {

/**
 * The game's file access: files that a built game stored encrypted are decrypted on every
 * whole-file read, so images, sounds, fonts, scripts and the project data all read as plain.
 * Until a key is set every file reads as stored.
 */
class FileUtilsRuntime : public FileUtils {
public:
    using FileUtils::getContents;

    Status getContents(const std::string& filename, ResizableBuffer* buffer) const override;

    /**
     * Sets the build key once at start-up, before any loader thread reads. A key of 32 bytes or
     * more does not fit the key store and is refused (false, no key).
     */
    static bool setKey(const std::string& key);
    static bool hasKey();
    /** Whether the file on disk carries the tag of an encrypted file, whether or not a key is set. */
    static bool isStoredEncrypted(const std::string& filename);
};

} // namespace cocos2d
