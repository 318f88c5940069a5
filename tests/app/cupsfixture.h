#pragma once

#include "pdfcheck.h"
#include "privatecups.h"

#include <gtest/gtest.h>

// A test that prints through a CUPS scheduler of its own to a cups-pdf queue, QUEUE, the
// scheduler's default, with this process's CUPS client pointed at it before the window starts.
// Skips where the scheduler, cups-pdf or the tools that read the pages are missing.
class PrivateCupsTest : public ::testing::Test {
protected:
    static constexpr char QUEUE[] = "GyrelithTestPDF";

    void SetUp() override {
        if (!PdfCheck::ToolsAvailable())
            GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are needed to read the pages";
        QString whyNot;
        if (!m_cups.Start(whyNot))
            GTEST_SKIP() << "no CUPS scheduler of the test's own: " << whyNot.toStdString();
        ASSERT_TRUE(m_cups.AddPdfQueue(QLatin1String(QUEUE))) << m_cups.ErrorLog().toStdString();
        m_cups.UseForThisProcess();
    }

    // The PDF of the job whose file name contains job, as PrivateCups::WaitForPdf finds it.
    QString WaitForPdf(const QString& job) { return m_cups.WaitForPdf(QLatin1String(QUEUE), job); }

    PrivateCups m_cups;
};
