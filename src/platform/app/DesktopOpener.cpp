#include "platform/app/DesktopOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace cd {

namespace {

/// A URL's scheme (RFC 3986): a letter, then letters, digits, "+", "-" or ".", then ":". A link of
/// the configuration that has none, "-h" say, would reach the opener as an option or a file name.
bool HasScheme(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
        return false;
    for (const char c : url.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

void WriteError(int fd, int error) {
    while (write(fd, &error, sizeof error) < 0 && errno == EINTR) {
    }
}

}  // namespace

DesktopOpener::DesktopOpener(Report report, std::string program)
    : report_(std::move(report)), program_(std::move(program)) {}

void DesktopOpener::OpenLink(std::string_view url) {
    if (url.empty()) {
        report_("cannot open the link: it is empty in the configuration");
        return;
    }
    if (!HasScheme(url)) {
        report_("cannot open the link \"" + std::string(url) +
                "\": it does not start with a scheme such as https: (see the configuration file)");
        return;
    }
    // Everything the children use is built before the fork: they only exec, write and exit.
    std::string link(url);
    char* argv[] = {program_.data(), link.data(), nullptr};
    // The exec closes the pipe's write end; a failed one writes its errno there first.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        report_(std::string("cannot open the link: no pipe for ") + program_ + ": " + std::strerror(errno));
        return;
    }
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(pipeFds[0]);
        close(pipeFds[1]);
        report_(std::string("cannot open the link: cannot start ") + program_ + ": " + std::strerror(error));
        return;
    }
    if (child == 0) {
        // The opener runs in a grandchild: this child exits at once and is reaped below, and the
        // opener, however long it lives, belongs to init and never stays our zombie.
        close(pipeFds[0]);
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execvp(argv[0], argv);
            WriteError(pipeFds[1], errno);
            _exit(127);
        }
        if (grandchild < 0) WriteError(pipeFds[1], errno);
        _exit(0);
    }
    close(pipeFds[1]);
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = read(pipeFds[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(pipeFds[0]);
    if (got != static_cast<ssize_t>(sizeof error)) return;
    if (error == ENOENT) {
        report_("cannot open the link " + link + ": the desktop's opener \"" + program_ +
                "\" was not found (it comes with the xdg-utils package)");
    } else {
        report_("cannot open the link " + link + " with " + program_ + ": " + std::strerror(error));
    }
}

}  // namespace cd
