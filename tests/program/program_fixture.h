#pragma once
// Fixture for the programming dialog: a simulated programmer with its chip
// socket on a private bus, the link started on it, a 7D00-family chip selected
// and the settings file in a fresh folder.
#include "core/main_hooks.h"
#include "files/image_files.h"
#include "core/check_values.h"
#include "link/hid_link.h"
#include "gui/programming_dialog.h"
#include "sim/sim.h"
#include "sim/sim_chip.h"
#include "tests/support/sim_fixture.h"
#include "tests/support/memory_map.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

class ProgramTest : public testing_support::SimBusTest {
protected:
    void SetUp() override {
        SimBusTest::SetUp();
        programmer = std::make_shared<sim::Programmer>();
        socket = sim::attach_chip_socket(*programmer);
        plug_and_start(programmer);

        auto& s = ws();
        s.file_path = testing_support::temp_dir();
        testing_support::select_model(Model::QX63P0298);
        s.file_buf.fill(0xFF);
        // The chip's parameter page gives the memory map.
        ASSERT_TRUE(read_s19(0x7D00, 0x7FF0, testing_support::bin_dir() + "info/QX63P0298_20.S19").ok);
        testing_support::lay_out_memory_map();
        acount_checksum();
        s.id_len = 2;
        s.id_len_text = "2";
        s.id_addr_start = 0x0400;
        s.id_addr_start_text = "0400";
        s.id_start_text = "0010";
    }
    void TearDown() override {
        delete dlg.data();
        main.reset();
        frmProgram = nullptr;
        SimBusTest::TearDown();
    }

    void open() {
        if (!main) {
            main = std::make_unique<QWidget>();
            auto* b = new QPushButton("下载+编程", main.get());
            b->setObjectName("btnProgram");
            b->setEnabled(false);
        }
        // An earlier dialog is freed by the opening itself.
        dlg = TfrmProgram::open(main.get());
    }
    template <class T>
    T* child(const char* name) {
        T* w = dlg->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void tick(const char* name) {
        auto* b = child<QAbstractButton>(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    QString text(const char* name) { return child<QLineEdit>(name)->text(); }

    std::shared_ptr<sim::Programmer> programmer;
    std::shared_ptr<sim::ChipSocket> socket;
    std::unique_ptr<QWidget> main;
    QPointer<TfrmProgram> dlg;  // the dialog frees itself when closed
};
