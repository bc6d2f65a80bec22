/*
 * Builds SpriteStudio project, pack, cell map and effect files as plain strings and puts them in a
 * temporary folder. The text grows from the inside out: keys are joined into attributes,
 * attributes into a part's animation, those into animations and a pack, and a project then lists
 * the files by name. Values are inserted as given, with no XML escaping and no check, so a caller
 * can nest elements in a value or write broken input on purpose. Beside the builders, a recording
 * renderer turns draw calls into short strings that can be compared in order.
 */
#include "SsKitFixture.h"

#include "SsAnimePack.h"
#include "SsCellMap.h"
#include "SsPartState.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace sskit {

namespace {
// No values give empty text, so the element around the list is still written, only without
// children.
std::string list(const std::vector<std::string> &values)
{
    std::string text;
    for (const std::string &value : values)
        text += "<value>" + value + "</value>";
    return text;
}
// This is a plain char pointer, so users wrap it in std::string first: two char pointers cannot be
// added with +.
const char *const kHeader = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n";
} // namespace

// Optional pieces are left out entirely when empty rather than written empty. Time 3 with value
// "30" gives <key time="3"><value>30</value></key>. The value goes in raw, which is how shown()
// nests mapId and name inside it.
std::string key(const KeyFields &fields)
{
    std::string text = "<key time=\"" + std::to_string(fields.time) + "\"";
    if (!fields.ipType.empty())
        text += " ipType=\"" + fields.ipType + "\"";
    text += ">";
    if (!fields.curve.empty())
        text += "<curve syncStartEnd=\"0\">" + fields.curve + "</curve>";
    return text + "<value>" + fields.value + "</value></key>";
}

std::string attribute(const std::string &tag, const std::vector<KeyFields> &keys)
{
    std::string text = "<attribute tag=\"" + tag + "\">";
    for (const KeyFields &fields : keys)
        text += key(fields);
    return text + "</attribute>";
}

std::string partAnime(const std::string &part, const std::string &attributes)
{
    return "<partAnime><partName>" + part + "</partName><attributes>" + attributes + "</attributes></partAnime>";
}

// The index and parent are written as given, even when they point at the part itself or at no
// part, so the reader's checks can be tested. The extra text goes last inside the element and
// carries what only some types need, such as refEffectName.
std::string part(const std::string &name, int index, int parent, const std::string &type, const std::string &extra)
{
    return "<value><name>" + name + "</name><arrayIndex>" + std::to_string(index) + "</arrayIndex><parentIndex>"
           + std::to_string(parent) + "</parentIndex><type>" + type
           + "</type><inheritType>self</inheritType><ineheritRates><ALPH>1</ALPH></ineheritRates>"
             "<alphaBlendType>mix</alphaBlendType>"
           + extra + "</value>";
}

std::string settings(int fps, int frameCount, const std::string &canvas, const std::string &pivot)
{
    return "<settings><fps>" + std::to_string(fps) + "</fps><frameCount>" + std::to_string(frameCount)
           + "</frameCount><sortMode>prio</sortMode><canvasSize>" + canvas + "</canvasSize><pivot>" + pivot
           + "</pivot></settings>";
}

// Empty settings text stands for 30 fps and 10 frames with the default canvas. The parameter is
// not called settings as in the header, because that name would hide the function called in the
// body.
std::string anime(const std::string &name, const std::string &partAnimes, const std::string &settingsText, bool setup)
{
    return "<anime><name>" + name + "</name><overrideSettings>1</overrideSettings>"
           + (settingsText.empty() ? settings(30, 10) : settingsText) + "<labels/><isSetup>" + (setup ? "1" : "0")
           + "</isSetup><partAnimes>" + partAnimes + "</partAnimes></anime>";
}

std::string pack(const std::string &name, const std::vector<std::string> &cellMaps, const std::string &parts,
                 const std::string &animes)
{
    return std::string(kHeader) + "<SpriteStudioAnimePack version=\"2.00.01\"><name>" + name + "</name><Model><partList>"
           + parts + "</partList></Model><cellmapNames>" + list(cellMaps) + "</cellmapNames><animeList>" + animes
           + "</animeList></SpriteStudioAnimePack>\n";
}

