// Times loading and saving a large generated project against the least each needs: loading
// against parsing its "data/project.json" alone; saving against parsing the written text back,
// indenting it and writing it through QSaveFile. The editor closes the open project before it
// starts a load, so the close of the last round's project is timed on its own, not in the load.
// Its objects, scenes and tileset are copies of the Starter sample's, its pictures and sounds
// real files. The phases run in turns (parse, close, load, save, least save, parse, ...), and
// every round's saved bytes must match the digest of the format's known output: a failed load or
// save or a different byte ends the run with exit code 1.
//   project_bench [records] [rounds]     (records: 10000, 1000 or 80)
// Not a test, though the test suite runs it once small to see that it still runs and checks.

#include "ProjectData.h"
#include "ProjectJsonWriter.h"
#include "UndoRedo.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// SHA-256 of the "data/project.json" that a save of the generated project writes, by size.
const struct {
    int records;
    const char *digest;
} kSavedDigests[] = {
    { 10000, "3a2a1e19445f58f54a7d192f82bdee221bf6793f078dded8fceb1c2f95bc62d8" },
    { 1000, "53549be75fabfcf334f3790c1e571506e901780dea10cfcda701d2cac57b86b9" },
    { 80, "824fd4fcf365caee608a0dd8467f5b3f0e7942936bcf6a1b356a31fb635379d3" },
};

const int kKindCount = 8;

