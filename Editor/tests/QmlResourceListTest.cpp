#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>

// The editor loads its pages from the built-in resources: a page file missing from the list
// loads in the tests (which read the source folder) and fails only in the program.
TEST(QmlResourceList, EveryPageAndScriptOfTheWindowIsBuiltIn)
{
    const QString folder = QStringLiteral(EDITOR_SOURCE_DIR "/qml");
    QFile list(folder + "/qml.qrc");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    QSet<QString> listed;
    const QRegularExpression entry("<file>([^<]+)</file>");
    for (auto match = entry.globalMatch(QString::fromUtf8(list.readAll())); match.hasNext();)
        listed.insert(match.next().captured(1));

    QStringList missing;
    QDirIterator files(folder, { "*.qml", "*.js" }, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next().mid(folder.size() + 1);
        if (!listed.contains(path))
            missing.append(path);
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}
