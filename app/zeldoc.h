#pragma once

#include <QString>

// The document: it holds nothing and is never modified, so closing never asks to save.
class CZelDoc {
public:
    bool OnNewDocument() { return true; }
    // Opens the file and reads nothing from it. On failure returns false and sets error to
    // the reason.
    bool OnOpenDocument(const QString& path, QString& error);
    void Serialize() {}
};