std::string cell(const std::string &name, const std::string &pos, const std::string &size, const std::string &pivot)
{
    return "<cell><name>" + name + "</name><pos>" + pos + "</pos><size>" + size + "</size><pivot>" + pivot
           + "</pivot><rotated>0</rotated></cell>";
}

// The pixel size is fixed at 16 16 and does not follow the image, so it fits the image that
// writeOnePackProject() writes.
std::string cellMap(const std::string &name, const std::string &image, const std::string &cells,
                    const std::string &textureSettings)
{
    return std::string(kHeader) + "<SpriteStudioCellMap version=\"2.00.00\"><name>" + name + "</name><imagePath>"
           + image + "</imagePath><pixelSize>16 16</pixelSize>" + textureSettings + "<cells>" + cells
           + "</cells></SpriteStudioCellMap>\n";
}

std::string project(const std::vector<std::string> &cellMaps, const std::vector<std::string> &packs,
                    const std::vector<std::string> &effects)
{
    return std::string(kHeader) + "<SpriteStudioProject version=\"2.00.01\"><name>test</name><settings/><cellmapNames>"
           + list(cellMaps) + "</cellmapNames><animepackNames>" + list(packs) + "</animepackNames><effectFileNames>"
           + list(effects) + "</effectFileNames></SpriteStudioProject>\n";
}

std::string range(const std::string &name, const std::string &bounds)
{
    // The text is split at the first space: "30 1000000000" gives value 30 and subvalue
    // 1000000000. With no space, find() returns npos, and npos + 1 wraps to 0, so both attributes
    // get the whole text.
    const size_t space = bounds.find(' ');
    return "<" + name + " value=\"" + bounds.substr(0, space) + "\" subvalue=\"" + bounds.substr(space + 1) + "\" />";
}

std::string element(const std::string &name, const std::string &children)
{
    return "<value name=\"" + name + "\"><name>" + name + "</name>" + children + "</value>";
}

// The float angles pass through std::to_string, which writes six decimals, so 0 becomes 0.000000.
// The two ranges are already text and go through range() as attributes instead of element content.
std::string basic(const BasicFields &f)
{
    const auto tag = [](const std::string &name, const std::string &value) {
        return "<" + name + ">" + value + "</" + name + ">";
    };
    return element("Basic", tag("priority", std::to_string(f.priority))
                                + tag("maximumParticle", std::to_string(f.maximumParticle))
                                + tag("attimeCreate", std::to_string(f.attimeCreate))
                                + tag("interval", std::to_string(f.interval)) + tag("lifetime", std::to_string(f.lifetime))
                                + range("speed", f.speed) + range("lifespan", f.lifespan)
                                + tag("angle", std::to_string(f.angle)) + tag("angleVariance", std::to_string(f.angleVariance)));
}

// The cell map is always map.ssce, so the cell must be one that map holds. The elements are the
// joined results of basic() and element().
std::string emitterNode(const std::string &name, int index, int parent, const std::string &cell,
                        const std::string &elements, const std::string &blend)
{
    return "<node><name>" + name + "</name><type>Emmiter</type><arrayIndex>" + std::to_string(index)
           + "</arrayIndex><parentIndex>" + std::to_string(parent) + "</parentIndex><visible>1</visible><behavior><CellName>"
           + cell + "</CellName><CellMapName>map.ssce</CellMapName><BlendType>" + blend + "</BlendType><list>" + elements
           + "</list></behavior></node>";
}

std::string particleNode(int index, int parent)
{
    return "<node><name>Particle</name><type>Particle</type><arrayIndex>" + std::to_string(index)
           + "</arrayIndex><parentIndex>" + std::to_string(parent)
           + "</parentIndex><visible>1</visible><behavior><CellName></CellName><CellMapName></CellMapName>"
             "<BlendType>Add</BlendType><list /></behavior></node>";
}

