// Small SpriteStudio projects written for a test: text builders for the three file kinds and a
// folder that holds them with their images.
#ifndef SSKITFIXTURE_H
#define SSKITFIXTURE_H

#include "ISsRenderer.h"

#include <string>
#include <vector>

namespace sskit {

struct KeyFields {
    int time;
    std::string value; // the inner text of <value>
    std::string ipType; // empty: no ipType attribute
    std::string curve;  // empty: no curve
};

std::string key(const KeyFields &fields);
std::string attribute(const std::string &tag, const std::vector<KeyFields> &keys);
std::string partAnime(const std::string &part, const std::string &attributes);
std::string part(const std::string &name, int index, int parent, const std::string &type,
                 const std::string &extra = "");
std::string anime(const std::string &name, const std::string &partAnimes, const std::string &settings = "",
                  bool setup = false);
std::string settings(int fps, int frameCount, const std::string &canvas = "200 200", const std::string &pivot = "0 0");
std::string pack(const std::string &name, const std::vector<std::string> &cellMaps, const std::string &parts,
                 const std::string &animes);
// Texture settings such as "<filterMode>linear</filterMode>" go after the pixel size.
std::string cellMap(const std::string &name, const std::string &image, const std::string &cells,
                    const std::string &textureSettings = "");
std::string cell(const std::string &name, const std::string &pos, const std::string &size,
                 const std::string &pivot = "0 0");
std::string project(const std::vector<std::string> &cellMaps, const std::vector<std::string> &packs,
                    const std::vector<std::string> &effects = {});

// Effect files: the root node, then emitters each followed by its particle node. Ranges are
// "low high".
struct BasicFields {
    int maximumParticle = 1;
    int attimeCreate = 1;
    int interval = 1;
    int lifetime = 1;
    std::string speed = "5 5";
    std::string lifespan = "30 30";
    float angle = 0;
    float angleVariance = 0;
    int priority = 64;
};
std::string basic(const BasicFields &fields);
// A behaviour element: <value name="X"><name>X</name> then the children.
std::string element(const std::string &name, const std::string &children);
std::string range(const std::string &name, const std::string &bounds);
std::string emitterNode(const std::string &name, int index, int parent, const std::string &cell,
                        const std::string &elements, const std::string &blend = "Mix");
std::string particleNode(int index, int parent);
// data: further elements of the effect data (the seed settings in it replace the unlocked ones).
std::string effect(const std::string &name, const std::string &nodes, const std::string &data = "",
                   const std::string &version = "2.00.00");
// CELL and HIDE 0 keys at frame 0 for a part showing the cell.
std::string shown(const std::string &cellName, int mapId = 0);

// The kit's drawing of a frame as the renderer sees it: each call in order, by part name ("mask
// m 255" with its threshold, "part p unmasked" for a part masks do not influence).
class DrawCalls : public ISsRenderer {
public:
    std::vector<std::string> calls;
    std::vector<SsSprite> sprites;
    void renderPart(const SsPartState &state) override;
    void clipping(const SsPartState &state) override;
    void clearMask() override { calls.push_back("clear"); }
    void enableMask(bool enable) override { calls.push_back(enable ? "mask on" : "mask off"); }
    void setBlendMode(SsBlendType blend) override { calls.push_back(blend == SsBlendType::Add ? "add" : "mix"); }
    void setTexture(int cellMap, const SsCell *cell) override;
    void drawSprite(const SsSprite &sprite) override;
};

// A fresh folder for one test's files.
class Folder {
public:
    Folder();
    ~Folder();
    std::string path(const std::string &name) const { return _path + "/" + name; }
    void write(const std::string &name, const std::string &text) const;
    // A PNG of one colour per quarter (RGBA): top-left, top-right, bottom-left, bottom-right.
    void writeImage(const std::string &name, int width, int height, const std::vector<unsigned> &quarters) const;

private:
    std::string _path;
};

// A project with one 16 x 16 image, one cell map "map.ssce" with the cell "c" (the whole image)
// and the pack "pack.ssae" with the given parts and animations.
std::string writeOnePackProject(const Folder &folder, const std::string &parts, const std::string &animes);

} // namespace sskit

#endif // SSKITFIXTURE_H
