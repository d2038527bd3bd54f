#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QDeadlineTimer>
#include <QThread>

// Whether a process that a test's script started is still there (Linux).

namespace qv::testing {

// True while the process runs; a process that has ended but whose parent has
// not collected it yet (a zombie) counts as ended.
inline bool process_running(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = stat.readAll();
    const qsizetype name_end = text.lastIndexOf(')');
    return name_end > 0 && name_end + 2 < text.size() && text[name_end + 2] != 'Z';
}

// The process id a script wrote into `path` (0 when there is none).
inline qint64 process_id_in(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

// Waits a moment (up to a second) for a process that was just ended
// to be gone.
inline bool process_ended_soon(qint64 pid) {
    const QDeadlineTimer deadline(1000);
    while (process_running(pid)) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(5);
    }
    return true;
}

}  // namespace qv::testing