std::string effect(const std::string &name, const std::string &nodes, const std::string &data, const std::string &version)
{
    // The root node is written here as index 0, so callers number their nodes from 1 and use 0 as
    // the topmost parent. The seed test is a plain substring search: either seed element in the
    // data drops both default ones. The brackets round the choice are needed because + binds
    // tighter than ?:.
    return std::string(kHeader) + "<SpriteStudioEffect version=\"" + version + "\"><name>" + name
           + "</name><effectData>"
           + (data.find("RandSeed") == std::string::npos ? "<lockRandSeed>0</lockRandSeed><isLockRandSeed>0</isLockRandSeed>" : "")
           + "<fps>30</fps>" + data
           + "<nodeList><node><name>Root</name><type>Root</type><arrayIndex>0</arrayIndex><parentIndex>-1</parentIndex>"
             "<visible>1</visible></node>"
           + nodes + "</nodeList></effectData></SpriteStudioEffect>\n";
}

// Both attributes have their single key at time 0, and the map id counts from 0 in the pack's list
// of cell map names.
std::string shown(const std::string &cellName, int mapId)
{
    return attribute("CELL", { { 0, "<mapId>" + std::to_string(mapId) + "</mapId><name>" + cellName + "</name>" } })
           + attribute("HIDE", { { 0, "0" } });
}

void DrawCalls::renderPart(const SsPartState &state)
{
    // A mask is recorded with its threshold, as in "mask m 200", and never gets the "unmasked"
    // suffix, even when its maskInfluence is off.
    if (state.part->type == SsPartType::Mask)
        calls.push_back("mask " + state.part->name + " " + std::to_string(state.maskThreshold));
    else
        calls.push_back("part " + state.part->name + (state.maskInfluence ? "" : " unmasked"));
}

void DrawCalls::clipping(const SsPartState &state)
{
    calls.push_back("clip " + state.part->name);
}

void DrawCalls::setTexture(int cellMap, const SsCell *cell)
{
    // The cell is dereferenced for its name, so it must not be null.
    calls.push_back("texture " + std::to_string(cellMap) + " " + cell->name);
}

void DrawCalls::drawSprite(const SsSprite &sprite)
{
    // Both lists grow together, so the nth "sprite" entry in calls belongs to the nth element of
    // sprites.
    calls.push_back("sprite");
    sprites.push_back(sprite);
}

Folder::Folder()
{
    // mkdtemp writes the unique name over the X's in place, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/sskit-XXXXXX";
    _path = mkdtemp(pattern);
}

Folder::~Folder()
{
    // Passing an error code makes remove_all report file errors through it instead of throwing,
    // since an exception leaving a destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void Folder::write(const std::string &name, const std::string &text) const
{
    // Opening truncates a file of the same name, which lets a test replace one file of a valid
    // project. The temporary stream closes at the end of the statement, so the text is on disk
    // before the next step reads it.
    std::ofstream(path(name), std::ios::binary) << text;
}

// The list must hold four colours, as it is indexed by quarter without a check.
void Folder::writeImage(const std::string &name, int width, int height, const std::vector<unsigned> &quarters) const
{
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The lower half adds 2 and the right half adds 1. In a 16 x 16 image the pixel x 8, y
            // 0 takes colour 1 and x 7, y 8 takes colour 2.
            const unsigned color = quarters[static_cast<size_t>((y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0))];
            unsigned char *p = &pixels[static_cast<size_t>((y * width + x) * 4)];
            // Red is the highest byte and alpha the lowest, so 0xff0000ff becomes 255, 0, 0, 255,
            // an opaque red. Shifting keeps this order whatever the machine's byte order.
            p[0] = static_cast<unsigned char>(color >> 24);
            p[1] = static_cast<unsigned char>(color >> 16);
            p[2] = static_cast<unsigned char>(color >> 8);
            p[3] = static_cast<unsigned char>(color);
        }
    }
    stbi_write_png(path(name).c_str(), width, height, 4, pixels.data(), width * 4);
}

// The result is the path to load. Tests overwrite single files under these same names afterwards,
// so the names must stay as they are.
std::string writeOnePackProject(const Folder &folder, const std::string &parts, const std::string &animes)
{
    folder.writeImage("image.png", 16, 16, { 0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffffffff });
    folder.write("map.ssce", cellMap("map", "image.png", cell("c", "0 0", "16 16")));
    // The only cell map has index 0, which is the default map id of shown().
    folder.write("pack.ssae", pack("pack", { "map.ssce" }, parts, animes));
    folder.write("test.sspj", project({ "map.ssce" }, { "pack.ssae" }));
    return folder.path("test.sspj");
}

} // namespace sskit
