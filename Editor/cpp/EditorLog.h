#ifndef EDITORLOG_H
#define EDITORLOG_H

#include <QString>

class QMessageLogContext;

// A program's log in the application data folder ("Editor.log" for the editor): every
// framework message becomes one line there, and the size listener hears the growing size.

// Opens the log (emptying the previous run's) and installs messageHandler in front of the
// handler it replaces.
void setupMessageHandler(const QString &fileName = QStringLiteral("Editor.log"));

// The path of the log the last set-up opened; empty before.
QString logFilePath();

// Called after every written line, outside the log's lock, from the logging thread.
using LogSizeListener = void (*)(quint32 size);
void setLogSizeListener(LogSizeListener listener);

// Closes the log; later messages reach the previous handler only. Returns the close
// result, 0 when no log was open.
int closeLogFile();

// The installed handler: writes the line, announces the size, passes the message on.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

#endif // EDITORLOG_H
