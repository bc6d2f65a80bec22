// The SpriteStudio kit decoding frames of a 200-part animation, as the editor's preview does for
// each frame it shows: every part keyed in position, rotation, scale and opacity with linear
// keys, below a root and ten groups; and frames of an effect of 1,000 live particles (born
// together, moving out in every direction, turning, changing colour and size). Checks that each
// decoded frame draws all 200 parts where the keys put them and that every particle lies where
// its speed takes it, and with no argument that each decodes within 2 ms.
//   sskit_bench [small]
// "small" decodes a few frames and checks only the results (the tests run it so).

#include "SsAnimeDecoder.h"
#include "SsCellMapList.h"
#include "SsProject.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kParts = 200;
constexpr int kGroups = 10;
constexpr int kFrames = 120;
constexpr int kParticles = 1000;
constexpr double kBudgetMs = 2.0;

// A 1 x 1 white PNG.
const unsigned char kPixel[] = { 0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                                 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                                 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
                                 0xda, 0x63, 0xf8, 0xff, 0xff, 0xff, 0x7f, 0x00, 0x09, 0xfb, 0x03, 0xfd, 0x05, 0x43,
                                 0x45, 0xca, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82 };

std::string key(int time, const std::string &value, bool linear)
{
    return "<key time=\"" + std::to_string(time) + "\"" + (linear ? " ipType=\"linear\"" : "") + "><value>" + value
           + "</value></key>";
}

std::string attribute(const char *tag, const std::string &keys)
{
    return std::string("<attribute tag=\"") + tag + "\">" + keys + "</attribute>";
}

std::string part(const std::string &name, int index, int parent, const char *type)
{
    return "<value><name>" + name + "</name><arrayIndex>" + std::to_string(index) + "</arrayIndex><parentIndex>"
           + std::to_string(parent) + "</parentIndex><type>" + type
           + "</type><inheritType>self</inheritType><alphaBlendType>mix</alphaBlendType>"
           + (std::string(type) == "effect" ? "<refEffectName>fx</refEffectName>" : "") + "</value>";
}

// One emitter: all particles at frame 0, 3 px a frame in directions spread over a full turn,
// living the whole animation.
std::string effectFile()
{
    const std::string range = "<Rotation value=\"0\" subvalue=\"90\" /><RotationAdd value=\"-5\" subvalue=\"5\" />";
    return "<SpriteStudioEffect version=\"2.00.00\"><name>fx</name><effectData><fps>30</fps><nodeList><node><name>Root"
           "</name><type>Root</type><arrayIndex>0</arrayIndex><parentIndex>-1</parentIndex></node><node><name>e</name>"
           "<type>Emmiter</type><arrayIndex>1</arrayIndex><parentIndex>0</parentIndex><behavior><CellName>c</CellName>"
           "<CellMapName>map.ssce</CellMapName><BlendType>Add</BlendType><list><value name=\"Basic\"><priority>64"
           "</priority><maximumParticle>"
           + std::to_string(kParticles) + "</maximumParticle><attimeCreate>" + std::to_string(kParticles)
           + "</attimeCreate><interval>1</interval><lifetime>1</lifetime><speed value=\"3\" subvalue=\"3\" />"
             "<lifespan value=\"200\" subvalue=\"200\" /><angle>0</angle><angleVariance>360</angleVariance></value>"
             "<value name=\"init_rotation\">"
           + range + "</value><value name=\"trans_vertexcolor\"><Color value=\"FF000000\" subvalue=\"FFFFFFFF\" />"
                     "</value><value name=\"trans_size\"><SizeX value=\"1\" subvalue=\"2\" /><SizeY value=\"1\" "
                     "subvalue=\"2\" /><ScaleFactor value=\"1\" subvalue=\"1\" /></value></list></behavior></node>"
                     "<node><name>p</name><type>Particle</type><arrayIndex>2</arrayIndex><parentIndex>1</parentIndex>"
                     "</node></nodeList></effectData></SpriteStudioEffect>";
}

