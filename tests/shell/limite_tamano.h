#pragma once

#include <csignal>
#include <sys/resource.h>

// Lowers this process's file-size limit while the object lives, so that a
// write past a few bytes fails as it would on a full disk (also for root).
class LimiteTamano
{
public:
    explicit LimiteTamano(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_anterior);
        m_senal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = m_anterior;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteTamano()
    {
        setrlimit(RLIMIT_FSIZE, &m_anterior);
        std::signal(SIGXFSZ, m_senal);
    }
    LimiteTamano(const LimiteTamano &) = delete;
    LimiteTamano &operator=(const LimiteTamano &) = delete;

private:
    rlimit m_anterior{};
    void (*m_senal)(int) = nullptr;
};
