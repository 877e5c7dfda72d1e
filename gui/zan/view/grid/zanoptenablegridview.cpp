/*
 * Shows and edits which option boards are enabled, with one block of rows per controller unit. A
 * read asks the controller in a fixed order. The unit list comes first, from CNTTYP, and sizes the
 * grid. The board names follow, from the option list, and then the enable values, from OPTENBL. A
 * save writes OPTENBL only for units that have flagged rows, then reads everything again. The view
 * may be destroyed while a command runs, so a QPointer is checked after each step.
 */
#include "gui/zan/view/grid/zanoptenablegridview.h"

#include "core/commandids.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/storeaccess.h"
#include "core/zan/zandatakinds.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/grid/gridtable.h"
#include "gui/common/resultmessage.h"
#include "gui/common/windowcommand.h"
#include "platform/waitcursor.h"

#include <QPointer>
#include <QRegularExpression>

namespace gui::zan::view {

namespace {

using common::grid::COptEnableGridCtrl;

constexpr int kBoardCategory = 6;
constexpr int kBoardTable = 425;

// The stored item of a parameter read by name (category -1).
const core::zan::CPrmsItem* FindReadItem(const core::zan::CPrms& parameters, const QString& name) {
    // Parameters read by name are stored under category -1 and matched by bare name.
    const core::zan::CPrmsCate* byName = parameters.Find(-1);
    if (!byName)
        return nullptr;
    for (const core::zan::CPrmsItem& item : byName->items) {
        if (item.bareName == name)
            return &item;
    }
    return nullptr;
}

// The leading decimal number of a text, -1 without digits.
int LeadingNumber(QStringView text) {
    qsizetype end = 0;
    // Only ASCII digits count. "12X" gives 12, and "X1" gives -1.
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 128)
        ++end;
    return end == 0 ? -1 : text.left(end).toInt();
}

}  // namespace

CZanOptEnableGridView::CZanOptEnableGridView(QWidget* parent)
    : ZanGridViewFuncs(new COptEnableGridCtrl, parent) {}

CZanOptEnableGridView::~CZanOptEnableGridView() = default;

void CZanOptEnableGridView::OnInitialUpdate() {
    ZanGridViewFuncs::OnInitialUpdate();
    // The definition must be loaded before the first, forced read fills the grid.
    BoardGrid().LoadDefinition(common::grid::LoadParameterTable(kBoardTable));
    ReadTable(true);
}

std::vector<int> CZanOptEnableGridView::ReadUnits() {
    std::vector<int> units;
    if (common::RunWindowCommand(*this, Document(), core::cmdid::kReadParameter,
                                 {{"name", QStringLiteral("/CNTTYP/")}}, common::Silently())
            .Ok()) {
        core::zan::CPrms parameters;
        core::GetStoredCollection(*Document()->DataManager(), parameters);
        if (const core::zan::CPrmsItem* item = FindReadItem(parameters, QStringLiteral("CNTTYP"))) {
            for (const auto& [key, value] : item->values) {
                // The key's first character is skipped, so a key such as "C2" gives unit 2.
                const int unit = LeadingNumber(QStringView(key).mid(1));
                if (unit >= 0)
                    units.push_back(unit);
            }
        }
    }
    // Falls back to units 1 to 4 when the read fails or no key has a number.
    if (units.empty())
        units = {1, 2, 3, 4};
    return units;
}

void CZanOptEnableGridView::ReadBoards() {
    if (!common::RunWindowCommand(*this, Document(), core::cmdid::kReadOptions, {},
                                  common::Silently())
             .Ok())
        return;
    core::zan::COpts options;
    core::GetStoredCollection(*Document()->DataManager(), options);
    // Unit and place are one digit each. For a line such as "C1O2:NAME,INFO", the text after the
    // fifth character is "NAME,INFO", split at its first comma into name and the rest.
    static const QRegularExpression slot(QStringLiteral("^C(\\d)O(\\d)"));
    COptEnableGridCtrl& grid = BoardGrid();
    for (const auto& [number, line] : options) {
        const QRegularExpressionMatch match = slot.match(line.text);
        if (!match.hasMatch())
            continue;
        const int unit = match.captured(1).toInt();
        const int place = match.captured(2).toInt();
        // A board of a unit the controller does not list has no row.
        const int block = grid.BlockOf(unit);
        if (place < 1 || place > COptEnableGridCtrl::kSlots || block < 0)
            continue;
        const QString rest = line.text.mid(5);
        const qsizetype comma = rest.indexOf(u',');
        // The row is the unit's block times the slot count plus the place minus one. Place 2 of
        // block 1 lands on row kSlots + 1.
        grid.SetBoard(block * COptEnableGridCtrl::kSlots + place - 1,
                      comma < 0 ? rest : rest.left(comma),
                      comma < 0 ? QString() : rest.mid(comma + 1));
    }
}

