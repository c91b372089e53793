// A chip's parameter file that gives no parameter page: reported at start-up and at
// chip selection, and no blank page goes to the programmer.
#include "tests/gui/download_targets_fixture.h"

#include "gui/programming_dialog.h"

#include <utility>

#include <sys/stat.h>

using namespace gui_testing;
using namespace model_groups;
using testing_support::named;

namespace {

// What a chip's parameter file may hold instead of its pages.
enum class Spoilt { Empty, RandomBytes, OnlyEndRecord, Missing, Folder, NamedPipe, BadChecksum, RecordLeftOut, ByteLeftOut };
enum class Road { StartUp, ChipSelection };
struct ParameterCase {
    const char* name;
    Spoilt how;
    Road road;
};

// The first S1 record of a parameter file's text: where it starts and ends.
std::pair<size_t, size_t> first_s1(const std::string& text) {
    const size_t at = text.rfind("S1", 0) == 0 ? 0 : text.find("\nS1") + 1;
    return {at, text.find("\r\n", at)};
}

void spoil(const std::string& path, Spoilt how) {
    std::string text = testing_support::read_file(path);
    std::filesystem::remove(path);
    switch (how) {
    case Spoilt::Empty: testing_support::write_file(path, ""); break;
    case Spoilt::RandomBytes: {
        std::string bytes;
        uint32_t x = 12345;
        for (int i = 0; i < 300; ++i) bytes += char((x = x * 1103515245u + 12345u) >> 24);
        bytes[0] = '\x8F';  // no record start
        testing_support::write_file(path, bytes);
        break;
    }
    case Spoilt::OnlyEndRecord: testing_support::write_file(path, "S9030000FC\r\n"); break;
    case Spoilt::Missing: break;
    case Spoilt::Folder: std::filesystem::create_directory(path); break;
    case Spoilt::NamedPipe: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
    case Spoilt::BadChecksum: {
        // The last digit of the first S1 record's check sum changed.
        const size_t at = text.find("\nS1");
        ASSERT_NE(at, std::string::npos);
        const size_t end = text.find_first_of("\r\n", at + 1);
        char& digit = text[end - 1];
        digit = digit == '0' ? '1' : '0';
        testing_support::write_file(path, text);
        break;
    }
    case Spoilt::RecordLeftOut: {
        // The first record of the parameter page left out.
        const auto [at, end] = first_s1(text);
        ASSERT_NE(end, std::string::npos);
        testing_support::write_file(path, text.erase(at, end + 2 - at));
        break;
    }
    case Spoilt::ByteLeftOut: {
        // The last byte of the parameter page's first row left out.
        const auto [at, end] = first_s1(text);
        ASSERT_NE(end, std::string::npos);
        const std::string shorter = testing_support::s1_without_last_byte(text.substr(at, end - at));
        testing_support::write_file(path, text.replace(at, end - at, shorter));
        break;
    }
    }
}

class UnreadParameterFile : public TargetsWindowTest, public ::testing::WithParamInterface<ParameterCase> {
protected:
    // "下载程序" is refused before any frame, naming the parameter file.
    void expect_download_refused(const std::string& file) {
        programmer->frames.clear();
        boxes.clear();
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
        EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"请确认电源，USB线已经连接好!",
                                                           "下载失败！芯片参数文件未能读取：\n" + file +
                                                               "\n请检查该文件后重新选择芯片！"}));
        EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames";
        EXPECT_TRUE(frm->isEnabled());
        EXPECT_TRUE(frm->btnMakeMC->isEnabled());
    }
    // One error box, naming the file.
    void expect_reported(const std::string& file) {
        ASSERT_EQ(boxes.shown.size(), 1u) << (boxes.shown.empty() ? "no box" : boxes.texts().back());
        EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
        EXPECT_NE(boxes.shown[0].text.find(file), std::string::npos) << boxes.shown[0].text;
    }
};

