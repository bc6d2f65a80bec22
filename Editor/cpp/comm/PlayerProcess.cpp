#include "PlayerProcess.h"

#include <csignal>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

PlayerProcess::PlayerProcess(QObject *parent)
    : QProcess(parent)
    , mParent(::getpid())
{
    setProcessChannelMode(QProcess::ForwardedChannels);
    connect(this, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &QObject::deleteLater);
    connect(this, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            deleteLater();
    });
}

PlayerProcess::~PlayerProcess()
{
    // A game still running when the editor goes is ended with it.
    if (state() != QProcess::NotRunning) {
        terminate();
        if (!waitForFinished(3000)) {
            kill();
            waitForFinished(3000);
        }
    }
}

void PlayerProcess::bindToParent(pid_t parent)
{
#ifdef Q_OS_LINUX
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
    // The parent may have gone before the request was made.
    if (::getppid() != parent)
        ::_exit(1);
}

void PlayerProcess::setupChildProcess()
{
    bindToParent(mParent);
}
