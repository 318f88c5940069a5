#pragma once

#include <QString>

class QWidget;

// The Help menu's commands, each modal over parent.
void ShowInstructions(QWidget* parent);
void ShowTermsOfUse(QWidget* parent);
void ShowWebPageDialog(QWidget* parent);
void ShowAboutBox(QWidget* parent);
