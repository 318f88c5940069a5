#pragma once

// The address of the function named entry in the private library named library (a file name
// such as "libgyrelith-commands.so"), which is loaded for the rest of the run. The library is
// looked for beside the running program (the build tree) and then in the package's private
// library folder relative to it (an installed program); never in the current folder or along
// the loader's search path. On failure says why on standard error and returns null.
void* PrivateLibraryEntry(const char* library, const char* entry);
