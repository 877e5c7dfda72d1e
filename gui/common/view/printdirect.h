#pragma once

// Print direct: a view prints at once, without the print dialog, to the
// printer of the run.

#include <QPrinter>

#include <functional>

namespace gui::common::view {

// Sets a printer up as the printer of the run. Until Print Setup keeps a
// printer this is the system's default printer; tests point it at a file.
using PrinterSetup = std::function<void(QPrinter&)>;
PrinterSetup& DirectPrinterSetup();

// Applies the setup (if any) to `printer`.
void SetUpDirectPrinter(QPrinter& printer);

}  // namespace gui::common::view
