#ifndef EDITORLOG_H
#define EDITORLOG_H

#include <QtGlobal>

class QMessageLogContext;
class QString;

// The editor's log "Editor.log" in the application data folder: every framework message
// becomes one line there, and ProjectData announces the growing size.

// Records the log path with ProjectData, opens the log (emptying the previous run's)
// and installs messageHandler in front of the handler it replaces.
void setupMessageHandler();

// Closes the log; later messages reach the previous handler only. Returns the close
// result, 0 when no log was open.
int closeLogFile();

// The installed handler: writes the line, announces the size, passes the message on.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

#endif // EDITORLOG_H