// Part p moves from x = p to x = p + 119 over the animation; the effect part plays only in "fx".
std::string writeProject(const std::string &folder)
{
    std::ofstream(folder + "/pixel.png", std::ios::binary).write(reinterpret_cast<const char *>(kPixel), sizeof(kPixel));
    std::ofstream(folder + "/map.ssce") << "<SpriteStudioCellMap version=\"2.00.00\"><name>map</name><imagePath>pixel.png"
                                           "</imagePath><cells><cell><name>c</name><pos>0 0</pos><size>1 1</size>"
                                           "<pivot>0 0</pivot></cell></cells></SpriteStudioCellMap>";
    std::string parts = part("root", 0, -1, "null");
    std::string animes;
    for (int g = 0; g < kGroups; ++g)
        parts += part("group" + std::to_string(g), 1 + g, 0, "null");
    for (int p = 0; p < kParts; ++p) {
        const std::string name = "part" + std::to_string(p);
        parts += part(name, 1 + kGroups + p, 1 + p % kGroups, "normal");
        animes += "<partAnime><partName>" + name + "</partName><attributes>"
                  + attribute("CELL", "<key time=\"0\"><value><mapId>0</mapId><name>c</name></value></key>")
                  + attribute("HIDE", key(0, "0", false))
                  + attribute("POSX", key(0, std::to_string(p), true) + key(kFrames - 1, std::to_string(p + kFrames - 1), false))
                  + attribute("ROTZ", key(0, "0", true) + key(kFrames - 1, "360", false))
                  + attribute("SCLX", key(0, "1", true) + key(kFrames - 1, "2", false))
                  + attribute("ALPH", key(0, "1", true) + key(kFrames - 1, "0.5", false)) + "</attributes></partAnime>";
    }
    parts += part("fx", 1 + kGroups + kParts, 0, "effect");
    std::ofstream(folder + "/pack.ssae") << "<SpriteStudioAnimePack version=\"2.00.01\"><name>pack</name><Model><partList>"
                                         << parts << "</partList></Model><cellmapNames><value>map.ssce</value>"
                                         << "</cellmapNames><animeList><anime><name>a</name><settings><fps>60</fps>"
                                         << "<frameCount>" << kFrames << "</frameCount><canvasSize>256 256</canvasSize>"
                                         << "</settings><partAnimes>" << animes
                                         << "</partAnimes></anime><anime><name>fx</name><settings><fps>60</fps>"
                                         << "<frameCount>" << kFrames << "</frameCount><canvasSize>256 256</canvasSize>"
                                         << "</settings><partAnimes><partAnime><partName>fx</partName><attributes>"
                                         << attribute("HIDE", key(0, "0", false))
                                         << "</attributes></partAnime></partAnimes></anime></animeList>"
                                         << "</SpriteStudioAnimePack>";
    std::ofstream(folder + "/fx.ssee") << effectFile();
    std::ofstream(folder + "/bench.sspj") << "<SpriteStudioProject version=\"2.00.01\"><cellmapNames><value>map.ssce"
                                             "</value></cellmapNames><animepackNames><value>pack.ssae</value>"
                                             "</animepackNames><effectFileNames><value>fx.ssee</value>"
                                             "</effectFileNames></SpriteStudioProject>";
    return folder + "/bench.sspj";
}

// Sets the decoder to the animation of the project's first pack at index anime.
void playAnimation(SsAnimeDecoder &decoder, const SsProject &project, int anime)
{
    const SsAnimePack &pack = project.animeList[0];
    auto *list = new SsCellMapList;
    list->set(&project, &pack);
    decoder.setAnimation(&pack.model, &pack.animeList[anime], list, &project);
}

// Decodes the frame; the milliseconds that took.
double decodeTimed(SsAnimeDecoder &decoder, int frame)
{
    const auto start = std::chrono::steady_clock::now();
    decoder.nowPlatTime = static_cast<float>(frame);
    decoder.update(1);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The effect's frames; the median time, or -1 when a frame's particles are not all where their
// speed takes them.
double decodeEffectFrames(const SsProject &project, int frames)
{
    SsAnimeDecoder decoder;
    playAnimation(decoder, project, 1);
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const int frame = i % kFrames;
        times.push_back(decodeTimed(decoder, frame));
        const std::vector<SsParticle> &particles = decoder.partStates().back().particles;
        bool placed = particles.size() == static_cast<size_t>(kParticles);
        for (const SsParticle &particle : particles)
            placed = placed && std::fabs(std::hypot(particle.position.x, particle.position.y) - 3.0f * frame) < 1e-2f;
        if (!placed) {
            std::fprintf(stderr, "sskit_bench: effect frame %d has %zu particles, not %d where their speed takes them\n",
                         frame, particles.size(), kParticles);
            return -1;
        }
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("decoding a frame of an effect of %d particles: median %.3f ms, slowest %.3f ms\n", kParticles, median,
                times.back());
    return median;
}

} // namespace

int main(int argc, char **argv)
{
    const bool small = argc > 1 && std::string(argv[1]) == "small";
    char folder[] = "/tmp/sskit-bench-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    std::string error;
    const auto project = loadSsProject(writeProject(folder), &error);
    std::system((std::string("rm -rf '") + folder + "'").c_str());
    if (!project) {
        std::fprintf(stderr, "sskit_bench: %s\n", error.c_str());
        return 1;
    }
    SsAnimeDecoder decoder;
    playAnimation(decoder, *project, 0);
    const int frames = small ? 10 : 2000;
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const int frame = i % kFrames;
        times.push_back(decodeTimed(decoder, frame));
        int drawn = 0;
        bool placed = true;
        decoder.visitDrawn([&](const SsPartState &state) {
            const int p = state.index - 1 - kGroups;
            // The quad's centre is the part's position: POSX p + frame, no rotation reaching it.
            const float x = (state.vertices[0].x + state.vertices[3].x) / 2;
            placed = placed && std::fabs(x - static_cast<float>(p + frame)) < 1e-2f;
            ++drawn;
        });
        if (drawn != kParts || !placed) {
            std::fprintf(stderr, "sskit_bench: frame %d drew %d parts (%s)\n", frame, drawn,
                         placed ? "placed" : "misplaced");
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("decoding a frame of %d parts: median %.3f ms, slowest %.3f ms\n", kParts, median, times.back());
    const double effectMedian = decodeEffectFrames(*project, frames);
    if (effectMedian < 0)
        return 1;
    if (!small && (median > kBudgetMs || effectMedian > kBudgetMs)) {
        std::fprintf(stderr, "sskit_bench: the median frame took longer than %.1f ms\n", kBudgetMs);
        return 1;
    }
    return 0;
}
