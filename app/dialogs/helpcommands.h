#pragma once

#include <QString>

class QWidget;

// The two settings the Web Page dialog shows, read from the program's settings
// ("Settings/WebPageUrl" and "Settings/ContactEmail"), with defaults when they are not set.
QString WebPageAddressSetting();
QString ContactAddressSetting();

// The Help menu's commands, each modal over parent.
void ShowInstructions(QWidget* parent);
void ShowTermsOfUse(QWidget* parent);
void ShowWebPageDialog(QWidget* parent);
void ShowAboutBox(QWidget* parent);
