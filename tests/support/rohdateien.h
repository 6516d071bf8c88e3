#pragma once
// Raw files for the tests: written and read byte for byte, and a file-size limit that makes writes
// fail as on a full disk.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#endif

namespace quenlar::test {

#if __has_include(<sys/resource.h>)
// Every write into a file beyond `bytes` fails while it lives, as on a full disk; it also hits
// root, whom folder permissions do not stop.
class Dateigrenze {
public:
    static constexpr bool moeglich = true;
    explicit Dateigrenze(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze() { setrlimit(RLIMIT_FSIZE, &alt_); }
    Dateigrenze(const Dateigrenze &) = delete;
    Dateigrenze &operator=(const Dateigrenze &) = delete;

private:
    rlimit alt_{};
};
#else
// Without a file-size limit (Windows) a full disk cannot be played; tests skip that part.
class Dateigrenze {
public:
    static constexpr bool moeglich = false;
    explicit Dateigrenze(long long) {}
};
#endif

inline bool schreibeDatei(const QString &pfad, const QByteArray &b)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

inline QByteArray leseDatei(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace quenlar::test
