// Times loading and saving a large generated project against parsing its project data alone.
// Not a test: run it by hand and compare the ratios between changes.

#include "ProjectData.h"
#include "UndoRedo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int kRecordCount = 10000;
const int kRounds = 3;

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
                         { "screenWidth", 1280 }, { "screenHeight", 720 } };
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

template<class F>
double bestOf(F run)
{
    double best = 1e300;
    for (int i = 0; i < kRounds; i++) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = qMin(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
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
    QDir().mkpath(folder.path() + "/Bench/data");
    const QString projectFile = folder.path() + "/Bench/Game.tslproject";
    {
        QFile file(projectFile);
        file.open(QIODevice::WriteOnly);
        file.write("TESAL 0.8.0");
    }
    const QByteArray projectJson = QJsonDocument(generatedProject()).toJson();
    {
        QFile file(folder.path() + "/Bench/data/project.json");
        file.open(QIODevice::WriteOnly);
        file.write(projectJson);
    }

    UndoRedo undoRedo;
    ProjectData project;
    const double parse = bestOf([&] { QJsonDocument::fromJson(projectJson); });
    bool loaded = true;
    const double load = bestOf([&] { loaded = loaded && project.loadProject(projectFile); });
    bool saved = true;
    const double save = bestOf([&] { saved = saved && project.saveProject(); });
    if (!loaded || !saved) {
        std::fprintf(stderr, "load %d, save %d: %s\n", loaded, saved, qPrintable(project.getError()));
        return 1;
    }
    std::printf("records: %d, project.json: %d bytes\n", kRecordCount, int(projectJson.size()));
    std::printf("parse alone: %8.1f ms\n", parse);
    std::printf("load:        %8.1f ms  (%.1f x parse)\n", load, load / parse);
    std::printf("save:        %8.1f ms  (%.1f x parse)\n", save, save / parse);
    return 0;
}