// Start-up: the file is reported, and the download refused. Chip selection: the
// file is reported, no option dialog comes, and "取消" leaves the chip, settings,
// image and targets chosen before, whose download goes on to work.
TEST_P(UnreadParameterFile, IsReportedAndNoBlankPageIsSent) {
    const ParameterCase c = GetParam();
    if (c.road == Road::StartUp) {
        const std::string folder = make_program_dir();
        testing_support::write_file(folder + "Udate_CM.ini", "[CHIP]\r\nCHIP_NAME=QX63F0678\r\n");
        const std::string file = folder + "info/QX63F0678_20.S19";
        spoil(file, c.how);
        if (HasFatalFailure()) return;
        start(folder);
        ASSERT_EQ(ws().chip_message, "QX63F0678");
        expect_reported(file);
        expect_download_refused(file);
        return;
    }
    start_with(Model::QX63F0678);
    if (HasFatalFailure()) return;
    store_through_dialog({false, true, false});
    if (HasFatalFailure()) return;
    open_files();
    if (HasFatalFailure()) return;
    const std::string file = dir + "info/QX1192_20.S19";
    spoil(file, c.how);
    if (HasFatalFailure()) return;
    const WorkingState before = ws();
    const std::string settings = testing_support::read_file(dir + "Udate_CM.ini");

    QTest::mouseClick(frm->btnDevSel, Qt::LeftButton);
    ASSERT_NE(frmDevSel, nullptr);
    click_node(node_of("QX1192"));
    // An option dialog that comes up is cancelled; none should come.
    bool dialog_came = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&dialog_came] {
        auto* dialog = qobject_cast<optdlg::OptionDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        dialog_came = true;
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    });
    watch.start(5);
    QTest::mouseClick(frmDevSel->BitBtn1, Qt::LeftButton);
    watch.stop();
    EXPECT_FALSE(dialog_came);
    expect_reported(file);
    EXPECT_TRUE(frmDevSel->isVisible());
    boxes.clear();
    QTest::mouseClick(frmDevSel->BitBtn2, Qt::LeftButton);
    const WorkingState& s = ws();
    EXPECT_EQ(s.chip_message, "QX63F0678");
    EXPECT_EQ(s.pin_message, before.pin_message);
    EXPECT_EQ(s.freq_message, before.freq_message);
    EXPECT_TRUE(s.file_buf == before.file_buf);
    EXPECT_TRUE(s.file_eeprom_buf == before.file_eeprom_buf);
    EXPECT_EQ(s.targets, before.targets);
    EXPECT_EQ(s.rom_addr_start, before.rom_addr_start);
    EXPECT_EQ(s.rom_addr_end, before.rom_addr_end);
    EXPECT_EQ(testing_support::read_file(dir + "Udate_CM.ini"), settings);
    EXPECT_EQ(uint8_t(frm->HexEditor1->data().at(qsizetype(s.rom_addr_start))), 0x12);
    EXPECT_TRUE(frm->isEnabled());
    expect_download_writes({false, true, false});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadParameterFile,
    ::testing::Values(ParameterCase{"EmptyAtStartUp", Spoilt::Empty, Road::StartUp},
                      ParameterCase{"RandomBytesAtStartUp", Spoilt::RandomBytes, Road::StartUp},
                      ParameterCase{"OnlyEndRecordAtStartUp", Spoilt::OnlyEndRecord, Road::StartUp},
                      ParameterCase{"MissingAtStartUp", Spoilt::Missing, Road::StartUp},
                      ParameterCase{"FolderAtStartUp", Spoilt::Folder, Road::StartUp},
                      ParameterCase{"NamedPipeAtStartUp", Spoilt::NamedPipe, Road::StartUp},
                      ParameterCase{"BadChecksumAtStartUp", Spoilt::BadChecksum, Road::StartUp},
                      ParameterCase{"RecordLeftOutAtStartUp", Spoilt::RecordLeftOut, Road::StartUp},
                      ParameterCase{"ByteLeftOutAtStartUp", Spoilt::ByteLeftOut, Road::StartUp},
                      ParameterCase{"EmptyAtChipSelection", Spoilt::Empty, Road::ChipSelection},
                      ParameterCase{"RandomBytesAtChipSelection", Spoilt::RandomBytes, Road::ChipSelection},
                      ParameterCase{"OnlyEndRecordAtChipSelection", Spoilt::OnlyEndRecord, Road::ChipSelection},
                      ParameterCase{"MissingAtChipSelection", Spoilt::Missing, Road::ChipSelection},
                      ParameterCase{"FolderAtChipSelection", Spoilt::Folder, Road::ChipSelection},
                      ParameterCase{"NamedPipeAtChipSelection", Spoilt::NamedPipe, Road::ChipSelection},
                      ParameterCase{"BadChecksumAtChipSelection", Spoilt::BadChecksum, Road::ChipSelection},
                      ParameterCase{"RecordLeftOutAtChipSelection", Spoilt::RecordLeftOut, Road::ChipSelection},
                      ParameterCase{"ByteLeftOutAtChipSelection", Spoilt::ByteLeftOut, Road::ChipSelection}),
    [](const ::testing::TestParamInfo<ParameterCase>& info) { return std::string(info.param.name); });

