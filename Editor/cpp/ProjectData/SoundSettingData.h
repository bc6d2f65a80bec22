#ifndef SOUNDSETTINGDATA_H
#define SOUNDSETTINGDATA_H

#include <QObject>
#include <QString>
#include <QVariant>

class JsonWrapper;

// The volumes, in percent, with which the built game starts its music, effects and voices.
class SoundSettingData : public QObject
{
    Q_OBJECT
public:
    explicit SoundSettingData(QObject *parent = nullptr);
    SoundSettingData &operator=(const SoundSettingData &other);

    void clear();
    // "bgmVolume", "seVolume" or "voiceVolume"; invalid for any other name.
    QVariant getValue(const QString &name) const;
    // Undoable on the project's own record; other names change nothing.
    void setValue(const QString &name, const QVariant &value);
    // Assigns without a command; false for an unknown name.
    bool assign(const QString &name, int value);

    // Null, with a warning, when the member is no object; missing volumes read as 0.
    static SoundSettingData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent) const;

    int bgmVolume = 100;
    int seVolume = 100;
    int voiceVolume = 100;

private:
    int *volume(const QString &name);
};

#endif // SOUNDSETTINGDATA_H
