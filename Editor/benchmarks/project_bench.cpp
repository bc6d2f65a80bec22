// Times loading and saving a large generated project against the least each needs: loading
// against parsing its "data/project.json" alone; saving against parsing the written text back,
// indenting it and writing it through QSaveFile. Its pictures and sounds are real files. The
// saved bytes are compared with the digest of the format's known output.
// Not a test: run it by hand and compare the ratios between changes.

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
#include <vector>

namespace {

const int kRecordCount = 10000;
const int kRounds = 7;

// SHA-256 of the "data/project.json" that a save of the generated project writes.
const char *const kSavedDigest = "8faa971007297b6e9016b7e4f7ce609a5beb1132aa79c175f6558566d8d3a65f";

QJsonObject record(int id, const QString &name, const QJsonObject &members)
{
    QJsonObject object = members;
    object.insert("id", id);
    object.insert("name", name);
    object.insert("folder", false);
    return object;
}

// Records spread over the kinds, with members of a realistic size; every tenth record sits in a folder.
QJsonObject generatedProject()
{
    const struct {
        const char *list;
        int firstId;
        const char *regularName;
        QJsonObject members;
    } kinds[] = {
        { "imageList", 1, "img/%1.png", { { "filename", "img/001.png" }, { "srcFilename", "" }, { "horzDivCount", 4 }, { "vertDivCount", 2 } } },
        { "textList", 1, "", { { "fontId", -1 }, { "letterSpacing", 0 }, { "lineSpacing", 0 },
                           { "text", QJsonObject { { "en_US", "Some text of a message" }, { "ja_JP", "メッセージ" } } } } },
        { "seList", 1, "audio/se%1.wav", { { "filename", "audio/se001.wav" }, { "volume", 100 }, { "pan", 0 }, { "pitch", 100 }, { "loop", false } } },
        { "variableList", 2000, "", { { "initialValue", 0.0 }, { "toBeSaved", true }, { "memo", "" } } },
        { "switchList", 2000, "", { { "initialValue", false }, { "toBeSaved", true } } },
        { "objectList", 1, "", { { "type", 0 }, { "actionList", QJsonArray { QJsonObject { { "id", 1 }, { "commandList", QJsonArray { 1, 2, 3 } } } } } } },
        { "sceneList", 1, "", { { "layerList", QJsonArray { QJsonObject { { "tileList", QJsonArray { 0, 1, 2, 3, 4, 5, 6, 7 } } } } } } },
        { "tilesetList", 1, "", { { "imageId", 1 }, { "tileList", QJsonArray { QJsonObject { { "wall", 0 } } } } } },
    };
    const int kindCount = sizeof(kinds) / sizeof(kinds[0]);
    QJsonObject json = { { "version", "0.8.0" }, { "gameIcon", "" }, { "tileWidth", 16 }, { "tileHeight", 16 },
                         { "screenWidth", 1280 }, { "screenHeight", 720 }, { "initialLocale", "en_US" } };
    for (const auto &kind : kinds) {
        const int count = kRecordCount / kindCount;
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

// The median of the rounds, in milliseconds.
template<class F>
double medianOf(F run)
{
    std::vector<double> times;
    for (int i = 0; i < kRounds; i++) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every picture and sound file the generated records name, at its regular name.
void writeResourceFiles(const QString &projectPath)
{
    QDir().mkpath(projectPath + "/img");
    QDir().mkpath(projectPath + "/audio");
    QImage picture(64, 32, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); y++) {
        for (int x = 0; x < picture.width(); x++)
            picture.setPixel(x, y, qRgba(x * 4, y * 8, (x ^ y) * 4, 255));
    }
    picture.save(projectPath + "/img/001.png");
    QByteArray png;
    {
        QFile file(projectPath + "/img/001.png");
        file.open(QIODevice::ReadOnly);
        png = file.readAll();
    }
    // A RIFF header and a short silence are enough for a sound file nobody plays here.
    const QByteArray wav = QByteArray("RIFF") + QByteArray(40, '\0') + QByteArray(800, '\0');
    const int count = kRecordCount / 8;
    for (int i = 0; i < count + 1; i++) {
        const QString number = QString("%1").arg(i + 1, 3, 10, QChar('0'));
        writeFile(projectPath + "/img/" + number + ".png", png);
        writeFile(projectPath + "/audio/se" + number + ".wav", wav);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    QTemporaryDir folder;
    const QString projectPath = folder.path() + "/Bench";
    QDir().mkpath(projectPath + "/data");
    const QString projectFile = projectPath + "/Game.tslproject";
    writeFile(projectFile, "TESAL 0.8.0");
    const QByteArray projectJson = QJsonDocument(generatedProject()).toJson();
    writeFile(projectPath + "/data/project.json", projectJson);
    writeResourceFiles(projectPath);

    UndoRedo undoRedo;
    ProjectData project;
    const double parse = medianOf([&] { QJsonDocument::fromJson(projectJson); });
    bool loaded = true;
    const double load = medianOf([&] { loaded = loaded && project.loadProject(projectFile); });
    bool saved = true;
    const double save = medianOf([&] { saved = saved && project.saveProject(); });
    if (!loaded || !saved) {
        std::fprintf(stderr, "load %d, save %d: %s\n", loaded, saved, qPrintable(project.getError()));
        return 1;
    }
    QByteArray savedBytes;
    {
        QFile file(projectPath + "/data/project.json");
        file.open(QIODevice::ReadOnly);
        savedBytes = file.readAll();
    }
    const QByteArray digest = QCryptographicHash::hash(savedBytes, QCryptographicHash::Sha256).toHex();

    // What the save's format needs at the least, on the text the save writes.
    const QByteArray text = ProjectJsonWriter(&project, QVariantMap()).write().toUtf8();
    QByteArray indented;
    const double parseBack = medianOf([&] { QJsonDocument::fromJson(text); });
    const QJsonDocument written = QJsonDocument::fromJson(text);
    const double indent = medianOf([&] { indented = written.toJson(QJsonDocument::Indented); });
    const QString referencePath = projectPath + "/data/reference.json";
    const double plainWrite = medianOf([&] { writeFile(referencePath, indented); });
    const double saveFile = medianOf([&] {
        QSaveFile file(referencePath);
        file.open(QIODevice::WriteOnly);
        file.write(indented);
        file.commit();
    });
    const double least = parseBack + indent + saveFile;

    std::printf("records: %d, project.json: %d bytes, saved: %d bytes\n", kRecordCount, int(projectJson.size()),
                int(savedBytes.size()));
    std::printf("medians of %d rounds\n", kRounds);
    std::printf("parse alone:          %8.1f ms\n", parse);
    std::printf("load:                 %8.1f ms  (%.2f x parse)\n", load, load / parse);
    std::printf("parse written text:   %8.1f ms\n", parseBack);
    std::printf("toJson(Indented):     %8.1f ms\n", indent);
    std::printf("plain write:          %8.1f ms\n", plainWrite);
    std::printf("QSaveFile write:      %8.1f ms\n", saveFile);
    std::printf("least for a save:     %8.1f ms  (parse + indent + QSaveFile)\n", least);
    std::printf("save:                 %8.1f ms  (%.2f x least, %.1f x QSaveFile write)\n", save, save / least,
                save / saveFile);
    std::printf("saved bytes: %s (%s)\n", digest.constData(),
                digest == kSavedDigest ? "identical to the known output" : "DIFFERENT from the known output");
    return 0;
}
