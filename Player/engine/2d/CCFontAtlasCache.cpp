/*
 * Finds font atlases by a text key made of the kind of source, the file and the size, and builds
 * one only when there is no usable entry. The getters make the key, ask cached, and otherwise read
 * the source, create the atlas and pass it to remember. A system font first needs a file, which
 * findSystemFont looks for in the font folders, with the packaged font as last resort.
 */
#include "2d/CCFontAtlasCache.h"

#include "2d/CCFontAtlas.h"
#include "2d/CCFontFreeType.h"
#include "base/CCConsole.h"
#include "base/CCData.h"
#include "base/CCMap.h"
#include "base/ccUTF8.h"
#include "platform/CCFileUtils.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unordered_map>

namespace cocos2d {

const char* const FontAtlasCache::FALLBACK_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

namespace {

// Never destroyed at exit, when the backends its textures belong to may be gone already.
Map<std::string, FontAtlas*>& atlases()
{
    static auto* cache = new Map<std::string, FontAtlas*>();
    return *cache;
}

std::string sizeKey(float fontSize)
{
    return std::to_string(fontSize);
}

FontAtlas* cached(const std::string& key)
{
    FontAtlas* atlas = atlases().at(key);
    // Textures belong to the backend that made them, so an entry from a replaced one is dropped
    // and the caller builds it again. Labels that retained the old atlas keep it.
    if (atlas && atlas->getTexture(0) && atlas->getTexture(0)->getBackend() == backend::Device::get())
        return atlas;
    atlases().erase(key);
    return nullptr;
}

FontAtlas* remember(const std::string& key, FontAtlas* atlas)
{
    // Failures are not stored, so the next request tries again. A stored atlas is retained by the
    // map, which keeps it past the autorelease pool.
    if (atlas)
        atlases().insert(key, atlas);
    return atlas;
}

FontAtlas* atlasFromBytes(const Data& bytes, float fontSize)
{
    return FontAtlas::createWithTTF(FontFreeType::create(bytes, fontSize));
}

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isFontFileName(const std::string& name)
{
    const std::string lower = lowerCase(name);
    for (const char* extension : {".ttf", ".ttc", ".otf"}) {
        const size_t length = std::char_traits<char>::length(extension);
        // The name must be longer than the extension: "Arial.TTF" passes, a bare ".ttf" does not.
        if (lower.size() > length && lower.compare(lower.size() - length, length, extension) == 0)
            return true;
    }
    return false;
}

std::vector<std::filesystem::path> systemFontFolders()
{
    std::vector<std::filesystem::path> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // XDG_DATA_HOME, when set, takes the place of ~/.local/share. User folders come before the
    // system ones, so a user's copy of a font wins.
    if (dataHome && *dataHome)
        folders.emplace_back(std::filesystem::path(dataHome) / "fonts");
    else if (home && *home)
        folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    if (home && *home)
        folders.emplace_back(std::filesystem::path(home) / ".fonts");
    folders.emplace_back("/usr/local/share/fonts");
    folders.emplace_back("/usr/share/fonts");
    return folders;
}

// The first font file whose name, without extension and case, is the family name.
std::string findSystemFont(const std::string& fontName)
{
    static std::unordered_map<std::string, std::string> found;
    const std::string wanted = lowerCase(fontName);
    auto it = found.find(wanted);
    if (it != found.end())
        return it->second;
    std::string result;
    for (const std::filesystem::path& folder : systemFontFolders()) {
        std::error_code error;
        // With an error_code the iterator reports instead of throwing: a missing folder just ends
        // its loop and the search goes on with the next.
        for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
             entry.increment(error)) {
            const std::filesystem::path& path = entry->path();
            if (isFontFileName(path.filename().string()) && lowerCase(path.stem().string()) == wanted) {
                result = path.string();
                break;
            }
        }
        if (!result.empty())
            break;
    }
    // A miss is stored as an empty path, so the folders are walked once per name for the life of
    // the process.
    found.emplace(wanted, result);
    return result;
}

// System fonts are no game files: read them as they are, past any decrypting delegate.
Data readSystemFile(const std::string& path)
{
    Data bytes;
    ResizableBufferAdapter<Data> buffer(&bytes);
    // The qualified name calls FileUtils' own version even where a subclass overrides it. The
    // status is not looked at: with no bytes, FontFreeType::init refuses and the atlas comes out
    // null.
    FileUtils::getInstance()->FileUtils::getContents(path, static_cast<ResizableBuffer*>(&buffer));
    return bytes;
}

} // namespace

FontAtlas* FontAtlasCache::getFontAtlasTTF(const std::string& fontFilePath, float fontSize)
{
    if (fontFilePath.empty())
        return nullptr;
    FileUtils* files = FileUtils::getInstance();
    const std::string key = "ttf:" + files->fullPathForFilename(fontFilePath) + "@" + sizeKey(fontSize);
    if (FontAtlas* atlas = cached(key))
        return atlas;
    Data bytes;
    if (files->getContents(fontFilePath, &bytes) != FileUtils::Status::OK) {
        log("Label: cannot read the font \"%s\"", fontFilePath.c_str());
        return nullptr;
    }
    FontAtlas* atlas = atlasFromBytes(bytes, fontSize);
    if (!atlas)
        log("Label: \"%s\" is no font that can be read", fontFilePath.c_str());
    return remember(key, atlas);
}

FontAtlas* FontAtlasCache::getFontAtlasSystem(const std::string& fontName, float fontSize)
{
    if (isFontFileName(fontName) && FileUtils::getInstance()->isFileExist(fontName))
        return getFontAtlasTTF(fontName, fontSize);
    std::string path = findSystemFont(fontName);
    if (path.empty())
        path = FALLBACK_FONT;
    // The key holds the file found, not the name asked for: two unknown families both resolve to
    // the packaged font and share its atlas.
    const std::string key = "sys:" + path + "@" + sizeKey(fontSize);
    if (FontAtlas* atlas = cached(key))
        return atlas;
    FontAtlas* atlas = atlasFromBytes(readSystemFile(path), fontSize);
    // When the file found yields no atlas, the packaged font stands in. It is stored under the
    // found file's key, so the next request does not go through the failure again.
    if (!atlas && path != FALLBACK_FONT)
        atlas = atlasFromBytes(readSystemFile(FALLBACK_FONT), fontSize);
    if (!atlas)
        log("Label: no font for \"%s\" (install fonts-dejavu-core)", fontName.c_str());
    return remember(key, atlas);
}

FontAtlas* FontAtlasCache::getFontAtlasCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                               const std::u32string& layout)
{
    std::string layoutText;
    StringUtils::UTF32ToUTF8(layout, layoutText);
    // The layout is part of the key because the same picture can be read with different letters,
    // e.g. "map:digits.png@16x24:0123".
    const std::string key = "map:" + charMapFile + "@" + std::to_string(itemWidth) + "x"
        + std::to_string(itemHeight) + ":" + layoutText;
    if (FontAtlas* atlas = cached(key))
        return atlas;
    Texture2D* texture = TextureCache::getInstance()->addImage(charMapFile);
    return remember(key, FontAtlas::createWithCharMap(texture, itemWidth, itemHeight, layout));
}

void FontAtlasCache::purgeCachedData()
{
    // Labels hold their own references, so their atlases live on; later labels get new ones.
    atlases().clear();
}

} // namespace cocos2d
