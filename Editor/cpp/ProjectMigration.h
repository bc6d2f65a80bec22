#ifndef PROJECTMIGRATION_H
#define PROJECTMIGRATION_H

#include <QJsonObject>
#include <QString>
#include <QStringList>

class ProjectData;

// Brings project data of an older format version up to the current one. Every step newer
// than the version applies, in a fixed order, and changes only what needs changing. Most
// steps work on the document before any record is read; the few that need the read records
// (frames refitted to their images, references to a removed variable) run on them after.
class ProjectMigration
{
public:
    explicit ProjectMigration(const QString &version);

    // Names of the steps that apply to the version, in the order they run.
    QStringList plan() const;
    // Runs the steps on the document.
    void run(QJsonObject *document);
    // Runs the steps on the records read from the document that run() changed.
    void runOnRecords(ProjectData *project) const;

    // Version tests: date stamps compare as text, dotted versions number by number.
    static bool isDateForm(const QString &version) { return !version.contains('.'); }
    static bool isOlderDotted(const QString &version, const QString &stamp);

private:
    struct Step;
    static const QList<Step> &steps();
    bool applies(const Step &step) const;

    QString mVersion;
    // The steps whose document part changed the document; their record part follows them.
    QStringList mChanged;
};

#endif // PROJECTMIGRATION_H
