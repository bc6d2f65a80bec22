// The decoder against the format's rules: the interpolation formulas, the order in which a
// part's matrix is built and handed down, opacity inheritance and the drawing order.
#include "SsKitFixture.h"

#include "SsAnimeDecoder.h"
#include "ISsRenderer.h"
#include "SsCellMapList.h"
#include "SsProject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sskit;

namespace {

struct Decoded {
    std::unique_ptr<SsProject> project;
    SsAnimeDecoder decoder;

    void play(const std::string &path, int pack = 0, int animation = 0)
    {
        std::string error;
        project = loadSsProject(path, &error);
        ASSERT_TRUE(project) << error;
        auto *list = new SsCellMapList;
        const SsAnimePack &p = project->animeList[static_cast<size_t>(pack)];
        list->set(project.get(), &p);
        decoder.setAnimation(&p.model, &p.animeList[static_cast<size_t>(animation)], list, project.get());
    }
    const SsPartState &at(int frame, int part)
    {
        decoder.nowPlatTime = static_cast<float>(frame);
        decoder.update(0);
        return decoder.partStates()[static_cast<size_t>(part)];
    }
};

struct InterpolationRow {
    const char *ipType;
    const char *curve;
    float expected; // POSX at frame 3, keys 10 at frame 0 and 30 at frame 9
    float tolerance;
};

} // namespace

// v0 = 10, v1 = 30, u = 1/3: none holds; linear, acceleration (u²) and deceleration (1 - (1 - u)²)
// as the formulas; hermite uses the curve's second and fourth numbers as handle values; the
// bezier's handles a third of the way along make x linear, so s = u and the value is B_y(1/3)
// (the kit's bisection is within 1/512 of s).
TEST(SsAnimeDecoderTest, InterpolatesEachTypeByItsFormula)
{
    const float u = 1.0f / 3;
    const InterpolationRow rows[] = {
        { "", "", 10, 1e-4f },
        { "none", "", 10, 1e-4f },
        { "linear", "", 10 + u * 20, 1e-4f },
        { "acceleration", "", 10 + u * u * 20, 1e-4f },
        { "deceleration", "", 10 + (1 - (1 - u) * (1 - u)) * 20, 1e-4f },
        { "hermite", "0 5 0 40",
          (2 * u * u * u - 3 * u * u + 1) * 10 + (-2 * u * u * u + 3 * u * u) * 30 + (u * u * u - 2 * u * u + u) * (5 - 10)
              + (u * u * u - u * u) * (40 - 30),
          1e-3f },
        { "bezier", "3 6 -3 -6",
          (8.0f / 27) * 10 + 3 * (4.0f / 9) * u * 16 + 3 * (2.0f / 3) * (1.0f / 9) * 24 + (1.0f / 27) * 30, 0.05f },
    };
    for (const InterpolationRow &row : rows) {
        Folder folder;
        const std::string path = writeOnePackProject(
            folder, part("root", 0, -1, "null"),
            anime("a", partAnime("root", attribute("POSX", { { 0, "10", row.ipType, row.curve }, { 9, "30" } }))));
        Decoded decoded;
        decoded.play(path);
        EXPECT_NEAR(decoded.at(3, 0).matrix.m[12], row.expected, row.tolerance) << row.ipType;
        EXPECT_FLOAT_EQ(decoded.at(9, 0).matrix.m[12], 30) << row.ipType << " at the second key";
        EXPECT_FLOAT_EQ(decoded.at(12, 0).matrix.m[12], 30) << row.ipType << " after the last key";
    }
}

// Colour and corner keys blend by the factor of the left key's type; the cell is never blended.
TEST(SsAnimeDecoderTest, BlendsColoursAndCornersByTheKeysFactor)
{
    Folder folder;
    const std::string colour = "<target>whole</target><blendType>mul</blendType><color><rgba>%s</rgba><rate>1</rate></color>";
    const auto pcol = [&](const char *rgba) {
        std::string text = colour;
        return text.replace(text.find("%s"), 2, rgba);
    };
    const std::string path = writeOnePackProject(
        folder, part("root", 0, -1, "null") + part("p", 1, 0, "normal"),
        anime("a", partAnime("p", shown("c") + attribute("PCOL", { { 0, pcol("FF000000"), "linear" }, { 4, pcol("FFC86400") } })
                                     + attribute("VERT", { { 0, "<LT>0 0</LT><RT>0 0</RT><LB>0 0</LB><RB>0 0</RB>", "linear" },
                                                           { 4, "<LT>-8 8</LT><RT>0 0</RT><LB>0 0</LB><RB>0 0</RB>" } }))));
    Decoded decoded;
    decoded.play(path);
    const SsPartState &state = decoded.at(1, 1);
    EXPECT_EQ(state.color.corners[0].r, 50);
    EXPECT_EQ(state.color.corners[0].g, 25);
    EXPECT_EQ(state.color.blend, SsBlendType::Mul);
    // The 16 x 16 cell spans -8..8; LT moves by a quarter of (-8, 8).
    EXPECT_FLOAT_EQ(state.vertices[0].x, -10);
    EXPECT_FLOAT_EQ(state.vertices[0].y, 10);
}

