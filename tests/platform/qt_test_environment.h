#pragma once

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "platform/locale_text.h"
#include "platform/qt_texts.h"
#include "separator_scope.h"

// The QApplication of a test program, created once for all its tests, with
// Qt's texts in Russian as in the program. The user's locale is Russian
// (decimal comma) for numbers, and the process's decimal separator is the
// user's, as the program sets it at start-up; a test that sets another gives
// this one back (separator_scope.h). The user's settings go to a temporary
// folder that is removed at the end.

namespace qv::testing {

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        config_home_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config_home_->path().toLocal8Bit());
        qputenv("LC_NUMERIC", "ru_RU.UTF-8");
        application_ = std::make_unique<QApplication>(argc_, argv_);
        use_russian_qt_texts();  // as the program does at start-up
        separator_ = std::make_unique<SeparatorScope>(user_decimal_separator());
    }

    void TearDown() override {
        separator_.reset();
        application_.reset();
        config_home_.reset();
    }

    static QString config_home() { return qEnvironmentVariable("XDG_CONFIG_HOME"); }

private:
    int argc_ = 1;
    char program_name_[16] = "quorvel_tests";
    char* argv_[2] = {program_name_, nullptr};
    std::unique_ptr<SeparatorScope> separator_;
    std::unique_ptr<QTemporaryDir> config_home_;
    std::unique_ptr<QApplication> application_;
};

}  // namespace qv::testing
