/* Preloaded into the packaged game by package_test.sh: writes every path the game opens, stats or
 * lists to the file $CITYDRIVE_OPENED_LOG, one a line, and at exit the files mapped into it, so that
 * the test can tell whether anything was read from the source or build tree. */
#define _GNU_SOURCE  // NOLINT(bugprone-reserved-identifier): glibc's switch for RTLD_NEXT
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

// Stays -1 until start opens the log, and for good when the variable is not set; the wrappers then
// only forward their calls.
static int log_fd = -1;

// Logs the path as the caller gave it, so a relative one stays relative. It uses write, which is
// not wrapped here, so logging never records itself.
static void record(const char* what, const char* path) {
    if (log_fd < 0 || !path) return;
    char line[4200];
    int n = snprintf(line, sizeof line, "%s %s\n", what, path);
    // snprintf returns the length the full line would have. A 5000-character path after "open "
    // gives 5006, so the write is capped at the 4199 characters that fit, and that line loses its
    // newline.
    if (n > 0) (void)!write(log_fd, line, (size_t)n < sizeof line ? (size_t)n : sizeof line - 1);
}

__attribute__((constructor)) static void start(void) {
    const char* file = getenv("CITYDRIVE_OPENED_LOG");
    // The next open in line is called directly, not the wrapper below. O_APPEND lets several
    // processes add to one log, and O_CLOEXEC keeps the descriptor out of programs the game
    // executes.
    if (file)
        log_fd = ((int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open"))(
            file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

// The dynamic loader opens libraries without passing through these wrappers, so the process's map
// list is what shows them. Its lines are copied raw, with no "open" or "stat" before them.
__attribute__((destructor)) static void finish(void) {
    if (log_fd < 0) return;
    int maps = ((int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open"))("/proc/self/maps", O_RDONLY);
    char buffer[4096];
    ssize_t n;
    // The list can exceed one buffer, so it is read in pieces until the end or an error.
    while (maps >= 0 && (n = read(maps, buffer, sizeof buffer)) > 0)
        (void)!write(log_fd, buffer, (size_t)n);
    if (maps >= 0) close(maps);
}

// RTLD_NEXT searches the objects loaded after this one, which finds the real function; a plain
// call by name would come back to the wrapper and recurse.
#define NEXT(name, type) ((type)dlsym(RTLD_NEXT, name))

// Callers pass a mode only when a file may be created. With O_RDONLY the result is 0 and args is
// not touched.
static mode_t mode_of(int flags, va_list args) {
    return (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(args, int) : 0;
}

// #name makes the looked-up symbol match the wrapper, so open64 forwards to open64. Recording
// comes before the call, so failed attempts are logged too.
#define OPEN_LIKE(name)                                                        \
    int name(const char* path, int flags, ...) {                               \
        va_list args;                                                          \
        va_start(args, flags);                                                 \
        mode_t mode = mode_of(flags, args);                                    \
        va_end(args);                                                          \
        record("open", path);                                                  \
        return NEXT(#name, int (*)(const char*, int, ...))(path, flags, mode); \
    }
OPEN_LIKE(open)
OPEN_LIKE(open64)

#define OPENAT_LIKE(name)                                                                \
    int name(int dir, const char* path, int flags, ...) {                                \
        va_list args;                                                                    \
        va_start(args, flags);                                                           \
        mode_t mode = mode_of(flags, args);                                              \
        va_end(args);                                                                    \
        record("open", path);                                                            \
        return NEXT(#name, int (*)(int, const char*, int, ...))(dir, path, flags, mode); \
    }
OPENAT_LIKE(openat)
OPENAT_LIKE(openat64)

FILE* fopen(const char* path, const char* mode) {
    // The C library's fopen does not go through the open wrapper, so it needs one of its own.
    record("open", path);
    return NEXT("fopen", FILE * (*)(const char*, const char*))(path, mode);
}
FILE* fopen64(const char* path, const char* mode) {
    record("open", path);
    return NEXT("fopen64", FILE * (*)(const char*, const char*))(path, mode);
}
DIR* opendir(const char* path) {
    record("list", path);
    return NEXT("opendir", DIR * (*)(const char*))(path);
}
int stat(const char* path, struct stat* out) {
    record("stat", path);
    return NEXT("stat", int (*)(const char*, struct stat*))(path, out);
}
int lstat(const char* path, struct stat* out) {
    record("stat", path);
    return NEXT("lstat", int (*)(const char*, struct stat*))(path, out);
}
int stat64(const char* path, struct stat64* out) {
    record("stat", path);
    return NEXT("stat64", int (*)(const char*, struct stat64*))(path, out);
}
int lstat64(const char* path, struct stat64* out) {
    record("stat", path);
    return NEXT("lstat64", int (*)(const char*, struct stat64*))(path, out);
}
// Logged as "stat" because it asks about a path without opening it.
int access(const char* path, int how) {
    record("stat", path);
    return NEXT("access", int (*)(const char*, int))(path, how);
}