// ---- every device command that sends the parameter page

enum class Command { Download, Read, BlankCheck, CountLimitDownload, Programming, ProgrammingWithId };

struct CommandCase {
    const char* name;
    Model model;
    Spoilt how;
    Command command;
    const char* failed;  // how the refusal begins
};

class UnreadPageCommands : public TargetsWindowTest, public ::testing::WithParamInterface<CommandCase> {};

// With the page unread at start-up, each command is refused before any frame,
// naming the file, and the main window is usable again. The programming dialog
// says so with "烧录器件ID" ticked too, not that the ID lies outside the ROM.
TEST_P(UnreadPageCommands, AreRefusedBeforeAnyFrame) {
    const CommandCase c = GetParam();
    const std::string folder = make_program_dir();
    testing_support::write_file(folder + "Udate_CM.ini", "[CHIP]\r\nCHIP_NAME=" + std::string(model_name(c.model)) + "\r\n");
    const std::string file = folder + "info/" + std::string(model_name(c.model)) + "_20.S19";
    spoil(file, c.how);
    if (HasFatalFailure()) return;
    start(folder);
    ASSERT_EQ(ws().chip_message, model_name(c.model));
    ASSERT_EQ(boxes.shown.size(), 1u);
    match_firmware();
    if (HasFatalFailure()) return;
    programmer->frames.clear();
    boxes.clear();
    switch (c.command) {
    case Command::Download: QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton); break;
    case Command::Read: QTest::mouseClick(frm->btnRead, Qt::LeftButton); break;
    case Command::BlankCheck:
        frm->btnBlkChk->setEnabled(true);
        QTest::mouseClick(frm->btnBlkChk, Qt::LeftButton);
        break;
    case Command::CountLimitDownload: {
        frm->Num_Limit->trigger();
        ASSERT_NE(Frmencrypt, nullptr);
        auto* start_button = Frmencrypt->findChild<QPushButton*>("DownLoad");
        ASSERT_NE(start_button, nullptr);
        QTest::mouseClick(start_button, Qt::LeftButton);
        break;
    }
    case Command::Programming:
    case Command::ProgrammingWithId: {
        // The button is disabled as the window comes up (no command enables it).
        frm->btnProgram->setEnabled(true);
        QTest::mouseClick(frm->btnProgram, Qt::LeftButton);
        ASSERT_NE(frmProgram, nullptr);
        if (c.command == Command::ProgrammingWithId) {
            // "烧录器件ID": the unread page leaves no ROM range for the ID to lie in.
            auto* id = frmProgram->findChild<QAbstractButton*>("cbxIDconfig");
            ASSERT_NE(id, nullptr);
            QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(6, id->height() / 2));
            ASSERT_TRUE(id->isChecked());
        }
        auto* program = frmProgram->findChild<QPushButton*>("BitBtn1");
        ASSERT_NE(program, nullptr);
        QTest::mouseClick(program, Qt::LeftButton);
        break;
    }
    }
    const std::string refusal = std::string(c.failed) + "芯片参数文件未能读取：\n" + file + "\n请检查该文件后重新选择芯片！";
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.texts().back(), refusal);
    EXPECT_EQ(boxes.shown.back().kind, msg::Kind::Error);
    EXPECT_TRUE(programmer->frames.empty()) << programmer->frames.size() << " frames, the first command "
                                            << int(programmer->frames.empty() ? 0 : programmer->frames.begin()->command);
    if (c.command == Command::CountLimitDownload) {
        EXPECT_TRUE(Frmencrypt->isEnabled());
        QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
    }
    if (c.command == Command::Programming || c.command == Command::ProgrammingWithId) {
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{refusal});
        EXPECT_TRUE(frmProgram->findChild<QPushButton*>("BitBtn1")->isEnabled());
        QTest::mouseClick(frmProgram->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
    }
    EXPECT_TRUE(frm->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UnreadPageCommands,
    ::testing::Values(
        CommandCase{"DownloadOfQX63F0698", Model::QX63F0698, Spoilt::RecordLeftOut, Command::Download, "下载失败！"},
        CommandCase{"ReadOfQX63F0698", Model::QX63F0698, Spoilt::OnlyEndRecord, Command::Read, "读取失败！"},
        CommandCase{"ReadOfVK62P83", Model::VK62P83, Spoilt::ByteLeftOut, Command::Read, "读取失败！"},
        CommandCase{"ReadOfQX66P887", Model::QX66P887, Spoilt::Empty, Command::Read, "读取失败！"},
        CommandCase{"ReadOfQX65P7365", Model::QX65P7365, Spoilt::RecordLeftOut, Command::Read, "读取失败！"},
        CommandCase{"BlankCheckOfVK62P83", Model::VK62P83, Spoilt::OnlyEndRecord, Command::BlankCheck, "查空失败！"},
        CommandCase{"BlankCheckOfQX65P7365", Model::QX65P7365, Spoilt::ByteLeftOut, Command::BlankCheck, "查空失败！"},
        CommandCase{"CountLimitDownloadOfQX63F0698", Model::QX63F0698, Spoilt::OnlyEndRecord,
                    Command::CountLimitDownload, "下载失败！"},
        CommandCase{"CountLimitDownloadOfVK62P83", Model::VK62P83, Spoilt::RecordLeftOut, Command::CountLimitDownload,
                    "下载失败！"},
        CommandCase{"ProgrammingOfQX63F0698", Model::QX63F0698, Spoilt::Empty, Command::Programming, "编程失败！"},
        CommandCase{"ProgrammingOfQX66P887", Model::QX66P887, Spoilt::ByteLeftOut, Command::Programming,
                    "编程失败！"},
        CommandCase{"ProgrammingWithIdOfVK62P83", Model::VK62P83, Spoilt::Empty, Command::ProgrammingWithId,
                    "编程失败！"},
        CommandCase{"ProgrammingWithIdOfQX66P887", Model::QX66P887, Spoilt::RecordLeftOut,
                    Command::ProgrammingWithId, "编程失败！"}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

// ---- projects: the parameter page of the chip a project selects

enum class Project { Wrt, Enwrt };

struct ProjectCase {
    const char* name;
    Model model;
    Spoilt how;
    Project kind;
};

class ProjectPages : public TargetsWindowTest {
protected:
    // The program closed (its close saves the settings) and started again on the
    // same folder on the chip m.
    void start_again_on(Model m) {
        frm->close();
        testing_support::write_file(dir + "Udate_CM.ini", "[CHIP]\r\nCHIP_NAME=" + std::string(model_name(m)) + "\r\n");
        link_stop();
        hid_link() = HidLink{};
        reset_working_state();
        boxes.clear();
        start(dir);
        model = m;
        ASSERT_EQ(ws().chip_message, model_name(m));
    }

    // The program at hand saved as dir/p.WRT or, through the count-limit window,
    // as dir/job.ENWRT; the path of the project.
    std::string save(Project kind) {
        if (kind == Project::Wrt) {
            save_project("p");
            return dir + "p.WRT";
        }
        frm->Num_Limit->trigger();
        EXPECT_NE(Frmencrypt, nullptr);
        if (!Frmencrypt) return {};
        TFrmencrypt::chooseSaveFile = [this](QWidget*, const QString&) { return QString::fromStdString(dir + "job"); };
        QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("Save_EmFile"), Qt::LeftButton);
        QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
        EXPECT_TRUE(std::filesystem::exists(dir + "job.ENWRT"));
        return dir + "job.ENWRT";
    }

    // Start-up on m, a small program opened and saved as a project of the kind; its path.
    std::string program_project_of(Model m, Project kind) {
        start_with(m);
        if (HasFatalFailure()) return {};
        open_small_program();
        if (HasFatalFailure()) return {};
        return save(kind);
    }

    // "打开" of the project (a WRT through the main window, an .ENWRT through the
    // count-limit window, which is then closed); the boxes it brought.
    std::vector<std::string> open(Project kind, const std::string& path) {
        boxes.clear();
        if (kind == Project::Wrt) {
            dialogs.choose(path);
            frm->Open1->trigger();
            return boxes.texts();
        }
        frm->Num_Limit->trigger();
        EXPECT_NE(Frmencrypt, nullptr);
        if (!Frmencrypt) return {};
        TFrmencrypt::chooseOpenFile = [path](QWidget*, const QString&) { return QString::fromStdString(path); };
        QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("Open_EmFile"), Qt::LeftButton);
        std::vector<std::string> texts = boxes.texts();
        QTest::mouseClick(Frmencrypt->findChild<QPushButton*>("btnClose"), Qt::LeftButton);
        return texts;
    }

    // The boxes of "下载程序", the simulated programmer emptied before.
    std::vector<std::string> download() {
        match_firmware();
        programmer->clear_memory();
        programmer->frames.clear();
        boxes.clear();
        QTest::mouseClick(frm->btnMakeMC, Qt::LeftButton);
        return boxes.texts();
    }

    void TearDown() override {
        TargetsWindowTest::TearDown();
        TFrmencrypt::chooseSaveFile = save_file_;
        TFrmencrypt::chooseOpenFile = open_file_;
    }

private:
    decltype(TFrmencrypt::chooseSaveFile) save_file_ = TFrmencrypt::chooseSaveFile;
    decltype(TFrmencrypt::chooseOpenFile) open_file_ = TFrmencrypt::chooseOpenFile;
};

