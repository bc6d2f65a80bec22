#ifndef GAMEINFORMATIONDATA_H
#define GAMEINFORMATIONDATA_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class JsonWrapper;

// The game's own information: title, author, genre, description, its main language and the
// languages it supports.
class GameInformationData : public QObject
{
    Q_OBJECT
public:
    enum Property { Title, Author, Genre, Description, MainLanguage, Language };

    explicit GameInformationData(QObject *parent = nullptr);
    GameInformationData &operator=(const GameInformationData &other);

    // Empty texts, and the editor's display language as the one language.
    void clear();

    QString title() const { return mTexts[Title]; }
    QString author() const { return mTexts[Author]; }
    QString genre() const { return mTexts[Genre]; }
    QString description() const { return mTexts[Description]; }
    QString mainLanguage() const { return mTexts[MainLanguage]; }
    QStringList language() const { return mLanguage; }
    void setLanguage(const QStringList &language) { mLanguage = language; }

    static int indexOf(const QString &name);
    QVariant getValue(const QString &name) const;
    QVariant getValue(int index) const;
    // Undoable on the project's own record.
    void setValue(const QString &name, const QVariant &value);
    // Assigns without a command.
    void setValue(int index, const QVariant &value);

    // Null when the member is no object or has no "language" array.
    static GameInformationData *fromJson(const JsonWrapper &json);
    static GameInformationData *fromJson(const QString &text);
    QString toJson(const QString &indent) const;

    // The display locale as a code of the project's language table.
    static QString defaultLanguage();

private:
    QString mTexts[Language];
    QStringList mLanguage;
};

#endif // GAMEINFORMATIONDATA_H
