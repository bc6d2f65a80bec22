#ifndef PROJECTMIGRATION_H
#define PROJECTMIGRATION_H

#include <QJsonObject>
#include <QString>
#include <QStringList>

class ProjectData;

// Brings project data of an older format version up to the current one, on the document
// before any record is read (and, for what the reading itself makes, on the records right
// after), so that it runs the same on any thread and records nothing to undo. Every step newer than the version applies, in a fixed order, and changes only what
// needs changing; steps that need a record's own operations run them on a copy of the record.
class ProjectMigration
{
public:
    explicit ProjectMigration(const QString &version);

    // Names of the steps that apply to the version, in the order they run.
    QStringList plan() const;
    // Runs the steps on the document.
    void run(QJsonObject *document) const;
    // Runs the steps that change records the reading itself makes, once they are read.
    void runOnRecords(ProjectData *project) const;

    // Version tests: date stamps compare as text, dotted versions number by number.
    static bool isDateForm(const QString &version) { return !version.contains('.'); }
    static bool isOlderDotted(const QString &version, const QString &stamp);

private:
    struct Step;
    static const QList<Step> &steps();
    bool applies(const Step &step) const;

    QString mVersion;
};

#endif // PROJECTMIGRATION_H
