#include "support/unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

constexpr uid_t kNobody = 65534;

std::optional<std::string> run_unprivileged(const std::function<std::string()>& body,
                                            const std::vector<std::string>& owned) {
    const bool root = ::geteuid() == 0;
    if (root)
        for (const std::string& p : owned)
            if (::chown(p.c_str(), kNobody, kNobody) != 0) return std::nullopt;
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(pipe_fds[0]);
        if (root && (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
                     ::setresuid(kNobody, kNobody, kNobody) != 0))
            ::_exit(2);
        const std::string out = body();
        const char* p = out.data();
        for (std::size_t left = out.size(); left > 0;) {
            const ssize_t n = ::write(pipe_fds[1], p, left);
            if (n <= 0) ::_exit(3);
            p += n, left -= std::size_t(n);
        }
        ::_exit(0);
    }
    ::close(pipe_fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(pipe_fds[0], buf, sizeof buf)) > 0;) out.append(buf, std::size_t(n));
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}
