/*
 * Replaces Qt's message handler for the lifetime of an object and stores what is logged, so that a
 * test can count or filter it. A Qt handler is a plain function without an object, which is why
 * the list is static. Captures therefore share one list, and creating a second one empties what
 * the first has gathered.
 */
#ifndef MESSAGECAPTURE_H
#define MESSAGECAPTURE_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the messages written while it lives, for tests that check what was logged.
class MessageCapture
{
public:
    MessageCapture()
    {
        sMessages.clear();
        mPrevious = qInstallMessageHandler(&MessageCapture::handle);
    }
    // Puts back the handler found at construction, so nested captures have to end in reverse
    // order.
    ~MessageCapture() { qInstallMessageHandler(mPrevious); }
    // A copy would put the previous handler back a second time when it is destroyed.
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    // Messages of any type that contain the part.
    int count(const QString &part) const
    {
        // Counts messages, not occurrences: a message that contains the part twice adds one.
        int n = 0;
        for (const auto &message : sMessages)
            n += message.second.contains(part) ? 1 : 0;
        return n;
    }

    QStringList warnings() const { return ofType(QtWarningMsg); }
    QStringList debugLines() const { return ofType(QtDebugMsg); }

    QString warningText() const { return warnings().join("\n"); }
    bool hasWarning(const QString &part) const { return warningText().contains(part); }

private:
    QStringList ofType(QtMsgType type) const
    {
        QStringList lines;
        for (const auto &message : sMessages) {
            if (message.first == type)
                lines.append(message.second);
        }
        return lines;
    }

    // Messages are stored and not passed on to the previous handler, so they do not reach the
    // usual output during a capture.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        sMessages.append({ type, message });
    }

    static inline QList<QPair<QtMsgType, QString>> sMessages;
    QtMessageHandler mPrevious;
};

#endif // MESSAGECAPTURE_H
