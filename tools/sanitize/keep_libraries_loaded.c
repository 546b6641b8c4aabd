// Preloaded into the sanitizer build's window tests (LD_PRELOAD): dlclose leaves every library
// loaded. SDL and Mesa unload their video, sound and GL drivers before the leak check at exit; what
// those drivers keep for the process's life would then be memory of no library, which lsan.supp
// cannot leave to them by name. Kept loaded, it is theirs, and a leak of ours stands out.
#include <dlfcn.h>

int dlclose(void* handle) {
    (void)handle;
    return 0;
}
