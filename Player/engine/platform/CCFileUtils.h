#pragma once

#include "base/CCData.h"

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace cocos2d {

/** A buffer that getContents can size and fill. */
class ResizableBuffer {
public:
    virtual ~ResizableBuffer() = default;
    virtual void resize(size_t size) = 0;
    virtual void* buffer() const = 0;
};

/** Over std::string or std::vector<char> and the like. */
template <class T>
class ResizableBufferAdapter : public ResizableBuffer {
public:
    explicit ResizableBufferAdapter(T* container) : _container(container) {}
    void resize(size_t size) override { _container->resize(size); }
    void* buffer() const override { return _container->empty() ? nullptr : &_container->front(); }

private:
    T* _container;
};

/** Over Data: its block is reallocated to exactly the size asked for, so its size is the content's. */
template <>
class ResizableBufferAdapter<Data> : public ResizableBuffer {
public:
    explicit ResizableBufferAdapter(Data* data) : _data(data) {}
    void resize(size_t size) override { _data->resize(size); }
    void* buffer() const override { return _data->getBytes(); }

private:
    Data* _data;
};

/**
 * File access. Every whole-file read of the engine and of the runtime (images, sounds, fonts,
 * JSON, scripts) goes through the one virtual getContents, so a subclass that overrides it (for
 * example to decrypt) sees them all; install such a subclass with setDelegate.
 *
 * Relative names are looked up in the search paths in order (by default the working folder),
 * then taken as they are. Writes are safe: the data goes to a temporary file beside the target,
 * which then replaces it by rename.
 */
class FileUtils {
public:
    enum class Status { OK = 0, NotExists, OpenFailed, ReadFailed, NotInitialized, TooLarge, ObtainSizeFailed };

    static FileUtils* getInstance();
    /** Replaces the instance (deleting the old one); the engine owns the new one. */
    static void setDelegate(FileUtils* delegate);
    static void destroyInstance();
    /** Counts the changes of the search paths and of the instance: a name resolved before the
     *  last change may resolve to another file now. */
    static unsigned int getSearchPathChanges();

    FileUtils();
    virtual ~FileUtils();
    virtual bool init();

    /** Reads the whole file into the buffer. */
    virtual Status getContents(const std::string& filename, ResizableBuffer* buffer) const;
    /** For std::string, std::vector<char> or Data (a subclass overriding getContents adds `using FileUtils::getContents;`). */
    template <class T, class = std::enable_if_t<!std::is_base_of<ResizableBuffer, T>::value>>
    Status getContents(const std::string& filename, T* buffer) const
    {
        ResizableBufferAdapter<T> adapter(buffer);
        return getContents(filename, static_cast<ResizableBuffer*>(&adapter));
    }

    virtual std::string getStringFromFile(const std::string& filename) const;
    virtual Data getDataFromFile(const std::string& filename) const;
    /** A malloc'd copy of the file (the caller frees it), or nullptr; the mode is ignored. */
    virtual unsigned char* getFileData(const std::string& filename, const char* mode, ssize_t* size) const;

    /** The path of an existing file or folder for the name, or "" when there is none. */
    virtual std::string fullPathForFilename(const std::string& filename) const;
    virtual void setSearchPaths(const std::vector<std::string>& searchPaths);
    virtual void addSearchPath(const std::string& path, bool front = false);
    virtual const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    /**
     * The folder that names without a search path are read from, ending in '/': the working
     * folder when the file access was made.
     */
    virtual const std::string& getDefaultResourceRootPath() const { return _defaultResRootPath; }

    virtual bool isFileExist(const std::string& filename) const;
    virtual bool isDirectoryExist(const std::string& dirPath) const;
    virtual bool isAbsolutePath(const std::string& path) const;
    virtual long getFileSize(const std::string& filepath) const;
    /** Creates the folder with its missing parents. */
    virtual bool createDirectory(const std::string& dirPath) const;
    virtual bool removeFile(const std::string& filepath) const;

    virtual bool writeStringToFile(const std::string& dataStr, const std::string& fullPath) const;
    virtual bool writeDataToFile(const Data& data, const std::string& fullPath) const;

    /**
     * A folder for saved data, ending in '/': the XDG data folder ($XDG_DATA_HOME, or
     * ~/.local/share) followed by the program's name. It is not created here.
     */
    virtual std::string getWritablePath() const;
    void setWritablePath(const std::string& writablePath) { _writablePath = writablePath; }

    /** A read-only FILE over memory (for decoders that read with fread), or nullptr. */
    static FILE* memFopen(void* data, size_t size, const char* mode);
    static int memFclose(FILE* stream);

protected:
    /** The path to open for a name: the first search path that has it, else the name itself. */
    std::string resolve(const std::string& filename) const;
    bool writeBytes(const void* bytes, size_t size, const std::string& fullPath) const;

    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    std::string _defaultResRootPath;
};

} // namespace cocos2d
