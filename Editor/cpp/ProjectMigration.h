#ifndef PROJECTMIGRATION_H
#define PROJECTMIGRATION_H

#include <QJsonObject>
#include <QString>
#include <QStringList>

// Brings project data of an older format version up to the current one, on the document
// before any record is read. Every step newer than the version applies, in a fixed order.
// A step runs where it changes something. A step not built yet cannot run; a project that
// needs one is refused whole, so that nothing is ever half converted.
class ProjectMigration
{
public:
    explicit ProjectMigration(const QString &version);

    // Names of the steps that apply to the version, in the order they run.
    QStringList plan() const;
    // Runs the plan on the document; false, with the reason, when a step cannot run on it.
    bool run(QJsonObject *document, QString *error) const;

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