rc::Result CZanOptEnableGridView::ReadEnables() {
    const common::CommandOutcome read =
        common::RunWindowCommand(*this, Document(), core::cmdid::kReadParameter,
                                 {{"name", QStringLiteral("/OPTENBL/")}}, common::Silently());
    if (!read.Ok())
        return read.result;
    core::zan::CPrms parameters;
    core::GetStoredCollection(*Document()->DataManager(), parameters);
    const core::zan::CPrmsItem* item = FindReadItem(parameters, QStringLiteral("OPTENBL"));
    // A reply without OPTENBL leaves the enable column as it is and is not an error.
    if (!item)
        return rc::kOk;
    COptEnableGridCtrl& grid = BoardGrid();
    for (const auto& [key, value] : item->values) {
        static const QRegularExpression unitKey(QStringLiteral("^C(\\d+)O"));
        const QRegularExpressionMatch match = unitKey.match(key);
        // Pairs of units not listed, and pieces past a unit's four slots,
        // belong to no row.
        const int block = match.hasMatch() ? grid.BlockOf(match.captured(1).toInt()) : -1;
        if (block < 0)
            continue;
        // Each comma piece fills column 2 of the slot row with the option label of its leading
        // integer.
        const QStringList pieces = value.split(u',');
        for (int slot = 0; slot < std::min<int>(pieces.size(), COptEnableGridCtrl::kSlots);
             ++slot) {
            grid.SetCellText(block * COptEnableGridCtrl::kSlots + slot, 2,
                             grid.GetOptionLabel(common::grid::LeadingInt64(pieces[slot])));
        }
    }
    return rc::kOk;
}

bool CZanOptEnableGridView::ReadTable(bool force) {
    const QPointer<QWidget> self(this);
    const bool read = RunTableRead(force, DataWindowTitle(), [&](core::IFTargetDoc&) {
        const std::vector<int> units = ReadUnits();
        if (!self)
            return rc::kError;
        COptEnableGridCtrl& grid = BoardGrid();
        // Units must be set before the record count, ReadBoards and ReadEnables, because BlockOf
        // and the row count depend on them.
        grid.SetUnits(units);
        grid.SetRecordCount(static_cast<int>(grid.Units().size()) * COptEnableGridCtrl::kSlots);
        ReadBoards();
        return self ? ReadEnables() : rc::kError;
    });
    if (!read)
        return false;
    COptEnableGridCtrl& grid = BoardGrid();
    // The freshly read data becomes the baseline with no flagged rows, so it counts as unmodified.
    grid.SaveBaseline();
    grid.ClearRowFlags();
    grid.RefreshAll();
    return true;
}

bool CZanOptEnableGridView::WriteData(bool saveAs) {
    if (IsBusy())
        return false;
    platform::WaitCursor cursor;
    const std::shared_ptr<core::IFTargetDoc> document = Document();
    if (!document)
        return false;
    QPointer<QWidget> self(this);
    QPointer<QWidget> owner(OwnerWindow());
    rc::Result result = rc::kOk;
    {
        BusyScope busy(*this);
        EndEditing();
        COptEnableGridCtrl& grid = BoardGrid();
        core::zan::CPrmsItem item;
        item.SetName(QStringLiteral("/OPTENBL/"));
        // A unit is written whole as "C<unit>O" when any of its slot rows is flagged. With units
        // {1, 3} and a change in block 1, only "C3O" is sent.
        for (int block = 0; block < static_cast<int>(grid.Units().size()); ++block) {
            bool changed = false;
            for (int slot = 0; slot < COptEnableGridCtrl::kSlots; ++slot)
                changed = changed || grid.IsRowFlagged(block * COptEnableGridCtrl::kSlots + slot);
            if (changed) {
                item.values.append({QStringLiteral("C%1O").arg(grid.Units()[block]),
                                    grid.FormatUnitValues(block)});
            }
        }
        // Nothing flagged means no command is sent, yet the call still succeeds.
        if (item.values.isEmpty())
            return true;
        core::zan::CPrms parameters;
        core::zan::CPrmsCate& category = parameters[kBoardCategory];
        category.category = kBoardCategory;
        category.items.append(item);
        // The wait scope and busy scope end with this block, before the message or the re-read
        // below.
        common::CommandWaitScope wait(owner, document, tr("Please wait..."), DataWindowTitle());
        QString reply;
        result = document->WriteData(parameters, &reply, saveAs);
    }
    if (!self)
        return false;
    if (result != rc::kOk) {
        common::ShowResultMessage(owner, result, *document, QString());
        return false;
    }
    // A plain save clears the flags and re-reads from the controller; save-as leaves the grid as
    // it is.
    if (!saveAs) {
        BoardGrid().ClearRowFlags();
        ReadTable(false);
    }
    return true;
}

}  // namespace gui::zan::view
