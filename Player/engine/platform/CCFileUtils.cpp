/*
 * Finds files by name along the search paths, reads them whole and replaces them whole. The
 * string, Data and raw-block readers all go through getContents, which takes its path from
 * fullPathForFilename and so from resolve. Nothing found is remembered: each lookup asks the file
 * system again, and callers that keep resolved paths compare getSearchPathChanges to learn when to
 * drop them. The writers share writeBytes and take their path literally, without the search paths.
 */
#include "platform/CCFileUtils.h"

#include "base/CCConsole.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace cocos2d {

namespace {
FileUtils* s_sharedFileUtils = nullptr;
unsigned int s_searchPathChanges = 0;

// An empty path counts as missing. stat follows symbolic links, so a link is judged by its target,
// and info is filled only when this returns true.
bool statPath(const std::string& path, struct stat* info)
{
    return !path.empty() && ::stat(path.c_str(), info) == 0;
}

// The last part of the running executable's path: "/opt/game/player" gives "player". The fallback
// keeps getWritablePath usable when the link cannot be read.
std::string programName()
{
    char path[4096];
    // readlink adds no terminating zero, so one byte is held back for it.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) {
        return "player";
    }
    path[length] = '\0';
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}
} // namespace

FileUtils* FileUtils::getInstance()
{
    if (!s_sharedFileUtils) {
        s_sharedFileUtils = new FileUtils();
        // init() is called for the instance made here; setDelegate installs its delegate without
        // calling it.
        s_sharedFileUtils->init();
    }
    return s_sharedFileUtils;
}

void FileUtils::setDelegate(FileUtils* delegate)
{
    // Without this test, passing the current instance again would delete it and keep the dangling
    // pointer. With nullptr the old instance goes and the next getInstance() makes a fresh one.
    if (delegate != s_sharedFileUtils) {
        delete s_sharedFileUtils;
        s_sharedFileUtils = delegate;
        // The new instance brings its own search paths, so names resolved through the old one are
        // out of date.
        ++s_searchPathChanges;
    }
}

unsigned int FileUtils::getSearchPathChanges()
{
    return s_searchPathChanges;
}

void FileUtils::destroyInstance()
{
    setDelegate(nullptr);
}

FileUtils::FileUtils()
{
    std::vector<char> folder(4096);
    // ERANGE means that the path did not fit: the buffer grows from 4096 to 8192 and so on until
    // it does.
    while (!getcwd(folder.data(), folder.size())) {
        if (errno != ERANGE) {
            folder.assign(1, '\0'); // no working folder: names stay as they are
            break;
        }
        folder.resize(folder.size() * 2);
    }
    _defaultResRootPath = folder.data();
    if (!_defaultResRootPath.empty() && _defaultResRootPath.back() != '/')
        _defaultResRootPath += '/';
}
FileUtils::~FileUtils() = default;

bool FileUtils::init()
{
    _searchPaths.clear();
    return true;
}

// --- reading ------------------------------------------------------------------------------

FileUtils::Status FileUtils::getContents(const std::string& filename, ResizableBuffer* buffer) const
{
    if (filename.empty()) {
        return Status::NotExists;
    }
    const std::string path = fullPathForFilename(filename);
    struct stat info;
    // Only regular files are read; a folder of that name gives NotExists. The buffer is left
    // untouched until the file has been opened.
    if (!statPath(path, &info) || !S_ISREG(info.st_mode)) {
        return Status::NotExists;
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return Status::OpenFailed;
    }
    const auto size = static_cast<size_t>(info.st_size);
    buffer->resize(size);
    // An empty file skips the read, because buffer() may then be null.
    const size_t read = size == 0 ? 0 : std::fread(buffer->buffer(), 1, size, file);
    std::fclose(file);
    if (read < size) {
        // A short read keeps the bytes that did arrive, cut to their real count, and still reports
        // failure.
        buffer->resize(read);
        return Status::ReadFailed;
    }
    return Status::OK;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    // The status is dropped, so a missing file and an empty one both give "".
    std::string text;
    getContents(filename, &text);
    return text;
}

Data FileUtils::getDataFromFile(const std::string& filename) const
{
    Data data;
    if (getContents(filename, &data) != Status::OK) {
        data.clear();
    }
    return data;
}

unsigned char* FileUtils::getFileData(const std::string& filename, const char*, ssize_t* size) const
{
    Data data = getDataFromFile(filename);
    return data.takeBuffer(size);
}

// --- paths --------------------------------------------------------------------------------

bool FileUtils::isAbsolutePath(const std::string& path) const
{
    return !path.empty() && path[0] == '/';
}

