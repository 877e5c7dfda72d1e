#pragma once

// The printer the engineer chose with Print Setup (or last printed to): its
// name, paper and orientation hold for the rest of the run. Print, Print
// Preview and Print direct start from it, so every window prints alike.
//
// Runs on the user-interface thread only.

#include <QPageLayout>
#include <QString>

class QPrinter;
class QWidget;

namespace gui::common::print {

class CPrintSetup {
public:
    // Print Setup: the page setup dialog over `parent`, with the printer to
    // choose when the system has printers. The choice is kept when the
    // engineer accepts; true then. The dialog outlives a window that closes
    // while it waits, and still keeps what the engineer chooses.
    static bool Run(QWidget* parent);

    // Gives `printer` the kept printer, paper and orientation (nothing is
    // kept before the first choice: the system's defaults stay).
    static void Apply(QPrinter& printer);
    // Keeps what `printer` is set to (a print dialog's choice).
    static void Keep(const QPrinter& printer);

    static bool HasChoice();
    static QString PrinterName();
    static QPageLayout PageLayout();
    // Forgets the choice (tests).
    static void Reset();
};

}  // namespace gui::common::print
