// Preloaded into the program by one test: every fsync takes a second and a half longer, so that a
// save is under way long enough for a signal to be sent while it is.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

extern "C" int fsync(int fd) {
    const timespec wait{1, 500000000};
    nanosleep(&wait, nullptr);
    using Fsync = int (*)(int);
    static const Fsync real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}