QJsonObject readStarter()
{
    QFile file(QStringLiteral(TESSAL_SAMPLES_DIR "/Starter/data/project.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonObject record(int id, const QString &name, const QJsonObject &members)
{
    QJsonObject object = members;
    object.insert("id", id);
    object.insert("name", name);
    object.insert("folder", false);
    return object;
}

// Records spread over the kinds, with members of a realistic size; every tenth record sits in a folder.
QJsonObject generatedProject(const QJsonObject &starter, int recordCount)
{
    const QJsonObject object = starter.value("objectList").toArray().at(2).toObject();
    const QJsonObject scene = starter.value("sceneList").toArray().at(1).toObject();
    const QJsonObject tileset = starter.value("tilesetList").toArray().at(0).toObject();
    const struct {
        const char *list;
        int firstId;
        const char *regularName;
        QJsonObject members;
    } kinds[kKindCount] = {
        { "imageList", 1, "img/%1.png", { { "filename", "img/001.png" }, { "srcFilename", "" }, { "horzDivCount", 4 }, { "vertDivCount", 2 } } },
        { "textList", 1, "", { { "fontId", -1 }, { "letterSpacing", 0 }, { "lineSpacing", 0 },
                           { "text", QJsonObject { { "en_US", "Some text of a message" }, { "ja_JP", "メッセージ" } } } } },
        { "seList", 1, "audio/se%1.wav", { { "filename", "audio/se001.wav" }, { "volume", 100 }, { "pan", 0 }, { "pitch", 100 }, { "loop", false } } },
        { "variableList", 2000, "", { { "initialValue", 0.0 }, { "toBeSaved", true }, { "memo", "" } } },
        { "switchList", 2000, "", { { "initialValue", false }, { "toBeSaved", true } } },
        { "objectList", 1, "", object },
        { "sceneList", 1, "", scene },
        { "tilesetList", 1, "", tileset },
    };
    QJsonObject json = { { "version", "0.8.0" }, { "gameIcon", "" }, { "tileWidth", 16 }, { "tileHeight", 16 },
                         { "screenWidth", 1280 }, { "screenHeight", 720 }, { "initialLocale", "en_US" } };
    for (const auto &kind : kinds) {
        const int count = recordCount / kKindCount;
        QJsonArray nodes;
        QJsonArray folderChildren;
        for (int i = 0; i < count; i++) {
            QJsonObject node = record(kind.firstId + i, QString("%1 %2").arg(kind.list).arg(i), kind.members);
            // Files at their regular names, which a save leaves where they are.
            if (node.contains("filename"))
                node.insert("filename", QString(kind.regularName).arg(kind.firstId + i, 3, 10, QChar('0')));
            if (i % 10 == 9)
                folderChildren.append(node);
            else
                nodes.append(node);
        }
        QJsonObject folder = record(kind.firstId + count, "Folder", QJsonObject());
        folder.insert("folder", true);
        folder.insert("children", folderChildren);
        nodes.append(folder);
        json.insert(kind.list, nodes);
    }
    return json;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every picture and sound file the generated records name, at its regular name.
void writeResourceFiles(const QString &projectPath, int recordCount)
{
    QDir().mkpath(projectPath + "/img");
    QDir().mkpath(projectPath + "/audio");
    QImage picture(64, 32, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); y++) {
        for (int x = 0; x < picture.width(); x++)
            picture.setPixel(x, y, qRgba(x * 4, y * 8, (x ^ y) * 4, 255));
    }
    picture.save(projectPath + "/img/001.png");
    const QByteArray png = readFile(projectPath + "/img/001.png");
    // A RIFF header and a short silence are enough for a sound file nobody plays here.
    const QByteArray wav = QByteArray("RIFF") + QByteArray(40, '\0') + QByteArray(800, '\0');
    const int count = recordCount / kKindCount;
    for (int i = 0; i < count + 1; i++) {
        const QString number = QString("%1").arg(i + 1, 3, 10, QChar('0'));
        writeFile(projectPath + "/img/" + number + ".png", png);
        writeFile(projectPath + "/audio/se" + number + ".wav", wav);
    }
}

// Times of one phase over the rounds, in milliseconds.
struct Phase {
    std::vector<double> times;

    template<class F>
    void time(F run)
    {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printPhase(const char *name, const std::vector<double> &times)
{
    std::printf("%-22s %8.1f ms  (%.1f - %.1f)\n", name, median(times), *std::min_element(times.begin(), times.end()),
                *std::max_element(times.begin(), times.end()));
}

void printRatio(const char *name, const std::vector<double> &a, const std::vector<double> &b)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < a.size(); i++)
        ratios.push_back(a[i] / b[i]);
    std::printf("%-22s %8.2f x    (%.2f - %.2f)\n", name, median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
}

const char *knownDigest(int records)
{
    for (const auto &known : kSavedDigests) {
        if (known.records == records)
            return known.digest;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int recordCount = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    const char *expectedDigest = knownDigest(recordCount);
    if (!expectedDigest) {
        std::fprintf(stderr, "usage: project_bench [10000 | 1000 | 80] [rounds]\n");
        return 2;
    }
    const QJsonObject starter = readStarter();
    if (starter.value("objectList").toArray().size() < 3) {
        std::fprintf(stderr, "the Starter sample cannot be read from %s\n", TESSAL_SAMPLES_DIR);
        return 1;
    }
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    QTemporaryDir folder;
    const QString projectPath = folder.path() + "/Bench";
    QDir().mkpath(projectPath + "/data");
    const QString projectFile = projectPath + "/Game.tslproject";
    writeFile(projectFile, "TESAL 0.8.0");
    const QByteArray projectJson = QJsonDocument(generatedProject(starter, recordCount)).toJson();
    const QString jsonPath = projectPath + "/data/project.json";
    writeFile(jsonPath, projectJson);
    writeResourceFiles(projectPath, recordCount);

    UndoRedo undoRedo;
    ProjectData project;
    // Each save writes what the load before it read, so every round starts from the same file.
    auto failed = [&](const char *what) {
        std::fprintf(stderr, "%s failed: %s\n", what, qPrintable(project.getError()));
        return 1;
    };
    Phase parse, unload, load, save, writer, parseBack, indent, saveFile;
    QByteArray savedBytes;
    const QString referencePath = projectPath + "/data/reference.json";
    Phase *const phases[] = { &parse, &unload, &load, &save, &writer, &parseBack, &indent, &saveFile };
    for (int round = -1; round < rounds; round++) {
        // The first round warms up and is not counted.
        if (round == 0) {
            for (Phase *phase : phases)
                phase->times.clear();
        }
        parse.time([&] { QJsonDocument::fromJson(projectJson); });
        unload.time([&] { project.unloadProject(); });
        bool ok = false;
        load.time([&] { ok = project.loadProject(projectFile); });
        if (!ok)
            return failed("load");
        save.time([&] { ok = project.saveProject(); });
        if (!ok)
            return failed("save");
        savedBytes = readFile(jsonPath);
        const QByteArray digest = QCryptographicHash::hash(savedBytes, QCryptographicHash::Sha256).toHex();
        if (digest != expectedDigest) {
            std::fprintf(stderr, "the saved bytes differ from the known output: %s\n", digest.constData());
            return 1;
        }
        // What the save's format needs at the least, on the text the save writes; the writing
        // of that text, the save's own share, is timed beside it.
        QByteArray text;
        writer.time([&] { text = ProjectJsonWriter(&project, QVariantMap()).writeUtf8(); });
        QJsonDocument written;
        QByteArray indented;
        parseBack.time([&] { written = QJsonDocument::fromJson(text); });
        indent.time([&] { indented = written.toJson(QJsonDocument::Indented); });
        saveFile.time([&] {
            QSaveFile file(referencePath);
            ok = file.open(QIODevice::WriteOnly) && file.write(indented) == indented.size() && file.commit();
        });
        if (!ok || indented != savedBytes) {
            std::fprintf(stderr, "the least save did not write what the save wrote\n");
            return 1;
        }
    }
    std::vector<double> least;
    for (int i = 0; i < rounds; i++)
        least.push_back(parseBack.times[i] + indent.times[i] + saveFile.times[i]);

    std::printf("records: %d, project.json: %d bytes, saved: %d bytes, identical to the known output\n", recordCount,
                int(projectJson.size()), int(savedBytes.size()));
    std::printf("medians (min - max) of %d interleaved rounds\n", rounds);
    printPhase("parse alone:", parse.times);
    printPhase("close before a load:", unload.times);
    printPhase("load:", load.times);
    printPhase("parse written text:", parseBack.times);
    printPhase("toJson(Indented):", indent.times);
    printPhase("QSaveFile write:", saveFile.times);
    printPhase("least for a save:", least);
    printPhase("save:", save.times);
    printPhase("  of it the writer:", writer.times);
    printRatio("load / parse:", load.times, parse.times);
    printRatio("save / least:", save.times, least);
    return 0;
}
