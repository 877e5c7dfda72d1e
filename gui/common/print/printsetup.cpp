#include "gui/common/print/printsetup.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>
#include <QWindow>

namespace gui::common::print {

namespace {

struct Kept {
    bool chosen = false;
    QString printerName;
    QPageLayout layout;
};

Kept& TheKept() {
    static Kept kept;
    return kept;
}

QString Text(const char* text) {
    return QCoreApplication::translate("CPrintSetup", text);
}

// The system's printers to choose from, above the page settings; null when
// there are none (printing then goes to a file).
QComboBox* AddPrinterChoice(QPageSetupDialog& dialog, const QString& current) {
    const QStringList names = QPrinterInfo::availablePrinterNames();
    auto* layout = qobject_cast<QVBoxLayout*>(dialog.layout());
    if (names.isEmpty() || !layout)
        return nullptr;
    auto* row = new QFormLayout;
    auto* printers = new QComboBox(&dialog);
    printers->setObjectName(QStringLiteral("PrinterName"));
    printers->addItems(names);
    printers->setCurrentText(current.isEmpty() ? QPrinterInfo::defaultPrinterName() : current);
    row->addRow(Text(QT_TRANSLATE_NOOP("CPrintSetup", "&Printer:")), printers);
    layout->insertLayout(0, row);
    return printers;
}

// Keeps `dialog` above `window` and centred on it, without tying its life
// to the window's.
void StandOver(QDialog& dialog, QWidget& window) {
    dialog.winId();  // the native window, which takes the transient parent
    QWindow* over = window.windowHandle();
    if (QWindow* handle = dialog.windowHandle(); handle && over)
        handle->setTransientParent(over);
}

}  // namespace

bool CPrintSetup::Run(QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    Apply(printer);
    // The window may close while the dialog waits. Qt's page setup dialog
    // reads its own data once its loop has ended, so it can't go along with
    // its parent as a guarded dialog does: it has none, and stands over the
    // window as the window's transient child.
    QPageSetupDialog dialog(&printer);
    dialog.setWindowTitle(Text(QT_TRANSLATE_NOOP("CPrintSetup", "Print Setup")));
    if (parent)
        StandOver(dialog, *parent->window());
    QComboBox* printers = AddPrinterChoice(dialog, TheKept().printerName);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (printers && printers->currentText() != printer.printerName()) {
        // Another printer starts from its own defaults: the page chosen here
        // goes over them.
        const QPageLayout layout = printer.pageLayout();
        printer.setPrinterName(printers->currentText());
        printer.setPageLayout(layout);
    }
    Keep(printer);
    return true;
}

void CPrintSetup::Apply(QPrinter& printer) {
    const Kept& kept = TheKept();
    if (!kept.chosen)
        return;
    // A printer writing to a file stays one.
    if (printer.outputFormat() == QPrinter::NativeFormat && !kept.printerName.isEmpty())
        printer.setPrinterName(kept.printerName);
    printer.setPageLayout(kept.layout);
}

void CPrintSetup::Keep(const QPrinter& printer) {
    Kept& kept = TheKept();
    kept.chosen = true;
    if (printer.outputFormat() == QPrinter::NativeFormat)
        kept.printerName = printer.printerName();
    kept.layout = printer.pageLayout();
}

bool CPrintSetup::HasChoice() {
    return TheKept().chosen;
}

QString CPrintSetup::PrinterName() {
    return TheKept().printerName;
}

QPageLayout CPrintSetup::PageLayout() {
    return TheKept().layout;
}

void CPrintSetup::Reset() {
    TheKept() = Kept();
}

}  // namespace gui::common::print
