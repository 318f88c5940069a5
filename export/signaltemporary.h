#pragma once

#include <string>

// A temporary file that a signal ending the program does not leave behind: while the object
// lives, SIGINT, SIGTERM or SIGHUP (each one the program has left at its default action)
// removes the file, and the program then dies of the signal as it would have without. Up to
// eight such files at once are looked after; more are made all the same, without that care.
class SignalSafeTemporary {
public:
    // Creates and opens a new file from name, a template ending in XXXXXX that is filled in
    // as mkostemp fills it. Descriptor() is negative, with errno set, when it failed.
    explicit SignalSafeTemporary(std::string& name);
    // Stops looking after the file; it is neither closed nor removed.
    ~SignalSafeTemporary();
    SignalSafeTemporary(const SignalSafeTemporary&) = delete;
    SignalSafeTemporary& operator=(const SignalSafeTemporary&) = delete;

    int Descriptor() const { return m_fd; }

private:
    int m_fd = -1;
    int m_slot = -1;
};
