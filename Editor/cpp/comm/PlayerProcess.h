#ifndef PLAYERPROCESS_H
#define PLAYERPROCESS_H

#include <QProcess>

#include <sys/types.h>

// A runtime the editor starts for test play, as a child of the editor: it is ended when the
// editor quits, and on Linux the system ends it when the editor dies, so that no orphan game
// stays on screen. Its output goes where the editor's goes. It deletes itself once it has ended.
class PlayerProcess : public QProcess
{
    Q_OBJECT

public:
    explicit PlayerProcess(QObject *parent = nullptr);
    ~PlayerProcess() override;

    // In a new child process: asks the system to end it when the parent goes, and ends it at once
    // when the parent has already gone. Does only what is safe between fork and exec.
    static void bindToParent(pid_t parent);

protected:
    void setupChildProcess() override;

private:
    pid_t mParent;
};

#endif // PLAYERPROCESS_H
