/*
 * Builds the labels for project fonts and for two fixed fallbacks, and reports a project font that
 * yields none. An image font divides its picture by the letter grid to get a cell size and becomes
 * a char-map label; any other font is looked up as a file under fonts/ and opened as TrueType.
 * Labels leave through finish, which gives them the same anchor, alignment and sampling. A font
 * that fails gives null, so callers check the result. One shared instance, made on first use,
 * serves until purge.
 */
#include "gui/FontManager.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "data/FontData.h"
#include "data/ImageData.h"
#include "data/ProjectData.h"

#include "2d/CCLabel.h"
#include "platform/CCFileUtils.h"
#include "renderer/CCTexture2D.h"

#include <new>

namespace {

FontManager* s_sharedFontManager = nullptr;

// Null covers several cases at once: no font, a font that is not an image font, a negative image
// id or no project. The size getters turn all of them into 0, while createWithFontData picks a
// message for them.
vexa::data::ImageData* imageOf(vexa::data::FontData* fontData)
{
    vexa::data::ProjectData* project = GameManager::getInstance()->getProjectData();
    if (!fontData || !fontData->getImageFontFlag() || fontData->getImageId() < 0 || !project)
        return nullptr;
    return project->getImageData(fontData->getImageId());
}

// Integer division drops the remainder: 100 pixels in 16 columns give cells of 6, and the last 4
// pixels belong to no cell. A count above the pixel size, such as 16 columns in 8 pixels, gives 0,
// which createWithFontData refuses.
int cellSize(int textureSize, int count)
{
    return count != 0 ? textureSize / count : 0;
}

// A font that gives no letters is told, with why: its texts show nothing.
void tellUnusable(const vexa::data::FontData* fontData, const std::string& file, const std::string& problem)
{
    // The font is read here without a check, so callers pass one that is not null.
    vexa::FileReadReport::report(file, "the font " + std::to_string(fontData->getId()) + " " + problem
                                           + "; its texts are not shown");
}

// Why the letter layout leaves its letters no pixels of the picture.
std::string layoutProblem(const vexa::data::FontData& fontData, const vexa::data::ImageData& image)
{
    if (fontData.getVertDivCount() <= 0)
        return "has an empty letter layout";
    return "has a letter layout of " + std::to_string(fontData.getHorzDivCount()) + " x "
        + std::to_string(fontData.getVertDivCount()) + " letters, more than its "
        + std::to_string(image.getTexWidth()) + " x " + std::to_string(image.getTexHeight()) + " picture has pixels";
}

std::string projectFile()
{
    return GameManager::getInstance()->getProjectFilePath();
}

} // namespace

FontManager* FontManager::getInstance()
{
    // When the allocation fails the pointer stays null, the caller gets null, and the next call
    // tries again.
    if (!s_sharedFontManager)
        s_sharedFontManager = new (std::nothrow) FontManager();
    return s_sharedFontManager;
}

void FontManager::purge()
{
    // The static pointer owns the reference the instance was born with, and this gives it up.
    // Clearing the pointer afterwards lets a later getInstance build a fresh manager instead of
    // handing out the released one.
    if (s_sharedFontManager)
        s_sharedFontManager->release();
    s_sharedFontManager = nullptr;
}

