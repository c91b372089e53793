// "下载程序" writes the memories that the option dialog shows as its programming
// target, from start-up and after chip selection, without the dialog opened in
// between: for every model whose dialog has a target and every target, the
// target is stored through the dialog, the program starts again, and the
// simulated programmer then holds exactly the chosen EEPROM and boot-loader
// images and nothing of the ones not chosen, and the program image it holds
// names the chosen memories in its program-target byte.
#include "tests/gui/download_targets_fixture.h"

using namespace gui_testing;
using namespace model_groups;
using testing_support::named;

namespace {

// The flash models whose option dialog keeps no target but whose projects carry one.
std::vector<Model> project_target_models() {
    std::vector<Model> out = target_models();
    for (Model m : testing_support::models(kFlash))
        if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
    return out;
}

class ProjectTargetBytes : public TargetsWindowTest, public ::testing::WithParamInterface<Model> {};

// A project whose program-target byte was changed outside the program: after the
// open, "下载程序" sends the byte of the memories that "配置芯片" shows (or, on a
// chip whose dialog keeps no target, the flash alone), and a download that would
// write no memory is refused before any frame, never reported done.
TEST_P(ProjectTargetBytes, DownloadSendsTheTargetsTheWindowShows) {
    start_with(GetParam());
    if (HasFatalFailure()) return;
    const bool boxed = has_boxes(model);
    const std::vector<Model> with_dialog_target = target_models();
    if (std::find(with_dialog_target.begin(), with_dialog_target.end(), model) != with_dialog_target.end()) {
        store_through_dialog({true, false, false});
        if (HasFatalFailure()) return;
    } else {
        accept_options();
        if (HasFatalFailure()) return;
    }
    std::string saved;
    save_program_project(saved);
    if (HasFatalFailure()) return;
    for (const uint8_t byte : {0x00, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF}) {
        const std::string what = std::string(model_name(model)) + ", project byte " + std::to_string(byte);
        SCOPED_TRACE(what);
        testing_support::write_file(dir + "q.WRT", with_project_byte(saved, int(kTargetByte), byte));
        open_project(dir + "q.WRT");
        if (HasFatalFailure()) return;
        ASSERT_EQ(ws().chip_message, model_name(model));
        // The EEPROM and boot-loader files, which a download of those memories needs.
        if (frm->Open_EEPROM->isVisible()) open_eeprom_file();
        if (boxed) {
            testing_support::write_file(dir + "b.BIN", counting(kBootFirst));
            dialogs.choose(dir + "b.BIN");
            QTest::mouseClick(frm->ToolButton7, Qt::LeftButton);
        }
        if (HasFatalFailure()) return;
        boxes.clear();
        const std::optional<Target> shown = shown_target();
        const Target expected = shown ? *shown : Target{true, false, false};
        match_firmware();
        if (HasFatalFailure()) return;
        programmer->clear_memory();
        programmer->frames.clear();
        boxes.clear();
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
        ASSERT_FALSE(boxes.shown.empty());
        if (!expected.flash && !expected.eeprom && !expected.boot) {
            EXPECT_EQ(boxes.texts().back(), "下载失败！烧写模式未选择任何存储器，请在配置芯片中选择烧写模式！");
            EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames";
            continue;
        }
        ASSERT_EQ(boxes.shown.back().kind, msg::Kind::Info) << boxes.texts().back();
        const uint8_t sent = programmer->rom[kTargetByte];
        EXPECT_EQ((sent & 0x01) != 0, expected.flash) << "sent " << int(sent) << ", shown " << text_of(expected);
        EXPECT_EQ((sent & 0x02) != 0, expected.eeprom) << "sent " << int(sent) << ", shown " << text_of(expected);
        if (boxed) { EXPECT_EQ((sent & 0x04) != 0, expected.boot) << "sent " << int(sent) << ", shown " << text_of(expected); }
        if (frm->Open_EEPROM->isVisible()) { EXPECT_EQ(programmer->frames_with(cmd::EepromRow).empty(), !expected.eeprom); }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, ProjectTargetBytes, ::testing::ValuesIn(project_target_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

class ProjectNamingNoMemory : public TargetsWindowTest, public ::testing::WithParamInterface<Model> {};

// A project whose program-target byte names neither memory of the list (bits
// 1..0 = 00) opens with no target chosen, after a fresh start and after a project
// with another target alike: the list shows no item and "下载程序" is refused
// before any frame until a target is chosen; once chosen, the download writes it.
TEST_P(ProjectNamingNoMemory, OpensWithNoTargetChosen) {
    start_with(GetParam());
    if (HasFatalFailure()) return;
    store_through_dialog({true, false, false});
    if (HasFatalFailure()) return;
    std::string saved;
    save_program_project(saved);
    if (HasFatalFailure()) return;
    testing_support::write_file(dir + "other.WRT", with_project_byte(saved, int(kTargetByte), 0xFE));
    for (const uint8_t byte : {0xFC, 0xF8, 0x00}) {
        testing_support::write_file(dir + "q.WRT", with_project_byte(saved, int(kTargetByte), byte));
        for (const bool after_other : {false, true}) {
            SCOPED_TRACE(std::string(model_name(model)) + ", project byte " + std::to_string(byte) +
                         (after_other ? " after a project of the EEPROM" : " after a fresh start"));
            if (after_other) {
                open_project(dir + "other.WRT");
            } else {
                restart_on_model();
            }
            if (HasFatalFailure()) return;
            open_project(dir + "q.WRT");
            if (HasFatalFailure()) return;
            const std::optional<Target> shown = shown_target();
            ASSERT_TRUE(shown.has_value());
            EXPECT_EQ(text_of(*shown), "nothing");
            expect_download_refused_for_no_target();
            if (HasFatalFailure()) return;
            if (byte == 0xFC && !after_other) {
                // "确定" with the list left as it opened chooses no memory either.
                accept_options();
                if (HasFatalFailure()) return;
                const std::optional<Target> kept = shown_target();
                ASSERT_TRUE(kept.has_value());
                EXPECT_EQ(text_of(*kept), "nothing");
                expect_download_refused_for_no_target();
                if (HasFatalFailure()) return;
            }
        }
    }
    open_eeprom_file();
    if (HasFatalFailure()) return;
    store_through_dialog({false, true, false});
    if (HasFatalFailure()) return;
    expect_download_writes({false, true, false});
}

INSTANTIATE_TEST_SUITE_P(Models, ProjectNamingNoMemory, ::testing::ValuesIn(list_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

// The flash models whose option dialog offers no target: the chip table's rows
// that carry a program-target byte, less the models of the target lists above.
std::vector<Model> models_without_target_control() {
    std::vector<Model> out;
    const std::vector<Model> with_dialog_target = target_models();
    for (Model m : testing_support::models(kFlash))
        if (std::find(with_dialog_target.begin(), with_dialog_target.end(), m) == with_dialog_target.end())
            out.push_back(m);
    return out;
}

// A chip whose dialog offers no target writes its flash, whatever a project's
// byte says, and no project tells about an EEPROM it does not have: its own
// project reopens with the bytes it was saved with, and one whose byte leaves the
// flash out still downloads the flash, without a refusal.
TEST_F(TargetsWindowTest, ChipWithoutTargetControlWritesItsFlashWhateverTheProject) {
    const std::vector<Model> models = models_without_target_control();
    ASSERT_FALSE(models.empty()) << in_list("kFlash");
    const char* const kEepromNotice =
        "提示：WRT文件中用户启用了eeprom下载功能，请检查eeprom数据checksum是否正确！若不正确，请手动加载eeprom数据！";
    for (const Model m : models) {
        start_with(m);
        if (HasFatalFailure()) return;
        accept_options();
        if (HasFatalFailure()) return;
        auto& s = ws();
        std::string saved;
        save_program_project(saved);
        if (HasFatalFailure()) return;
        const Image before = s.file_buf;
        for (const int byte : {-1, 0xFC, 0xFE, 0xF8, 0x00}) {
            SCOPED_TRACE(std::string(model_name(m)) + (byte < 0 ? ", its own project" : ", project byte " + std::to_string(byte)));
            const std::string name = byte < 0 ? "p.WRT" : "q.WRT";
            if (byte >= 0) testing_support::write_file(dir + name, with_project_byte(saved, int(kTargetByte), uint8_t(byte)));
            boxes.clear();
            dialogs.choose(dir + name);
            frm->Open1->trigger();
            EXPECT_FALSE(boxes.saw(kEepromNotice));
            for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << box.text;
            if (byte < 0) {
                EXPECT_EQ(int(s.file_buf[kTargetByte]), int(before[kTargetByte]));
                // The image as saved, but the program end (special area +0, +1): a
                // project without that area opens with the end of its last record.
                for (size_t a = 0; a < before.size(); ++a)
                    if (a != kTargetByte - 6 && a != kTargetByte - 5 && s.file_buf[a] != before[a])
                        ADD_FAILURE() << "at 0x" << std::hex << a << ": 0x" << int(s.file_buf[a]) << ", saved 0x" << int(before[a]);
            }
            download_to_answer();
            if (HasFatalFailure()) return;
            const uint8_t sent = programmer->rom[kTargetByte];
            EXPECT_EQ(sent & 0x03, 0x01) << "sent " << int(sent);
            EXPECT_EQ(programmer->rom[size_t(s.rom_addr_start)], 0x12);
        }
    }
}

// A QX1192 project (its dialog offers no target) opened while another chip is
// selected, whose stored target is the EEPROM alone: the open selects QX1192 and
// "下载程序" writes its flash, whatever the project's byte says, not the memories
// of the chip selected before.
TEST_F(TargetsWindowTest, ProjectOfAChipWithoutTargetControlOpenedFromAnotherChipWritesTheFlash) {
    start_with(Model::QX1192);
    if (HasFatalFailure()) return;
    accept_options();
    if (HasFatalFailure()) return;
    std::string saved;
    save_program_project(saved);
    if (HasFatalFailure()) return;
    testing_support::write_file(dir + "eeprom.WRT", with_project_byte(saved, int(kTargetByte), 0xFE));
    testing_support::write_file(dir + "none.WRT", with_project_byte(saved, int(kTargetByte), 0xFC));
    // A list model and a boot-loader model, each left on the EEPROM alone.
    for (const Model before : {Model::QX63F0678, testing_support::models(kTargetInBoxes).front()}) {
        for (const char* project : {"p.WRT", "eeprom.WRT", "none.WRT"}) {
            SCOPED_TRACE(std::string(model_name(before)) + " before, " + project);
            select_chip(before, true);
            if (HasFatalFailure()) return;
            store_through_dialog({false, true, false});
            if (HasFatalFailure()) return;
            boxes.clear();
            dialogs.choose(dir + project);
            frm->Open1->trigger();
            for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << box.text;
            ASSERT_EQ(ws().chip_message, "QX1192");
            model = Model::QX1192;
            download_to_answer();
            if (HasFatalFailure()) return;
            EXPECT_EQ(programmer->rom[kTargetByte] & 0x03, 0x01) << "sent " << int(programmer->rom[kTargetByte]);
            EXPECT_EQ(programmer->rom[size_t(ws().rom_addr_start)], 0x12);
            EXPECT_EQ(programmer->rom[size_t(ws().rom_addr_start) + 3], 0x78);
            EXPECT_TRUE(programmer->frames_with(cmd::EepromRow).empty());
        }
    }
}

// The same for a count-limited project (.ENWRT), opened and sent from "烧录器次数限制":
// one chip whose open takes the project's byte and one whose open does not.
TEST_F(TargetsWindowTest, EncryptedProjectSendsTheTargetsTheWindowShows) {
    for (const Model m : {Model::QX63F0698, Model::QX63F0573}) {
        start_with(m);
        if (HasFatalFailure()) return;
        store_through_dialog({true, false, false});
        if (HasFatalFailure()) return;
        open_files();
        if (HasFatalFailure()) return;
        for (const uint8_t byte : {0xF8, 0xFA, 0xFC, 0xFE}) {
            SCOPED_TRACE(std::string(model_name(m)) + ", project byte " + std::to_string(byte));
            // A project made elsewhere: its program-target byte names other memories.
            ws().file_buf[kTargetByte] = byte;
            frm->Num_Limit->trigger();
            ASSERT_NE(Frmencrypt, nullptr);
            TFrmencrypt::chooseSaveFile = [this](QWidget*, const QString&) { return QString::fromStdString(dir + "job"); };
            TFrmencrypt::chooseOpenFile = [this](QWidget*, const QString&) {
                return QString::fromStdString(dir + "job.ENWRT");
            };
            QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("Save_EmFile"), Qt::LeftButton);
            QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("Open_EmFile"), Qt::LeftButton);
            for (const auto& box : boxes.shown) ASSERT_NE(box.kind, msg::Kind::Error) << box.text;
            match_firmware();
            if (HasFatalFailure()) return;
            programmer->clear_memory();
            programmer->frames.clear();
            boxes.clear();
            QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("DownLoad"), Qt::LeftButton);
            ASSERT_FALSE(boxes.shown.empty());
            // A byte that names neither memory leaves the list with no item.
            const bool names_memory = (byte & 0x03) != 0;
            if (names_memory) {
                ASSERT_EQ(boxes.shown.back().kind, msg::Kind::Info) << boxes.texts().back();
            } else {
                EXPECT_EQ(boxes.texts().back(), "下载失败！烧写模式未选择任何存储器，请在配置芯片中选择烧写模式！");
                EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames";
            }
            const uint8_t sent = programmer->rom[kTargetByte];
            QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
            boxes.clear();
            const std::optional<Target> shown = shown_target();
            ASSERT_TRUE(shown.has_value());
            if (!names_memory) {
                EXPECT_EQ(text_of(*shown), "nothing");
                continue;
            }
            EXPECT_EQ((sent & 0x01) != 0, shown->flash) << "sent " << int(sent) << ", shown " << text_of(*shown);
            EXPECT_EQ((sent & 0x02) != 0, shown->eeprom) << "sent " << int(sent) << ", shown " << text_of(*shown);
        }
    }
}

class EveryTarget : public TargetsWindowTest, public ::testing::WithParamInterface<Model> {};

TEST_P(EveryTarget, StoredTargetIsWhatTheDownloadWritesAfterARestart) {
    start_with(GetParam());
    if (HasFatalFailure()) return;
    std::vector<Target> targets(std::begin(kListTargets), std::end(kListTargets));
    if (has_boxes(model)) targets.assign(std::begin(kBoxTargets), std::end(kBoxTargets));
    for (const Target& t : targets) {
        SCOPED_TRACE(text_of(t));
        store_through_dialog(t);
        if (HasFatalFailure()) return;
        restart_on_model();
        if (HasFatalFailure()) return;
        open_files();
        if (HasFatalFailure()) return;
        expect_download_writes(t);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Models, EveryTarget, ::testing::ValuesIn(target_models()),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

// EEPROM alone stored, and no program opened after the restart: the download
// sends the EEPROM file and is not refused for a program that is not there.
TEST_F(TargetsWindowTest, EepromAloneWithNoProgramOpenIsSent) {
    start_with(Model::QX63F0678);
    if (HasFatalFailure()) return;
    store_through_dialog({false, true, false});
    if (HasFatalFailure()) return;
    restart_on_model();
    if (HasFatalFailure()) return;
    open_eeprom_file();
    if (HasFatalFailure()) return;
    expect_download_writes({false, true, false});
}

// Chip selection gives the chosen chip's stored target, also when its option
// dialog is then cancelled: not the target of the chip chosen before.
TEST_F(TargetsWindowTest, ChipSelectionGivesTheChosenChipsStoredTarget) {
    start_with(Model::QX63F0678);
    if (HasFatalFailure()) return;
    store_through_dialog({false, true, false});
    if (HasFatalFailure()) return;
    // Another chip, its dialog confirmed at flash alone; then back, the dialog cancelled.
    select_chip(Model::QX63F0573, true);
    if (HasFatalFailure()) return;
    select_chip(Model::QX63F0678, false);
    if (HasFatalFailure()) return;
    open_files();
    if (HasFatalFailure()) return;
    expect_download_writes({false, true, false});
}

// From a chip whose stored target is the EEPROM alone to QX1192, which keeps no
// target in its dialog: an S-record program opened, "下载程序" writes the flash,
// not the target of the chip chosen before.
TEST_F(TargetsWindowTest, ChipSelectionToAChipWithoutADialogTargetWritesTheFlash) {
    start_with(Model::QX63F0678);
    if (HasFatalFailure()) return;
    store_through_dialog({false, true, false});
    if (HasFatalFailure()) return;
    // QX1192's first-use options are refused; its dialog is confirmed at the
    // slowest clock and a reset voltage of 2.0V, which every LDO output takes.
    QTest::mouseClick(frm->btnDevSel, Qt::LeftButton);
    ASSERT_NE(frmDevSel, nullptr);
    click_node(node_of("QX1192"));
    auto run = on_option_dialog([](optdlg::OptionDialog* dialog) {
        settle_clock_and_lvr(dialog);
        if (auto* lvr = dialog->findChild<QComboBox*>("VLVRS")) lvr->setCurrentIndex(1);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    });
    QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton);
    ASSERT_TRUE(run->seen);
    ASSERT_EQ(run->kept_open, "");
    ASSERT_EQ(ws().chip_message, "QX1192");
    ASSERT_TRUE(ws().options_refused.empty()) << ws().options_refused;
    model = Model::QX1192;
    boxes.clear();
    open_small_program();
    if (HasFatalFailure()) return;
    match_firmware();
    if (HasFatalFailure()) return;
    programmer->clear_memory();
    QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 2u) << boxes.texts().back();
    EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Info) << boxes.texts().back();
    EXPECT_EQ(programmer->rom[kTargetByte] & 0x03, 0x01) << int(programmer->rom[kTargetByte]);
    EXPECT_EQ(programmer->rom[size_t(ws().rom_addr_start)], 0x12);
    EXPECT_EQ(programmer->rom[size_t(ws().rom_addr_start) + 3], 0x78);
}

// QX1192 keeps no target in its dialog, yet its image has a program-target byte:
// the fresh image holds the byte its one target gives (flash alone, FD), right
// after start-up and after chip selection, before any file is opened.
TEST_F(TargetsWindowTest, FreshImageOfQX1192HoldsTheTargetByteOfTheFlash) {
    start_with(Model::QX1192);
    if (HasFatalFailure()) return;
    EXPECT_EQ(ws().file_buf[kTargetByte], 0xFD);
    EXPECT_EQ(uint8_t(frm->HexEditor1->data().at(qsizetype(kTargetByte))), 0xFD);
    select_chip(Model::QX63F0678, false);
    if (HasFatalFailure()) return;
    select_chip(Model::QX1192, false);
    if (HasFatalFailure()) return;
    EXPECT_EQ(ws().file_buf[kTargetByte], 0xFD);
    EXPECT_EQ(uint8_t(frm->HexEditor1->data().at(qsizetype(kTargetByte))), 0xFD);
}

// A refusal of the options belongs to the chip whose dialog gave it: QX63F0573
// chosen and its first-use dialog cancelled, then a project of QX85P587 (a chip
// without an option dialog) opened: "下载程序" writes QX85P587's program, with no
// word of QX63F0573's options.
TEST_F(TargetsWindowTest, ProjectOfAChipWithoutADialogDownloadsAfterAnotherChipsRefusal) {
    start_with(Model::QX85P587);
    if (HasFatalFailure()) return;
    open_small_program();
    if (HasFatalFailure()) return;
    save_project("p587");
    if (HasFatalFailure()) return;
    select_chip(Model::QX63F0573, false);
    if (HasFatalFailure()) return;
    const std::string refusal = ws().options_refused;  // what QX63F0573's download would say, if anything
    open_project(dir + "p587.WRT");
    if (HasFatalFailure()) return;
    ASSERT_EQ(ws().chip_message, "QX85P587");
    model = Model::QX85P587;
    const std::vector<std::string> got = download(frm->btnMakeMC);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Info) << got.back() << (refusal.empty() ? "" : ", QX63F0573's refusal: " + refusal);
    EXPECT_FALSE(programmer->frames.empty());
    EXPECT_EQ(programmer->rom[size_t(ws().rom_addr_start)], 0x12);
    EXPECT_EQ(programmer->rom[size_t(ws().rom_addr_start) + 3], 0x78);
}

// QX63F0573's dialog refuses the options it shows at first use: the fresh image
// then holds the option bytes that the encoders build from the stored slots, in
// the option area and the option copy, after start-up and after chip selection.
TEST_F(TargetsWindowTest, FreshImageOfARefusingDialogHoldsTheEncodersOptions) {
    auto expect_encoders_options = [] {
        const WorkingState& s = ws();
        EXPECT_FALSE(s.options_refused.empty());
        const Image fresh = s.file_buf;
        encode_options();
        for (int32_t base : {s.config_addr_start, s.config_pwaddr_start})
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(fresh[size_t(base + i)], s.file_buf[size_t(base + i)]) << "option byte at " << base + i;
    };
    start_with(Model::QX63F0573);
    if (HasFatalFailure()) return;
    expect_encoders_options();
    select_chip(Model::QX63F0678, false);
    if (HasFatalFailure()) return;
    select_chip(Model::QX63F0573, false);
    if (HasFatalFailure()) return;
    expect_encoders_options();
}


class FirstUseBoxes : public TargetsWindowTest, public ::testing::WithParamInterface<Model> {};

// At first use (no options stored) the three boxes show no memory ticked: the
// download is refused before any frame, with no progress window, saying where to
// choose the memories, although every file is open; the boxes still show what
// they showed.
TEST_P(FirstUseBoxes, DownloadOfNoMemoryIsRefusedBeforeAnyFrame) {
    start_with(GetParam());
    if (HasFatalFailure()) return;
    open_files();
    if (HasFatalFailure()) return;
    programmer->frames.clear();
    boxes.clear();
    BoxesWatchingTheProgress watching(boxes);
    {
        msg::ScopedBackend guard(&watching);
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
    }
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"请确认电源，USB线已经连接好!",
                                                       "下载失败！烧写模式未选择任何存储器，请在配置芯片中选择烧写模式！"}));
    EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Error);
    EXPECT_EQ(watching.progress_behind, (std::vector<bool>{false, false}));
    EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames";
    EXPECT_FALSE(frmDownload->isVisible());
    EXPECT_TRUE(frm->isEnabled());
    EXPECT_TRUE(frm->btnMakeMC->isEnabled());

    std::vector<bool> ticked;
    auto run = on_option_dialog([&ticked](optdlg::OptionDialog* dialog) {
        for (const char* name : {"MTP_MODE_Flash", "MTP_MODE_EEPROM", "MTP_MODE_Boot"})
            if (auto* box = dialog->findChild<QAbstractButton*>(name)) ticked.push_back(box->isChecked());
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    });
    QTest::mouseClick(frm->btnConfig, Qt::LeftButton);
    ASSERT_TRUE(run->seen);
    EXPECT_EQ(ticked, (std::vector<bool>{false, false, false}));
}

INSTANTIATE_TEST_SUITE_P(Models, FirstUseBoxes, ::testing::ValuesIn(testing_support::models(kTargetInBoxes)),
                         [](const ::testing::TestParamInfo<Model>& info) { return std::string(model_name(info.param)); });

} // namespace