// World = parent · T · Rx · Ry · Rz · S: the child's local point is scaled, rotated, translated,
// then taken through its parent, whose local scale stays its own. Opacity multiplies down; in
// the 200 x 200 canvas with pivot 0 0 the animation's origin is pixel (100, 100), y down.
TEST(SsAnimeDecoderTest, BuildsMatricesParentFirstAndPlacesPixels)
{
    Folder folder;
    folder.writeImage("image.png", 16, 16, { 0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffffffff });
    folder.write("map.ssce", cellMap("map", "image.png", cell("c", "0 0", "8 8")));
    folder.write("pack.ssae",
                 pack("pack", { "map.ssce" },
                      part("root", 0, -1, "null") + part("parent", 1, 0, "normal") + part("child", 2, 1, "normal"),
                      anime("a", partAnime("root", "")
                                     + partAnime("parent", shown("c") + attribute("POSX", { { 0, "100" } })
                                                               + attribute("ROTZ", { { 0, "90" } })
                                                               + attribute("SCLX", { { 0, "2" } })
                                                               + attribute("LSCX", { { 0, "3" } })
                                                               + attribute("ALPH", { { 0, "0.5" } })
                                                               + attribute("PRIO", { { 0, "5" } }))
                                     + partAnime("child", shown("c") + attribute("POSX", { { 0, "10" } })
                                                              + attribute("ALPH", { { 0, "0.5" } })))));
    folder.write("test.sspj", project({ "map.ssce" }, { "pack.ssae" }));
    Decoded decoded;
    decoded.play(folder.path("test.sspj"));
    const SsPartState &child = decoded.at(0, 2);
    // Child corner 0 (-4, 4) + (10, 0) → scale 2 in x (12, 4) → 90° (-4, 12) → + (100, 0).
    EXPECT_NEAR(child.vertices[0].x, 96, 1e-4);
    EXPECT_NEAR(child.vertices[0].y, 12, 1e-4);
    EXPECT_FLOAT_EQ(child.drawAlpha, 0.25f);
    const SsPartState &parent = decoded.decoder.partStates()[1];
    // The parent's own quad has its local scale 2 × 3 in x: corner 3 (4, -4) → (24, -4) → (4, 24).
    EXPECT_NEAR(parent.vertices[3].x, 104, 1e-4);
    EXPECT_NEAR(parent.vertices[3].y, 24, 1e-4);
    const SsVector2 pixel = decoded.decoder.canvasPixel(child.vertices[0]);
    EXPECT_NEAR(pixel.x, 196, 1e-4);
    EXPECT_NEAR(pixel.y, 88, 1e-4);
    // The parent's priority 5 puts it after the child (priority 0).
    std::vector<int> drawn;
    decoded.decoder.visitDrawn([&](const SsPartState &state) { drawn.push_back(state.index); });
    EXPECT_EQ(drawn, (std::vector<int> { 2, 1 }));
}

// A part is shown only by a HIDE key of 0 at or before the frame; a part no animation keys is
// hidden and hands its parent's matrix on.
TEST(SsAnimeDecoderTest, ShowsPartsOnlyFromTheirFirstHideKey)
{
    Folder folder;
    const std::string path = writeOnePackProject(
        folder, part("root", 0, -1, "null") + part("late", 1, 0, "normal") + part("never", 2, 0, "normal"),
        anime("a", partAnime("root", attribute("POSX", { { 0, "7" } }))
                       + partAnime("late", attribute("CELL", { { 0, "<mapId>0</mapId><name>c</name>" } })
                                               + attribute("HIDE", { { 3, "0" } }))));
    Decoded decoded;
    decoded.play(path);
    EXPECT_FALSE(decoded.at(2, 1).visible);
    EXPECT_TRUE(decoded.at(3, 1).visible);
    EXPECT_FALSE(decoded.at(3, 2).visible);
    EXPECT_FLOAT_EQ(decoded.at(3, 2).matrix.m[12], 7);
}

