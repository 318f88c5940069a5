#pragma once

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

// While it lives, a process that runs as root acts as the user nobody: its effective user and
// group are nobody's, so that file permissions hold for it as for any user, and root comes back
// at the end. Active() says whether that could be done.
class ActingAsNobody {
public:
    ActingAsNobody() {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || ::geteuid() != 0)
            return;
        m_groupChanged = ::setegid(nobody->pw_gid) == 0;
        m_active = m_groupChanged && ::seteuid(nobody->pw_uid) == 0;
    }
    ~ActingAsNobody() {
        if (m_active) [[maybe_unused]]
            const int user = ::seteuid(0);
        if (m_groupChanged) [[maybe_unused]]
            const int group = ::setegid(0);
    }
    ActingAsNobody(const ActingAsNobody&) = delete;
    ActingAsNobody& operator=(const ActingAsNobody&) = delete;

    bool Active() const { return m_active; }

private:
    bool m_groupChanged = false;
    bool m_active = false;
};
