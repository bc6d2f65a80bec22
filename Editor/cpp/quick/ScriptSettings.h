#ifndef SCRIPTSETTINGS_H
#define SCRIPTSETTINGS_H

#include <QObject>

// Vexa.settings: the project's tile and screen size at the time of the read.
class ScriptSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int tileWidth READ tileWidth)
    Q_PROPERTY(int tileHeight READ tileHeight)
    Q_PROPERTY(int screenWidth READ screenWidth)
    Q_PROPERTY(int screenHeight READ screenHeight)
public:
    using QObject::QObject;

    int tileWidth() const;
    int tileHeight() const;
    int screenWidth() const;
    int screenHeight() const;
};

#endif // SCRIPTSETTINGS_H
