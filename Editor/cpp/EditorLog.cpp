#include "EditorLog.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

// Writing a line, counting its bytes and flushing are one step under this lock, so lines
// from different threads never interleave and the count always equals the file size.
std::mutex sLogMutex;
std::FILE *sLogFile = nullptr;
quint32 sByteCount = 0;
std::atomic<QtMessageHandler> sPreviousHandler{nullptr};
std::atomic<LogSizeListener> sSizeListener{nullptr};
QString sLogPath;

const char *linePrefix(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "Debug: ";
    case QtWarningMsg:
        return "Warning: ";
    case QtCriticalMsg:
        return "Critical: ";
    case QtFatalMsg:
        return "Fatal: ";
    case QtInfoMsg:
        return "Info: ";
    }
    return nullptr;
}

// Plain concatenation: place markers inside the message or the names stay as they are.
QByteArray formatLine(const char *prefix, const QMessageLogContext &context, const QString &message)
{
    return (QLatin1String(prefix) + message + QLatin1String(" (") + QString::fromLatin1(context.file)
            + QLatin1Char(':') + QString::number(context.line) + QLatin1String(", ")
            + QString::fromLatin1(context.function) + QLatin1String(")\n"))
        .toUtf8();
}

} // namespace

void setupMessageHandler(const QString &fileName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString path = folder + '/' + fileName;
    sLogPath = path;
    qDebug() << "cpp/EditorLog" << "setupMessageHandler" << __LINE__ << folder << path;

    // A fresh account has no application data folder yet.
    QDir().mkpath(folder);
    // Raw bytes, truncating: every start begins a new log. "e": not inherited by child processes.
    std::FILE *file = std::fopen(QFile::encodeName(path).constData(), "wbe");
    if (!file) {
        qWarning() << "cpp/EditorLog" << "setupMessageHandler" << __LINE__ << "cannot open the log" << path
                   << std::strerror(errno);
    }
    {
        std::lock_guard<std::mutex> lock(sLogMutex);
        if (sLogFile)
            std::fclose(sLogFile);
        sLogFile = file;
        sByteCount = 0;
    }

    const QtMessageHandler replaced = qInstallMessageHandler(messageHandler);
    if (replaced != messageHandler)
        sPreviousHandler = replaced;
}

QString logFilePath()
{
    return sLogPath;
}

void setLogSizeListener(LogSizeListener listener)
{
    sSizeListener = listener;
}

int closeLogFile()
{
    std::lock_guard<std::mutex> lock(sLogMutex);
    if (!sLogFile)
        return 0;
    const int result = std::fclose(sLogFile);
    sLogFile = nullptr;
    return result;
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const char *prefix = linePrefix(type);
    const QByteArray line = prefix ? formatLine(prefix, context, message) : QByteArray();

    bool logOpen = false;
    quint32 byteCount = 0;
    {
        std::lock_guard<std::mutex> lock(sLogMutex);
        if (sLogFile) {
            logOpen = true;
            if (!line.isEmpty()) {
                sByteCount += static_cast<quint32>(std::fwrite(line.constData(), 1, line.size(), sLogFile));
                std::fflush(sLogFile);
            }
            byteCount = sByteCount;
        }
    }

    // Outside the lock: a receiver on this thread may log in turn.
    if (logOpen) {
        if (const LogSizeListener listener = sSizeListener)
            listener(byteCount);
    }

    if (const QtMessageHandler previous = sPreviousHandler)
        previous(type, context, message);
}
