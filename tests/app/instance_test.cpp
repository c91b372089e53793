// One run per program folder.
#include "app/instance_lock.h"
#include "tests/support/test_support.h"

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(InstanceLock, SecondClaimOfAFolderIsRefusedUntilTheFirstEnds) {
    const std::string folder = testing_support::temp_dir();
    const std::string other = testing_support::temp_dir();
    {
        InstanceLock first(folder);
        EXPECT_FALSE(first.taken());
        InstanceLock second(folder);
        EXPECT_TRUE(second.taken());
        InstanceLock elsewhere(other);  // another program folder runs on its own
        EXPECT_FALSE(elsewhere.taken());

        // Another process sees the claim too.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            InstanceLock in_child(folder);
            ::_exit(in_child.taken() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    InstanceLock again(folder);
    EXPECT_FALSE(again.taken());
    // The claim leaves nothing in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(InstanceLock, FolderThatCannotBeOpenedIsNotRefused) {
    InstanceLock none(testing_support::temp_dir() + "missing");
    EXPECT_FALSE(none.taken());
}

} // namespace
