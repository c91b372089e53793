// The "update unfinished" flag against the replies that receive_ack reads: only
// a reply in the frame of the programmer's firmware says that the firmware runs
// again; a reply in the boot loader's frame, or none, leaves the update unfinished.
#include "sim/bootloader_hid.h"
#include "tests/link/link_fixture.h"

namespace {

enum class Reply { BootLoaderFrame, FirmwareFrame, None };

struct Case {
    const char* name;
    Reply reply;
    bool unfinished_after;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class UpdateUnfinishedFlag : public LinkTest, public ::testing::WithParamInterface<Case> {};

TEST_P(UpdateUnfinishedFlag, FollowsTheFrameOfTheReply) {
    const Case& c = GetParam();
    auto p = start_with_programmer();
    ScopedReceiveTimeout timeout(50);
    if (c.reply == Reply::BootLoaderFrame) p->set_mode(std::make_shared<sim::BootLoaderMode>(std::make_shared<sim::BootLoader>()));
    if (c.reply == Reply::None) p->faults.no_answer = true;
    hid_link().update_unfinished = true;

    send_command(1, 0, 0xE1);  // the link query
    receive_ack();

    switch (c.reply) {
    case Reply::BootLoaderFrame: ASSERT_EQ(ws().header, 0x69); break;
    case Reply::FirmwareFrame: ASSERT_EQ(ws().header, kFrameHeader); break;
    case Reply::None: ASSERT_FALSE(ws().WriteorRead_ERR_Flag); break;
    }
    EXPECT_EQ(hid_link().update_unfinished, c.unfinished_after);
    // What a command says when it then finds no programmer.
    EXPECT_EQ(no_programmer_text() != kCommError2, c.unfinished_after);
}

INSTANTIATE_TEST_SUITE_P(Replies, UpdateUnfinishedFlag,
                         ::testing::Values(Case{"BootLoaderFrameLeavesItSet", Reply::BootLoaderFrame, true},
                                           Case{"FirmwareFrameClearsIt", Reply::FirmwareFrame, false},
                                           Case{"NoReplyLeavesItSet", Reply::None, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
