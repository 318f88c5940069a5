#pragma once

#include "mazestyle.h"

#include <QSettings>

// The program's settings, in the user's configuration folder under the organization
// "Quillfern" and the application "Zel213" (Quillfern/Zel213.conf).
QSettings ProgramSettings();

// Gives the application object the same two names, so that a default-constructed QSettings
// reads the same file.
void ApplySettingsIdentity();

// The ink that View > Black and White chose, "Settings/Ink": black when it says "black",
// otherwise colour.
Ink InkSetting();
void SetInkSetting(Ink ink);