class ProjectOfAnUnreadableChip : public ProjectPages, public ::testing::WithParamInterface<ProjectCase> {};

// A project whose chip's parameter file does not give the pages whole is refused
// before it changes anything, naming the file: the chip, image and download stay
// those of the chip selected before.
TEST_P(ProjectOfAnUnreadableChip, IsRefusedNamingTheFile) {
    const ProjectCase c = GetParam();
    const std::string project = program_project_of(c.model, c.kind);
    if (HasFatalFailure()) return;
    start_again_on(Model::VK62P83);
    if (HasFatalFailure()) return;
    const std::vector<std::string> download_before = download();
    const WorkingState before = ws();
    const std::string file = dir + "info/" + std::string(model_name(c.model)) + "_20.S19";
    spoil(file, c.how);
    if (HasFatalFailure()) return;

    const std::vector<std::string> texts = open(c.kind, project);
    ASSERT_EQ(texts.size(), 1u);
    // The reader's own message, naming the file once, whatever stands in its place.
    const std::string name = "info/" + std::string(model_name(c.model)) + "_20.S19";
    const size_t at = texts[0].find(name);
    EXPECT_NE(at, std::string::npos) << texts[0];
    EXPECT_EQ(texts[0].find(name, at + 1), std::string::npos) << "named twice: " << texts[0];
    EXPECT_EQ(texts[0].rfind("打开失败！芯片参数文件读取错误：", 0), 0u) << texts[0];
    EXPECT_EQ(boxes.shown[0].kind, msg::Kind::Error);
    EXPECT_EQ(ws().chip_message, "VK62P83");
    EXPECT_TRUE(ws().file_buf == before.file_buf);
    EXPECT_EQ(ws().rom_addr_end, before.rom_addr_end);
    EXPECT_EQ(ws().unread_parameter_file, "");
    EXPECT_EQ(download(), download_before);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, ProjectOfAnUnreadableChip,
    ::testing::Values(ProjectCase{"WrtOfQX1151Empty", Model::QX1151, Spoilt::Empty, Project::Wrt},
                      ProjectCase{"WrtOfQX63F0698RandomBytes", Model::QX63F0698, Spoilt::RandomBytes, Project::Wrt},
                      ProjectCase{"WrtOfQX65F7185OnlyEndRecord", Model::QX65F7185, Spoilt::OnlyEndRecord, Project::Wrt},
                      ProjectCase{"WrtOfQX63F0698RecordLeftOut", Model::QX63F0698, Spoilt::RecordLeftOut, Project::Wrt},
                      ProjectCase{"WrtOfVZ62P53ByteLeftOut", Model::VZ62P53, Spoilt::ByteLeftOut, Project::Wrt},
                      ProjectCase{"EnwrtOfQX1151OnlyEndRecord", Model::QX1151, Spoilt::OnlyEndRecord, Project::Enwrt},
                      ProjectCase{"EnwrtOfQX65F7185Empty", Model::QX65F7185, Spoilt::Empty, Project::Enwrt},
                      ProjectCase{"EnwrtOfQX28F0559OnlyEndRecord", Model::QX28F0559, Spoilt::OnlyEndRecord,
                                  Project::Enwrt},
                      ProjectCase{"EnwrtOfQX63F0698ByteLeftOut", Model::QX63F0698, Spoilt::ByteLeftOut,
                                  Project::Enwrt},
                      ProjectCase{"WrtOfQX1151Missing", Model::QX1151, Spoilt::Missing, Project::Wrt},
                      ProjectCase{"WrtOfQX63F0698Folder", Model::QX63F0698, Spoilt::Folder, Project::Wrt},
                      ProjectCase{"EnwrtOfQX28F0559NamedPipe", Model::QX28F0559, Spoilt::NamedPipe, Project::Enwrt}),
    [](const ::testing::TestParamInfo<ProjectCase>& info) { return std::string(info.param.name); });

