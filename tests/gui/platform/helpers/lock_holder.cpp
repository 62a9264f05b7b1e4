// Another running copy of the program, as far as the store's lock goes: takes
// the lock file given, says so on its output, holds it for the milliseconds
// given, lets go and ends.
#include <QCoreApplication>
#include <QLockFile>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv)
{
    // The lock names the application; without one, a reader that compares it
    // with the running process would judge the lock stale.
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: lock_holder <lock file> <milliseconds>\n", stderr);
        return 2;
    }
    QLockFile lock(QString::fromLocal8Bit(argv[1]));
    if (!lock.tryLock(0)) {
        std::puts("busy");
        return 1;
    }
    std::puts("locked");
    std::fflush(stdout);
    QThread::msleep(QByteArray(argv[2]).toULong());
    lock.unlock();
    return 0;
}
