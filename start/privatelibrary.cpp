/*
 * Finds a private library from the running program's own location, loads it and looks up one
 * function in it. Each failure prints its reason on standard error and gives null. The handle is
 * never closed, so the returned address stays valid.
 */
#include "privatelibrary.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#ifndef GYRELITH_PRIVATE_LIBRARY_DIR
#error "GYRELITH_PRIVATE_LIBRARY_DIR: the private library folder relative to the program's"
#endif

namespace {

// The folder of the running program, with its symbolic links followed; empty when the system
// does not tell.
std::string programFolder() {
    char path[PATH_MAX];
    // readlink adds no terminating null, so the string below is built from the returned length.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string program(path, static_cast<std::size_t>(length));
    // The last slash is kept: /usr/bin/prog gives /usr/bin/, to which a file name can be appended
    // directly.
    return program.substr(0, program.rfind('/') + 1);
}

} // namespace

void* PrivateLibraryEntry(const char* library, const char* entry) {
    const std::string folder = programFolder();
    if (folder.empty()) {
        std::fprintf(stderr, "gyrelith: cannot find the program's own folder\n");
        return nullptr;
    }
    const std::string besideProgram = folder + library;
    const std::string installed = folder + GYRELITH_PRIVATE_LIBRARY_DIR "/" + library;
    const std::string& path =
        ::access(besideProgram.c_str(), F_OK) == 0 ? besideProgram : installed;
    // RTLD_NOW makes unresolved functions fail here and not at a later call.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "gyrelith: cannot load %s\n", ::dlerror());
        return nullptr;
    }
    void* function = ::dlsym(handle, entry);
    if (!function)
        std::fprintf(stderr, "gyrelith: %s lacks %s\n", path.c_str(), entry);
    return function;
}