// An instance part plays another pack's animation with its own drawing matrix as the root.
TEST(SsAnimeDecoderTest, DrawsInstancePartsInTheirPlace)
{
    Folder folder;
    folder.writeImage("image.png", 16, 16, { 0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffffffff });
    folder.write("map.ssce", cellMap("map", "image.png", cell("c", "0 0", "16 16")));
    folder.write("inner.ssae", pack("inner", { "map.ssce" }, part("root", 0, -1, "null") + part("p", 1, 0, "normal"),
                                    anime("spin", partAnime("p", shown("c") + attribute("POSX", { { 0, "0", "linear" }, { 4, "8" } })),
                                          settings(30, 5))));
    folder.write("outer.ssae",
                 pack("outer", {}, part("root", 0, -1, "null") + part("i", 1, 0, "instance", "<refAnimePack>inner</refAnimePack><refAnime>spin</refAnime>"),
                      anime("a", partAnime("i", attribute("HIDE", { { 0, "0" } }) + attribute("POSY", { { 0, "50" } })))));
    folder.write("test.sspj", project({ "map.ssce" }, { "inner.ssae", "outer.ssae" }));
    Decoded decoded;
    decoded.play(folder.path("test.sspj"), 1);
    decoded.at(6, 0); // the inner animation of 5 frames loops: frame 6 is its frame 1
    std::vector<SsVector2> corners;
    decoded.decoder.visitDrawn([&](const SsPartState &state) { corners.push_back(state.vertices[0]); });
    ASSERT_EQ(corners.size(), 1u);
    EXPECT_FLOAT_EQ(corners[0].x, -8 + 2);
    EXPECT_FLOAT_EQ(corners[0].y, 8 + 50);
}

// Each mask clips what is drawn before it: the stencil holds every shown mask at first, and at
// each mask (hidden or not) it is cleared and rebuilt from the masks after it. Masks inside an
// instance's animation play no part, and an instance part that masks do not influence passes
// that on to its parts.
TEST(SsAnimeDecoderTest, DrawsMasksBeforeThePartsTheyClip)
{
    Folder folder;
    folder.writeImage("image.png", 16, 16, { 0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffffffff });
    folder.write("map.ssce", cellMap("map", "image.png", cell("c", "0 0", "16 16")));
    folder.write("inner.ssae", pack("inner", { "map.ssce" },
                                    part("root", 0, -1, "null") + part("mi", 1, 0, "mask") + part("ip", 2, 0, "normal"),
                                    anime("a", partAnime("mi", shown("c")) + partAnime("ip", shown("c")))));
    const std::string parts = part("root", 0, -1, "null") + part("a", 1, 0, "normal") + part("m1", 2, 0, "mask")
                              + part("b", 3, 0, "normal") + part("m2", 4, 0, "mask")
                              + part("c", 5, 0, "normal", "<maskInfluence>0</maskInfluence>")
                              + part("i", 6, 0, "instance",
                                     "<refAnimePack>inner</refAnimePack><refAnime>a</refAnime><maskInfluence>0</maskInfluence>")
                              + part("m3", 7, 0, "mask");
    const std::string animes = partAnime("a", shown("c")) + partAnime("b", shown("c")) + partAnime("c", shown("c"))
                               + partAnime("i", attribute("HIDE", { { 0, "0" } }))
                               + partAnime("m1", shown("c") + attribute("MASK", { { 0, "0", "linear" }, { 10, "255" } }))
                               + partAnime("m2", shown("c") + attribute("HIDE", { { 0, "1" } }))
                               + partAnime("m3", shown("c") + attribute("MASK", { { 0, "255" } }));
    folder.write("outer.ssae", pack("outer", { "map.ssce" }, parts, anime("a", animes, settings(30, 11))));
    folder.write("test.sspj", project({ "map.ssce" }, { "inner.ssae", "outer.ssae" }));
    Decoded decoded;
    decoded.play(folder.path("test.sspj"), 1);
    decoded.at(5, 0);
    DrawCalls drawn;
    SsCurrentRenderer::set(&drawn);
    decoded.decoder.draw();
    SsCurrentRenderer::set(nullptr);
    const std::vector<std::string> expected = {
        "clear", "mask m1 127", "mask m3 255", // every shown mask; m2 is hidden
        "part a",
        "clear", "mask m3 255", // at m1: the masks after it
        "part b",
        "clear", "mask m3 255", // at the hidden m2, all the same
        "part c unmasked", "part ip unmasked",
        "clear", // at m3: no mask after it
        "mask off",
    };
    EXPECT_EQ(drawn.calls, expected);
}
