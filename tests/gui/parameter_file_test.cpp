// A chip's parameter file that gives no parameter page: reported at start-up and at
// chip selection, and no blank page goes to the programmer.
#include "tests/gui/download_targets_fixture.h"

#include <sys/stat.h>

using namespace gui_testing;
using namespace model_groups;
using testing_support::named;

namespace {

// What a chip's parameter file may hold instead of its pages.
enum class Spoilt { Empty, RandomBytes, OnlyEndRecord, Missing, Folder, NamedPipe, BadChecksum };
enum class Road { StartUp, ChipSelection };
struct ParameterCase {
    const char* name;
    Spoilt how;
    Road road;
};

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
    }
}

class UnreadParameterFile : public DownloadTargets, public ::testing::WithParamInterface<ParameterCase> {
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
                      ParameterCase{"EmptyAtChipSelection", Spoilt::Empty, Road::ChipSelection},
                      ParameterCase{"RandomBytesAtChipSelection", Spoilt::RandomBytes, Road::ChipSelection},
                      ParameterCase{"OnlyEndRecordAtChipSelection", Spoilt::OnlyEndRecord, Road::ChipSelection},
                      ParameterCase{"MissingAtChipSelection", Spoilt::Missing, Road::ChipSelection},
                      ParameterCase{"FolderAtChipSelection", Spoilt::Folder, Road::ChipSelection},
                      ParameterCase{"NamedPipeAtChipSelection", Spoilt::NamedPipe, Road::ChipSelection},
                      ParameterCase{"BadChecksumAtChipSelection", Spoilt::BadChecksum, Road::ChipSelection}),
    [](const ::testing::TestParamInfo<ParameterCase>& info) { return std::string(info.param.name); });

} // namespace