std::string FileUtils::resolve(const std::string& filename) const
{
    if (!isAbsolutePath(filename)) {
        struct stat info;
        // The first match in list order wins, be it a file or a folder: with "mods/" before
        // "res/", a name present in both gives the one in "mods/".
        for (const std::string& folder : _searchPaths) {
            const std::string candidate = folder + filename;
            if (statPath(candidate, &info)) {
                return candidate;
            }
        }
    }
    // This fallback is not checked for existence, so callers stat the result themselves.
    return filename;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    struct stat info;
    const std::string path = resolve(filename);
    return statPath(path, &info) ? path : std::string();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& searchPaths)
{
    // Counted here as well as in addSearchPath, so that setting an empty list is also noticed. Two
    // non-empty paths raise the count by three: it shows that something changed, not how often.
    ++s_searchPathChanges;
    _searchPaths.clear();
    for (const std::string& path : searchPaths) {
        addSearchPath(path);
    }
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    if (path.empty()) {
        return;
    }
    ++s_searchPathChanges;
    // resolve joins folder and name without a separator, so each stored path must end in '/':
    // "res" becomes "res/".
    const std::string folder = path.back() == '/' ? path : path + "/";
    _searchPaths.insert(front ? _searchPaths.begin() : _searchPaths.end(), folder);
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    struct stat info;
    return statPath(resolve(filename), &info) && S_ISREG(info.st_mode);
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const
{
    struct stat info;
    return statPath(resolve(dirPath), &info) && S_ISDIR(info.st_mode);
}

long FileUtils::getFileSize(const std::string& filepath) const
{
    struct stat info;
    // An empty file gives 0, so -1 is left for a missing file or a folder.
    return statPath(resolve(filepath), &info) && S_ISREG(info.st_mode) ? static_cast<long>(info.st_size) : -1;
}

bool FileUtils::createDirectory(const std::string& dirPath) const
{
    if (dirPath.empty()) {
        return false;
    }
    // Create each missing level in turn, from the top.
    for (size_t slash = dirPath.find('/', 1); ; slash = dirPath.find('/', slash + 1)) {
        // The search starts at index 1 to pass over a leading '/'. "/a/b" gives "/a" and then,
        // with slash at npos, the whole path.
        const std::string level = dirPath.substr(0, slash);
        // A level that already exists is no failure, which also covers a path ending in '/'.
        if (!level.empty() && ::mkdir(level.c_str(), 0755) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    return isDirectoryExist(dirPath);
}

bool FileUtils::removeFile(const std::string& filepath) const
{
    return ::unlink(filepath.c_str()) == 0;
}

// --- writing ------------------------------------------------------------------------------

bool FileUtils::writeBytes(const void* bytes, size_t size, const std::string& fullPath) const
{
    if (fullPath.empty()) {
        return false;
    }
    // The old file stays intact until the new one is complete on disk.
    const std::string temporary = fullPath + ".tmp" + std::to_string(::getpid());
    // The process id keeps two programs writing the same target apart. The temporary lies beside
    // the target because rename cannot cross file systems.
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        return false;
    }
    // fflush hands the stream's buffer to the system and fsync puts it on disk. Both must come
    // before the rename, or a crash could leave the target's name on incomplete data.
    const bool written = (size == 0 || std::fwrite(bytes, 1, size, file) == size) && std::fflush(file) == 0 &&
                         ::fsync(::fileno(file)) == 0;
    // Closed outside the chain above, so that the stream is released even when writing failed.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), fullPath.c_str()) != 0) {
        ::unlink(temporary.c_str());
        log("FileUtils: could not write %s", fullPath.c_str());
        return false;
    }
    return true;
}

bool FileUtils::writeStringToFile(const std::string& dataStr, const std::string& fullPath) const
{
    return writeBytes(dataStr.data(), dataStr.size(), fullPath);
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const
{
    return writeBytes(data.getBytes(), static_cast<size_t>(data.getSize()), fullPath);
}

std::string FileUtils::getWritablePath() const
{
    // A path that was set is returned as it is, with no '/' added.
    if (!_writablePath.empty()) {
        return _writablePath;
    }
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base;
    // A relative XDG_DATA_HOME is ignored. With HOME=/home/me and a program named player the
    // result is "/home/me/.local/share/player/".
    if (dataHome && *dataHome == '/') {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : "") + "/.local/share";
    }
    return base + "/" + programName() + "/";
}

FILE* FileUtils::memFopen(void* data, size_t size, const char* mode)
{
    // The stream works directly on the caller's memory, which must therefore outlive it.
    if (!data || size == 0) {
        return nullptr;
    }
    return ::fmemopen(data, size, mode ? mode : "rb");
}

int FileUtils::memFclose(FILE* stream)
{
    return stream ? std::fclose(stream) : EOF;
}

} // namespace cocos2d
