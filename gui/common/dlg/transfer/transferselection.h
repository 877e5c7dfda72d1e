#pragma once

// What a data transfer offers and chooses, apart from its widgets: the data
// files it accepts, the rows the source's tag list lists, the selection the
// checked rows make, and the text of a failed step.

#include "core/idatamanager.h"
#include "core/transferset.h"
#include "util/resultcodes.h"

#include <QString>

#include <vector>

namespace gui::common::dlg::transfer {

// The section of the programs; it is chosen only through its programs.
inline constexpr char16_t kProgramSection[] = u"PGM";

// One row of the transfer tree: a section of the source ("PNT", ...) or one
// of its programs. A program row whose `underSection` is false stands at the
// top level (its list came before any "[PGM]").
struct TransferRow {
    bool program = false;
    QString keyword;  // a section's keyword; empty for a program
    QString name;     // a program's name; empty for a section
    bool underSection = false;
};

// True for the extension (with its dot, any case) of one of the ten data
// files the transfer reads and writes: ".all", ".pgm", ".pst", ".pnt",
// ".pnm", ".pcm", ".prm", ".sft", ".hnd", ".plt".
bool IsDataFileExtension(const QString& extension);

// The sections the tree lists, in their order; "CNV" and any other section
// are never offered.
const std::vector<QString>& ListedSections();

// The rows of a tag list (entries "[PNT]" and "NAME=<program>"), by entry
// number.
std::vector<TransferRow> ListTransferRows(const core::CTags& tags);

// Enters one checked row into a selection: a section by its keyword (the
// program section only through its programs), a program under the next
// index with the section "PGM" chosen.
void AddRowToTransferSet(const TransferRow& row, core::TransferSet& set);

// The text of a failed transfer step: a controller refusal as
// "<major>.<minor>:<message>", any other code as its own text.
QString TransferErrorText(rc::Result code);

// A refusal by the controller (the top four bits all set).
bool IsControllerRefusal(rc::Result code);

}  // namespace gui::common::dlg::transfer
