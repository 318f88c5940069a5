/*
 * Writes a block of bytes to the process's standard output by the system call, or to whatever
 * other stream the caller passes.
 */
#include "standardoutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <ostream>

bool WriteStandardOutput(std::ostream& out, const char* data, std::size_t count,
                         std::ostream& err) {
    if (&out != &std::cout) {
        out.write(data, static_cast<std::streamsize>(count));
        out.flush();
        if (!out)
            err << "gyrelith: cannot write to standard output\n";
        return bool(out);
    }
    // What std::cout still buffers has to go first, since write() bypasses that buffer and would
    // overtake it.
    std::cout.flush();
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(STDOUT_FILENO, data + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes sets no errno, so it is reported as a full device.
        if (n <= 0) {
            err << "gyrelith: cannot write to standard output: "
                << std::strerror(n < 0 ? errno : ENOSPC) << '\n';
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteStandardOutput(std::ostream& out, const std::string& text, std::ostream& err) {
    return WriteStandardOutput(out, text.data(), text.size(), err);
}
