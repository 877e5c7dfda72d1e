// The captions of the shipped parameter tables (resources/ini), named here
// so that the translation tools collect them; the grids translate a
// caption when they load its table (context "ParameterTable").

#include <QtGlobal>

namespace gui::common::grid {

[[maybe_unused]] static const char* const kParameterCaptions[] = {
    QT_TRANSLATE_NOOP("ParameterTable", "Skip undefined parameters"),
    QT_TRANSLATE_NOOP("ParameterTable", "Safe mode flag"),
    QT_TRANSLATE_NOOP("ParameterTable", "Sequence flag"),
    QT_TRANSLATE_NOOP("ParameterTable", "PB unit"),
    QT_TRANSLATE_NOOP("ParameterTable", "Origin method"),
    QT_TRANSLATE_NOOP("ParameterTable", "INPUT/PRINT using channel"),
    QT_TRANSLATE_NOOP("ParameterTable", "Error output(DO & SO)"),
    QT_TRANSLATE_NOOP("ParameterTable", "EtherNet/IP IPAddress"),
    QT_TRANSLATE_NOOP("ParameterTable", "Board Enable"),
};

}  // namespace gui::common::grid