class ProjectOfAReadableChip : public ProjectPages, public ::testing::WithParamInterface<ProjectCase> {};

// Started on a chip whose parameter file gives no page (its download refused), a
// project of a chip whose file is whole clears that verdict: its download goes
// through to the answer.
TEST_P(ProjectOfAReadableChip, ClearsTheVerdictOfTheChipBefore) {
    const ProjectCase c = GetParam();
    const std::string project = program_project_of(c.model, c.kind);
    if (HasFatalFailure()) return;
    const std::vector<std::string> download_before = download();
    ASSERT_EQ(download_before.size(), 2u);
    const std::string unread = dir + "info/QX63F0678_20.S19";
    testing_support::write_file(unread, "S9030000FC\r\n");
    start_again_on(Model::QX63F0678);
    if (HasFatalFailure()) return;
    ASSERT_EQ(ws().unread_parameter_file, unread);

    EXPECT_EQ(open(c.kind, project), std::vector<std::string>{});
    EXPECT_EQ(ws().chip_message, model_name(c.model));
    EXPECT_EQ(ws().unread_parameter_file, "");
    EXPECT_EQ(download(), download_before);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, ProjectOfAReadableChip,
    ::testing::Values(ProjectCase{"WrtOfQX63F0696", Model::QX63F0696, Spoilt::Empty, Project::Wrt},
                      ProjectCase{"WrtOfQX28F0542", Model::QX28F0542, Spoilt::Empty, Project::Wrt},
                      ProjectCase{"WrtOfQX3088", Model::QX3088, Spoilt::Empty, Project::Wrt},
                      ProjectCase{"EnwrtOfQX63F0696", Model::QX63F0696, Spoilt::Empty, Project::Enwrt}),
    [](const ::testing::TestParamInfo<ProjectCase>& info) { return std::string(info.param.name); });

} // namespace