cocos2d::Label* FontManager::createWithFontData(const std::string& text, vexa::data::FontData* fontData)
{
    if (!fontData)
        return nullptr;
    if (fontData->getImageFontFlag()) {
        vexa::data::ImageData* image = imageOf(fontData);
        if (!image) {
            tellUnusable(fontData, projectFile(),
                         fontData->getImageId() < 0 ? std::string("has no image")
                                                    : "names the image " + std::to_string(fontData->getImageId())
                                                          + ", which the project does not have");
            return nullptr;
        }
        // A 256 x 128 picture in a 16 x 8 grid gives cells of 16 x 16. A picture whose size is not
        // known also gives 0 here, but it is not blamed on the layout: it goes on to
        // createWithCharMap, and a failure there is reported as a picture problem.
        const int cellWidth = cellSize(image->getTexWidth(), fontData->getHorzDivCount());
        const int cellHeight = cellSize(image->getTexHeight(), fontData->getVertDivCount());
        // A picture of known size whose cells come out empty is sound: the layout is at fault.
        if (image->getTexWidth() > 0 && image->getTexHeight() > 0 && (cellWidth <= 0 || cellHeight <= 0)) {
            tellUnusable(fontData, projectFile(), layoutProblem(*fontData, *image));
            return nullptr;
        }
        // The last argument is the character code of the first cell; the following cells take the
        // following codes.
        cocos2d::Label* label =
            cocos2d::Label::createWithCharMap(image->getFilename(), cellWidth, cellHeight, fontData->getLetterLayout());
        if (!label) {
            tellUnusable(fontData, image->getFilename(),
                         "has no picture: " + vexa::FileReadReport::pictureProblem(image->getFilename()));
            return nullptr;
        }
        // A char-map label is created without a text, so it is set afterwards.
        label->setString(text);
        return finish(label);
    }
    const std::string base = std::string("fonts/") + fontData->getFontName();
    std::string path;
    // The order matters when both files exist: the .ttf is found first and wins.
    for (const char* extension : {".ttf", ".ttc"}) {
        if (cocos2d::FileUtils::getInstance()->isFileExist(base + extension)) {
            path = base + extension;
            break;
        }
    }
    if (path.empty()) {
        tellUnusable(fontData, projectFile(),
                     "names the font file \"" + base + ".ttf\" (or \".ttc\"), which the game does not have");
        return nullptr;
    }
    // The closing 0 is the maximum line width, which means that lines are not wrapped.
    cocos2d::Label* label = cocos2d::Label::createWithTTF(
        cocos2d::TTFConfig(path, static_cast<float>(fontData->getFontSize())), text, cocos2d::TextHAlignment::LEFT, 0);
    if (!label)
        tellUnusable(fontData, cocos2d::FileUtils::getInstance()->fullPathForFilename(path),
                     "is not a font file that can be read");
    // No early return is needed after the report: finish hands a null label back as null.
    return finish(label);
}

cocos2d::Label* FontManager::createWithArialFont(const std::string& text, int size)
{
    return finish(cocos2d::Label::createWithSystemFont(text, "Arial", static_cast<float>(size), cocos2d::Size::ZERO,
                                                       cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP));
}

cocos2d::Label* FontManager::createWithTTF(const std::string& text, const std::string& /*fontFile*/, int size)
{
    // Unlike in createWithFontData, a missing file is not reported here; the system font steps in.
    static const char* const kArial = "fonts/arial.ttf";
    if (!cocos2d::FileUtils::getInstance()->isFileExist(kArial))
        return createWithArialFont(text, size);
    return finish(cocos2d::Label::createWithTTF(cocos2d::TTFConfig(kArial, static_cast<float>(size)), text,
                                                cocos2d::TextHAlignment::LEFT, 0));
}

float FontManager::getImageFontWidth(vexa::data::FontData* fontData)
{
    vexa::data::ImageData* image = imageOf(fontData);
    // The font can be read without a check of its own, because imageOf gives an image only for a
    // font that is not null.
    return image ? static_cast<float>(cellSize(image->getTexWidth(), fontData->getHorzDivCount())) : 0.0f;
}

float FontManager::getImageFontHeight(vexa::data::FontData* fontData)
{
    vexa::data::ImageData* image = imageOf(fontData);
    return image ? static_cast<float>(cellSize(image->getTexHeight(), fontData->getVertDivCount())) : 0.0f;
}

cocos2d::Label* FontManager::finish(cocos2d::Label* label)
{
    if (!label)
        return nullptr;
    label->setAnchorPoint(cocos2d::Vec2::ZERO);
    label->setAlignment(cocos2d::TextHAlignment::LEFT, cocos2d::TextVAlignment::TOP);
    // Sampling belongs to the texture, not to the label, so whatever else draws from the same
    // texture gets hard pixel edges too.
    if (cocos2d::Texture2D* texture = label->getTexture())
        texture->setAliasTexParameters();
    return label;
}
