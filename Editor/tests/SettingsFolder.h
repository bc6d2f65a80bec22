#ifndef SETTINGSFOLDER_H
#define SETTINGSFOLDER_H

#include <QSettings>
#include <QString>

// Points the settings store at a folder of the test's own while it lives, so that
// every test starts from empty settings; puts the earlier folder back afterwards.
class SettingsFolder
{
public:
    explicit SettingsFolder(const QString &folder)
        : mPrevious(QSettings(QSettings::NativeFormat, QSettings::UserScope, "x", "x").fileName())
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }
    ~SettingsFolder() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, previousFolder()); }

private:
    // The settings file of organization "x", application "x" is "<folder>/x/x.conf".
    QString previousFolder() const { return mPrevious.left(mPrevious.length() - QString("/x/x.conf").length()); }

    QString mPrevious;
};

#endif // SETTINGSFOLDER_H
