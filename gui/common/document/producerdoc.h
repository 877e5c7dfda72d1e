#pragma once

// The project window's document: an empty shell. The project itself lives in
// the project file object (CProjectIniFile); this object reads and writes
// nothing.

#include <QObject>

namespace gui::common::document {

class CProducerDoc : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
};

}  // namespace gui::common::document
