#ifndef INSTALLEDTRANSLATORS_H
#define INSTALLEDTRANSLATORS_H

#include <QCoreApplication>
#include <QTranslator>

// The translators the companion installed, all owned by the application; a deleted translator
// leaves the application's list.
inline QList<QTranslator *> installedTranslators()
{
    return QCoreApplication::instance()->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
}

// Every text untranslated again, whatever language an earlier test left in force.
inline void removeInstalledTranslators()
{
    qDeleteAll(installedTranslators());
}

#endif // INSTALLEDTRANSLATORS_H
