#ifndef TUTORIALSTRINGEXPRESSION_H
#define TUTORIALSTRINGEXPRESSION_H

#include <QString>
#include <QStringList>

#include <functional>

// The string expressions of tutorial scenarios and lists: a plain literal "…", or qsTr("…")
// or QT_TRANSLATE_NOOP("context", "…"), each optionally followed by .arg(expression) calls.
// A translatable text is unescaped, translated and escaped again into a quoted literal.
class TutorialStringExpression
{
public:
    using Transform = std::function<QString(const QString &)>;
    using Translate = std::function<QString(const QString &context, const QString &source)>;

    // The editor's form: "\n" escapes travel as line feeds.
    TutorialStringExpression();
    TutorialStringExpression(Transform unescape, Transform escape, Translate translate);

    // Reads one expression from the start of text; the text after it goes to rest. After an
    // error the result is the unparsed input, the rest is empty and errors holds the reason.
    QString parse(const QString &text, const QString &context, QString &rest, QStringList &errors) const;

    // The array of a script file "var name = [ … ];": the first opening becomes "[" and the first
    // "];" becomes "]"; text around them stays.
    static QString unwrapArray(const QString &script, const QString &opening);

    // Backslash before every quote and backslash, then "\n" for every line feed.
    static QString escapeStringLiteral(const QString &text);
    // "\n" becomes a line feed, then a backslash and any character become that character.
    static QString unescapeStringLiteral(const QString &text);
    // The installed translation (QCoreApplication::translate).
    static QString applicationTranslation(const QString &context, const QString &source);

private:
    QString translated(const QString &context, const QString &source) const;
    QString parseArguments(QString result, const QString &remaining, const QString &context, QString &rest,
                           QStringList &errors) const;

    Transform mUnescape;
    Transform mEscape;
    Translate mTranslate;
};

#endif // TUTORIALSTRINGEXPRESSION_H
