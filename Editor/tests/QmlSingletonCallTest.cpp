#include "quick/QmlModule.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstring>

namespace {


// Every name QML can call on an object of the class: invokables, public slots and signals.
QSet<QString> callableNames(const QMetaObject *metaObject)
{
    QSet<QString> names;
    for (int i = 0; i < metaObject->methodCount(); i++) {
        const QMetaMethod method = metaObject->method(i);
        if (method.access() == QMetaMethod::Public || method.methodType() == QMetaMethod::Signal)
            names.insert(QString::fromLatin1(method.name()));
    }
    return names;
}

QStringList scriptFiles()
{
    QStringList files;
    for (const char *folder : { "qml", "script" }) {
        QDirIterator it(QString(EDITOR_SOURCE_DIR "/") + folder, { "*.qml", "*.js" }, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    files.sort();
    return files;
}

// A call of a method on one of the names: captures the name and the method.
QRegularExpression callPattern(const QStringList &names)
{
    return QRegularExpression(QString("(?<![\\w.])(%1)\\s*\\.\\s*([A-Za-z_]\\w*)\\s*\\(").arg(names.join('|')));
}

// A property that holds a singleton ("property var projectData: ProjectData"): captures the
// property and the singleton. Child items reach such a property by name, so it counts everywhere.
QRegularExpression aliasPattern(const QStringList &singletonNames)
{
    return QRegularExpression(QString("^\\s*(?:readonly\\s+)?property\\s+\\w+\\s+([a-z_]\\w*)\\s*:\\s*(%1)\\s*$")
                                  .arg(singletonNames.join('|')));
}

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n');
}

// Property name -> the singleton it holds, over every file.
QMap<QString, QString> singletonAliases(const QStringList &singletonNames)
{
    const QRegularExpression alias = aliasPattern(singletonNames);
    QMap<QString, QString> aliases;
    for (const QString &path : scriptFiles()) {
        for (const QString &line : fileLines(path)) {
            const auto match = alias.match(line);
            if (match.hasMatch())
                aliases.insert(match.captured(1), match.captured(2));
        }
    }
    return aliases;
}

// "Singleton.method" -> the places that call it, by its own name or through an alias, as "file:line".
QMap<QString, QStringList> singletonCalls(const QStringList &singletonNames)
{
    const QMap<QString, QString> aliases = singletonAliases(singletonNames);
    const QRegularExpression call = callPattern(singletonNames + aliases.keys());
    QMap<QString, QStringList> calls;
    for (const QString &path : scriptFiles()) {
        const QStringList lines = fileLines(path);
        for (int i = 0; i < lines.count(); i++) {
            auto matches = call.globalMatch(lines[i]);
            while (matches.hasNext()) {
                const auto match = matches.next();
                const QString singleton = aliases.value(match.captured(1), match.captured(1));
                calls[singleton + '.' + match.captured(2)].append(
                    QString("%1:%2").arg(path.mid(int(strlen(EDITOR_SOURCE_DIR)) + 1)).arg(i + 1));
            }
        }
    }
    return calls;
}

} // namespace

TEST(QmlSingletonCallTest, EveryMethodTheQmlCallsOnASingletonExists)
{
    QStringList names;
    QMap<QString, QSet<QString>> callable;
    for (const QmlModule::Singleton &singleton : QmlModule::singletons()) {
        names.append(singleton.name);
        callable.insert(singleton.name, callableNames(singleton.metaObject));
    }
    const QMap<QString, QStringList> calls = singletonCalls(names);
    ASSERT_FALSE(calls.isEmpty()) << "no singleton call found under " EDITOR_SOURCE_DIR;

    // Calls of pages whose C++ side comes with later work; an entry leaves the list once its
    // method exists.
    const QSet<QString> comingLater = {};
    QStringList missing;
    QStringList arrived;
    for (auto it = calls.begin(); it != calls.end(); ++it) {
        const QString singleton = it.key().section('.', 0, 0);
        const QString method = it.key().section('.', 1);
        const bool exists = callable[singleton].contains(method);
        if (!exists && !comingLater.contains(it.key()))
            missing.append(it.key() + " (" + it.value().join(", ") + ")");
        if (exists && comingLater.contains(it.key()))
            arrived.append(it.key());
    }
    EXPECT_TRUE(missing.isEmpty()) << "QML calls methods that the singletons lack:\n"
                                   << missing.join('\n').toStdString();
    EXPECT_TRUE(arrived.isEmpty()) << "no longer coming later: " << arrived.join(", ").toStdString();
}

TEST(QmlSingletonCallTest, ScanFindsCallsButNotMembersOfOtherObjects)
{
    // Guards the pattern itself: a call found, a property read and a look-alike member skipped.
    const QRegularExpression call = callPattern({ "ProjectData", "Gui" });
    EXPECT_TRUE(call.match("if (ProjectData.clearMimeData())").hasMatch());
    EXPECT_TRUE(call.match("x = ProjectData . addImage (f)").hasMatch());
    EXPECT_FALSE(call.match("x = ProjectData.mimeType").hasMatch());
    EXPECT_FALSE(call.match("x = root.ProjectData.foo()").hasMatch());
    EXPECT_FALSE(call.match("x = MyProjectData.foo()").hasMatch());
    EXPECT_EQ(call.match("Gui.setIme(false)").captured(2), "setIme");
}

TEST(QmlSingletonCallTest, AliasesOfSingletonsAreFoundAndOtherPropertiesAreNot)
{
    const QRegularExpression alias = aliasPattern({ "ProjectData", "UndoRedo" });
    EXPECT_EQ(alias.match("    property var projectData: ProjectData").captured(1), "projectData");
    EXPECT_EQ(alias.match("  readonly property QtObject undoRedo: UndoRedo").captured(2), "UndoRedo");
    EXPECT_FALSE(alias.match("    property var data: ProjectData.getSceneIdList()").hasMatch());
    EXPECT_FALSE(alias.match("    property var other: MyProjectData").hasMatch());
}

// The controls report by name through Js/Tutorial.js; every name must be a method of the
// tutorial manager, or the report is lost.
TEST(QmlSingletonCallTest, EveryTutorialReportNamesAManagerMethod)
{
    const QRegularExpression report("Tutorial\\s*\\.\\s*(?:report|property)\\s*\\(\\s*\"(\\w+)\"");
    const QMetaObject *manager = nullptr;
    for (const QmlModule::Singleton &singleton : QmlModule::singletons()) {
        if (QLatin1String(singleton.name) == QLatin1String("TutorialManager"))
            manager = singleton.metaObject;
    }
    ASSERT_NE(manager, nullptr);
    QSet<QString> names = callableNames(manager);
    for (int i = 0; i < manager->propertyCount(); i++)
        names.insert(QString::fromLatin1(manager->property(i).name()));
    QStringList unknown;
    int found = 0;
    for (const QString &path : scriptFiles()) {
        const QStringList lines = fileLines(path);
        for (int i = 0; i < lines.count(); i++) {
            auto matches = report.globalMatch(lines[i]);
            while (matches.hasNext()) {
                const QString name = matches.next().captured(1);
                found++;
                if (!names.contains(name))
                    unknown.append(QString("%1 (%2:%3)").arg(name, path.mid(int(strlen(EDITOR_SOURCE_DIR)) + 1)).arg(i + 1));
            }
        }
    }
    EXPECT_GT(found, 0);
    EXPECT_TRUE(unknown.isEmpty()) << "reports the tutorial manager lacks:\n" << unknown.join('\n').toStdString();
}

// A tutorial step that waits for a menu action waits for its name: each name of the main
// window's menus and views must be reported somewhere, in one of the forms the views use.
TEST(QmlSingletonCallTest, EveryMenuActionNameIsReported)
{
    const QStringList actions = {
        "AddAction", "AddAttackTrack", "AddConnectionTrack", "AddEmptyKeyframe", "AddFolder", "AddGroup", "AddHitTrack",
        "AddKeyframe", "AddLink", "AddScreen", "AddWallTrack", "Animation", "AnimationSettings", "ArchiveProject",
        "BuildGame", "CancelEmphasis", "ChangeDisplay", "ChangeName", "CloseProject", "Copy",
        "CreateItem", "CreateProject", "Cut", "Delete", "Edit", "EditBaseObject", "Exit", "Export", "GameInformation",
        "Help", "Import", "InitialAction", "JumpToEdit", "MakeLinkFromStart", "MakeShortcut", "Material", "Move",
        "MoveIntoGroup", "MoveIntoThisGroup", "MoveOneStepBack", "MoveOneStepFront", "MoveOutOfGroup", "MoveToTheBack",
        "MoveToTheFront", "Object", "ObjectSettings", "OpenProject", "OpenProjectFolder", "OperationKeysManagement",
        "Option", "Paste", "PlayTest", "PlayTest(F5)", "PlayerCharacters", "Plugin", "ProjectSettings", "Redo",
        "Rename", "ReverseLink", "SaveProject", "SaveProjectAs", "SaveSceneAsImageFile", "Scene", "SceneSettings",
        "SetToStartScene", "Sound", "Spoit", "StopTutorial", "SwitchIcons", "Tileset", "TilesetSettings",
        "Transition", "Tutorial", "Undo", "Version",
    };
    // A report names its action on its own line, or passes it on to one that reports.
    const QRegularExpression reports("onActionTriggered|[ .]act\\(|reportAction\\(|tutorialName:|addTrack\\(");
    const QRegularExpression quoted("\"([^\"]+)\"");
    QSet<QString> reported;
    for (const QString &path : scriptFiles()) {
        for (const QString &line : fileLines(path)) {
            if (!reports.match(line).hasMatch())
                continue;
            auto matches = quoted.globalMatch(line);
            while (matches.hasNext())
                reported.insert(matches.next().captured(1));
        }
    }
    QStringList missing;
    for (const QString &action : actions) {
        if (!reported.contains(action))
            missing.append(action);
    }
    EXPECT_TRUE(missing.isEmpty()) << "action names never reported: " << missing.join(", ").toStdString();
}

namespace {

// The ids of the Loaders of a text that some code reads the item of while nothing can ever
// give them a source: no source in the Loader itself, none assigned or set by id.
QStringList loadersWithoutSource(const QString &text)
{
    static const QRegularExpression loaderStart("\\bLoader\\s*\\{");
    static const QRegularExpression idMember("\\bid\\s*:\\s*(\\w+)");
    static const QRegularExpression sourceMember("\\bsource(Component)?\\s*:");
    QStringList found;
    for (auto it = loaderStart.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch start = it.next();
        int depth = 0;
        int end = start.capturedEnd() - 1;
        for (; end < text.size(); end++) {
            depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
            if (depth == 0)
                break;
        }
        const QString block = text.mid(start.capturedStart(), end - start.capturedStart() + 1);
        const QRegularExpressionMatch id = idMember.match(block);
        if (!id.hasMatch() || block.contains(sourceMember))
            continue;
        const QString name = QRegularExpression::escape(id.captured(1));
        const bool read = text.contains(QRegularExpression(QString("\\b%1\\.item\\b|\\bmade\\(\\s*%1\\s*\\)").arg(name)));
        const bool given = text.contains(
                QRegularExpression(QString("\\b%1\\.(source|sourceComponent)\\s*=[^=]|\\b%1\\.setSource\\(").arg(name)));
        if (read && !given)
            found.append(id.captured(1));
    }
    return found;
}

} // namespace

// A Loader whose item some code reads always gets a source: otherwise the read gives null and
// the caller throws.
TEST(QmlSingletonCallTest, EveryLoaderWhoseItemIsReadGetsASource)
{
    EXPECT_EQ(loadersWithoutSource("Loader { id: a }\nfunction f() { a.item.show() }"), QStringList { "a" });
    EXPECT_TRUE(loadersWithoutSource("Loader { id: a; source: \"A.qml\" }\nfunction f() { a.item.show() }").isEmpty());
    EXPECT_TRUE(loadersWithoutSource("Loader { id: a }\nfunction f() { a.source = \"A.qml\"; a.item.show() }").isEmpty());
    EXPECT_TRUE(loadersWithoutSource("Loader { id: a }").isEmpty()) << "nothing reads it";
    for (const QString &path : scriptFiles()) {
        if (!path.endsWith(".qml"))
            continue;
        const QString text = fileLines(path).join('\n');
        EXPECT_TRUE(loadersWithoutSource(text).isEmpty())
                << path.toStdString() << ": " << loadersWithoutSource(text).join(", ").toStdString();
    }
}
