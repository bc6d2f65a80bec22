#include "comm/PlayerProcess.h"

#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "WaitFor.h"

namespace {

// Whether the process still runs: neither gone nor a zombie waiting for its new parent.
bool running(pid_t pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int state = line.lastIndexOf(')') + 2;
    return state > 1 && state < line.size() && line[state] != 'Z';
}

#ifdef Q_OS_LINUX
// A runtime bound to the editor that started it, whose editor is then killed: the system ends the
// runtime instead of leaving it to play on.
TEST(PlayerProcessTest, AChildBoundToItsParentEndsWhenThatParentIsKilled)
{
    int bound[2];
    int reported[2];
    ASSERT_EQ(::pipe(bound), 0);
    ASSERT_EQ(::pipe(reported), 0);
    const pid_t editor = ::fork();
    ASSERT_GE(editor, 0);
    if (editor == 0) {
        // Only calls that are safe after a fork from here on.
        const pid_t self = ::getpid();
        const pid_t runtime = ::fork();
        if (runtime == 0) {
            PlayerProcess::bindToParent(self);
            const char done = 1;
            (void)!::write(bound[1], &done, 1);
            ::execl("/bin/sleep", "sleep", "60", static_cast<char *>(nullptr));
            ::_exit(2);
        }
        char done = 0;
        (void)!::read(bound[0], &done, 1);
        (void)!::write(reported[1], &runtime, sizeof runtime);
        ::raise(SIGKILL);
    }
    ::close(reported[1]);
    pid_t runtime = -1;
    ASSERT_EQ(::read(reported[0], &runtime, sizeof runtime), ssize_t(sizeof runtime));
    ::waitpid(editor, nullptr, 0);
    EXPECT_TRUE(waitFor([&] { return !running(runtime); })) << "the runtime outlived its editor";
    if (running(runtime))
        ::kill(runtime, SIGKILL);
    for (int end : { bound[0], bound[1], reported[0] })
        ::close(end);
}
#endif

} // namespace
