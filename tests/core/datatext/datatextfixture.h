/*
 * Typed fixture that runs each test against each converter in Generations, over a store the
 * fixture owns. Converter makes a new converter bound to that store on every call, so Parse, Write
 * and direct converter calls all read and change the same data. Write also expects the writer to
 * return kOk.
 */
#pragma once

// Runs a test against the converter and store of both controller
// generations.

#include "core/ruz2/ruz2dataconvert.h"
#include "core/zan/zandataconvert.h"
#include "tests/support/crlf.h"
#include "util/resultcodes.h"

#include <gtest/gtest.h>

#include <QString>

namespace datatext_test {

template <class Conv>
class DataText : public ::testing::Test {
protected:
    using Convert = Conv;
    using Store = typename Conv::Store;
    static constexpr bool kZan = std::is_same_v<Conv, core::zan::ZanDataConvert>;

    Conv Converter(const QString& terminator = QStringLiteral("\r\n")) {
        return Conv(terminator, store);
    }
    rc::Result Parse(const QString& text, int kind) {
        return Converter().ParseDataText(text, kind);
    }
    QString Write(int kind, bool option = false) {
        QString text;
        EXPECT_EQ(Converter().WriteDataText(text, kind, option), rc::kOk);
        return text;
    }

    Store store;
};

using Generations = ::testing::Types<core::zan::ZanDataConvert, core::ruz2::Ruz2DataConvert>;

using testsupport::Crlf;

}  // namespace datatext_test
