/*
 * Keeps the direct-print setup in a function-local static made on first use.
 */
#include "gui/common/view/printdirect.h"

namespace gui::common::view {

PrinterSetup& DirectPrinterSetup() {
    static PrinterSetup setup;
    return setup;
}

void SetUpDirectPrinter(QPrinter& printer) {
    if (const PrinterSetup& setup = DirectPrinterSetup())
        setup(printer);
}

}  // namespace gui::common::view
