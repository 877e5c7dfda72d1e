/*
 * Converts between the six tables' document collections and their grids. Each traits Fill writes
 * an element's texts into the grid row of its number, skipping numbers outside the grid's records,
 * and each Element builds a document element from a record's working values. Choice columns take
 * their text from the table traits' own Format, so filled cells match the traits' formatting. The
 * pallet view adds a toolbar action on its child frame that shows the current row's point in the
 * controller window.
 */
#include "gui/zan/view/grid/zantableviews.h"

#include "gui/common/frame/targetchildframe.h"
#include "gui/common/grid/gridtext.h"
#include "gui/common/grid/tablegridtexts.h"

namespace gui::zan::view {

namespace {

using grid::GridTexts;

QString Real(double value, int decimals) {
    return grid::FormatReal(value, decimals);
}

// Stores the texts of one row of the grid.
template <class Grid>
void SetRow(Grid& grid, int row, const QStringList& texts) {
    // Texts go to columns 0 onward; columns beyond the list keep their current text.
    for (int column = 0; column < texts.size(); ++column)
        grid.SetCellText(row, column, texts[column]);
}

// The text a table's traits show for a value of a choice column.
template <class Traits>
QString ChoiceText(int column, auto set) {
    // Builds a default record, sets only the one field through set, and asks the traits to format
    // that column, passing the record as both of Format's record arguments and 0 as its third.
    typename Traits::Record record;
    set(record);
    return Traits::Format(record, record, 0, column);
}

template <class Grid>
bool IsRow(const Grid& grid, int number) {
    // Element numbers are grid record indices, so any number outside 0 to RecordCount() - 1 is
    // ignored.
    return number >= 0 && number < grid.RecordCount();
}

}  // namespace

void AcoViewTraits::Fill(Grid& grid, const Collection& collection) {
    using T = grid::AcoTraits;
    for (const auto& [number, aco] : collection) {
        if (!IsRow(grid, number))
            continue;
        // Robot 0 is shown as the invalid text, and logic is reduced to 0 or 1 before formatting,
        // so any non-zero logic shows as the text for 1.
        SetRow(grid, number,
               {aco.robot != 0 ? GridTexts::Robot(aco.robot) : GridTexts::Invalid(),
                QString::number(aco.point1), QString::number(aco.point2),
                ChoiceText<T>(3, [&aco = aco](T::Record& r) { r.portType = aco.portType; }),
                QString::number(aco.portNo), ChoiceText<T>(5, [&aco = aco](T::Record& r) {
                    r.logic = aco.logic != 0 ? 1 : 0;
                })});
    }
}

core::CAco AcoViewTraits::Element(const Grid& grid, int record) {
    // Copies the working record field by field; WriteRows sets number and deleted afterwards.
    const auto& r = grid.Working(record);
    core::CAco aco;
    aco.robot = r.robot;
    aco.point1 = r.point1;
    aco.point2 = r.point2;
    aco.portType = r.portType;
    aco.portNo = r.portNo;
    aco.logic = r.logic;
    return aco;
}

void ClbViewTraits::Fill(Grid& grid, const Collection& collection) {
    using T = grid::ClbTraits;
    for (const auto& [number, clb] : collection) {
        if (!IsRow(grid, number))
            continue;
        // Scale shows four decimals, the angle and both parameters three, and the pixel counts
        // show as integers.
        SetRow(grid, number,
               {GridTexts::Robot(clb.robot),
                ChoiceText<T>(
                    1, [&clb = clb](T::Record& r) { r.cameraSettingAxis = clb.cameraSettingAxis; }),
                ChoiceText<T>(
                    2, [&clb = clb](T::Record& r) { r.cameraDirection = clb.cameraDirection; }),
                Real(clb.scale, 4), Real(clb.cameraAngle, 3), Real(clb.parameter1, 3),
                Real(clb.parameter2, 3), QString::number(clb.hPixel), QString::number(clb.vPixel)});
    }
}

core::CClb ClbViewTraits::Element(const Grid& grid, int record) {
    const auto& r = grid.Working(record);
    core::CClb clb;
    clb.robot = r.robot;
    clb.cameraSettingAxis = r.cameraSettingAxis;
    clb.cameraDirection = r.cameraDirection;
    clb.scale = r.scale;
    clb.cameraAngle = r.cameraAngle;
    clb.parameter1 = r.parameter1;
    clb.parameter2 = r.parameter2;
    clb.hPixel = r.hPixel;
    clb.vPixel = r.vPixel;
    return clb;
}

void GepViewTraits::Fill(Grid& grid, const Collection& collection) {
    using T = grid::GepTraits;
    for (const auto& [number, gep] : collection) {
        if (!IsRow(grid, number))
            continue;
        SetRow(grid, number,
               {ChoiceText<T>(0, [&gep = gep](T::Record& r) { r.mode = gep.mode; }), gep.ipadrs,
                QString::number(gep.port),
                ChoiceText<T>(3, [&gep = gep](T::Record& r) { r.eol = gep.eol; })});
        // The type has no column; it is kept on the working record so that Element writes it back.
        grid.Working(number).type = gep.type;
    }
}

core::CGep GepViewTraits::Element(const Grid& grid, int record) {
    const auto& r = grid.Working(record);
    core::CGep gep;
    gep.mode = r.mode;
    // The address is written back as text and marked as set.
    gep.ipadrs = grid::GepTraits::AddressText(r.address);
    gep.ipadrsSet = true;
    gep.port = r.port;
    gep.eol = r.eol;
    gep.type = r.type;
    return gep;
}

void HandViewTraits::Fill(Grid& grid, const Collection& collection) {
    // The first parameter shows three decimals for mm entries and none otherwise, and r is shown
    // as its stored text.
    for (const auto& [number, hand] : collection) {
        if (!IsRow(grid, number))
            continue;
        // A pulse value is read without decimals, so the row keeps its kind.
        SetRow(grid, number,
               {GridTexts::Robot(hand.robot), Real(hand.param[0], hand.mm ? 3 : 0),
                Real(hand.param[1], 3), Real(hand.param[2], 3), hand.r});
    }
}

core::CHnd HandViewTraits::Element(const Grid& grid, int record) {
    const auto& r = grid.Working(record);
    core::CHnd hand;
    // mm is the inverse of the record's noPoint flag, and an r value of 1 becomes "R" while any
    // other value becomes empty.
    hand.robot = static_cast<int>(r.robot);
    hand.mm = !r.noPoint;
    hand.param = {r.param1, r.param2, r.param3};
    hand.r = r.r == 1 ? QStringLiteral("R") : QString();
    return hand;
}

void PalletViewTraits::Fill(Grid& grid, const Collection& collection) {
    for (const auto& [number, pallet] : collection) {
        if (!IsRow(grid, number))
            continue;
        SetRow(grid, number,
               {pallet.pln, QString::number(pallet.nx), QString::number(pallet.ny),
                QString::number(pallet.nz), QString::number(pallet.plp)});
    }
}

core::CPlt PalletViewTraits::Element(const Grid& grid, int record) {
    const auto& r = grid.Working(record);
    core::CPlt pallet;
    // The plane text is rebuilt from the whole record by the pallet traits.
    pallet.pln = grid::PalletTraits::PlaneText(r);
    pallet.nx = r.nx;
    pallet.ny = r.ny;
    pallet.nz = r.nz;
    pallet.plp = r.plp;
    return pallet;
}

void ShiftViewTraits::Fill(Grid& grid, const Collection& collection) {
    // Each record spans kRowsPerRecord grid rows, one per array of four (s, sp and sm). With three
    // rows per record, record 2 fills rows 6 to 8.
    constexpr int lines = grid::ShiftTraits::kRowsPerRecord;
    for (const auto& [number, shift] : collection) {
        if (!IsRow(grid, number))
            continue;
        const std::array<double, 4>* values[lines] = {&shift.s, &shift.sp, &shift.sm};
        for (int line = 0; line < lines; ++line) {
            QStringList texts;
            for (double value : *values[line])
                texts << Real(value, 3);
            SetRow(grid, number * lines + line, texts);
        }
    }
}

core::CSft ShiftViewTraits::Element(const Grid& grid, int record) {
    // Values 0-3 go to s, 4-7 to sp and 8-11 to sm.
    const auto& values = grid.Working(record).values;
    core::CSft shift;
    std::copy_n(values.begin(), 4, shift.s.begin());
    std::copy_n(values.begin() + 4, 4, shift.sp.begin());
    std::copy_n(values.begin() + 8, 4, shift.sm.begin());
    return shift;
}

CZanPalletGridView::CZanPalletGridView(QWidget* parent) : ZanTableView(parent) {}

void CZanPalletGridView::OnInitialUpdate() {
    // Only the nearest child frame ancestor is searched for the edit-point action; the loop stops
    // there whether or not the action exists.
    for (QObject* object = parent(); object; object = object->parent()) {
        auto* child = qobject_cast<common::frame::CTargetChildFrame*>(object);
        if (!child)
            continue;
        if (QAction* action = child->ToolBarAction(kEditPointCommand)) {
            connect(action, &QAction::triggered, this, &CZanPalletGridView::OnEditPoint);
            // The enabled state is recomputed on selection, data and reset changes of the grid,
            // and once right away.
            const auto update = [this, action] { action->setEnabled(IsEditPointEnabled()); };
            // The current row and its point number decide; either may change.
            connect(&Grid(), &common::grid::CCustomGridCtrl::SelectionChanged, action, update);
            connect(&Grid(), &QAbstractItemModel::dataChanged, action, update);
            connect(&Grid(), &QAbstractItemModel::modelReset, action, update);
            update();
        }
        break;
    }
    // The table is read only after the action has been hooked up.
    ZanTableView::OnInitialUpdate();
}

// A row without a point number has no point to show.
bool CZanPalletGridView::IsEditPointEnabled() const {
    // Enabled only when the view isn't busy, the current row is a record and its point column has
    // text.
    const int row = Table().CurrentRow();
    return !IsBusy() && row >= 0 && row < Model().RecordCount() &&
           !Model().GetCellText(row, grid::PalletTraits::kPointColumn).isEmpty();
}

void CZanPalletGridView::OnEditPoint() {
    if (!IsEditPointEnabled())
        return;
    // The view stays busy while edits are ended and the point is shown; the row and its text are
    // read again after EndEditing, since ending the edit can change them.
    BusyScope busy(*this);
    EndEditing();
    const int row = Table().CurrentRow();
    const QString point = Model().GetCellText(row, grid::PalletTraits::kPointColumn);
    if (row < 0 || point.isEmpty())
        return;
    // The point number is the column's text converted to an integer.
    if (common::frame::IFDataHost* window = ControllerWindow())
        window->ShowPoint(point.toInt());
}

}  // namespace gui::zan::view
