// The Qt backend of the file dialogs, driven as a user would.
#include "platform/filedialog/qt_filedialog.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <fstream>

namespace {

// Answers the next file dialog: picks the filter with the given index and the file.
void answer_next_dialog(int filter_index, const QString& file, QStringList* filters_seen, QString* proposed) {
    // singleShot with a zero delay runs the lambda on a later pass of the event loop. That pass
    // comes inside the modal loop of the next open or save call, so the answer must be armed
    // before that call. The pointers are captured by value and must outlive the dialog.
    QTimer::singleShot(0, [=] {
        // If the active modal widget is no QFileDialog, the lambda does nothing and the dialog
        // stays open.
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        *filters_seen = d->nameFilters();
        // Read before selectFile below, so it holds the name the dialog came up with.
        if (proposed) *proposed = d->selectedFiles().value(0);
        // filter_index counts from 1, as the dialog functions report it; value() yields an empty
        // string past the last filter.
        d->selectNameFilter(d->nameFilters().value(filter_index - 1));
        d->selectFile(file);
        QMetaObject::invokeMethod(d, "accept");
    });
}

TEST(QtFileDialog, ReturnsTheFileAndTheFilterIndex) {
    filedialog::QtFileDialog qt;
    filedialog::ScopedBackend guard(&qt);
    const std::string dir = testing_support::temp_dir();
    std::ofstream(dir + "a.s19") << "S9030000FC\r\n";

    QStringList filters;
    answer_next_dialog(1, QString::fromStdString(dir + "a.s19"), &filters, nullptr);
    auto open = filedialog::open("烧录文件(*.S19;*.WRT)|*.S19;*.WRT");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->file_name, dir + "a.s19");
    EXPECT_EQ(open->filter_index, 1);
    ASSERT_EQ(filters.size(), 1);
    // The one pair of the filter text becomes one name filter: the description, then each pattern
    // followed by its lower-case form, space-separated in parentheses, so *.S19;*.WRT gives *.S19
    // *.s19 *.WRT *.wrt.
    EXPECT_EQ(filters[0], QString::fromUtf8("烧录文件(*.S19;*.WRT) (*.S19 *.s19 *.WRT *.wrt)"));

    QString proposed;
    answer_next_dialog(2, QString::fromStdString(dir + "b"), &filters, &proposed);
    auto save = filedialog::save("hex文件|*.hex|bin文件|*.bin", dir + "a");
    ASSERT_TRUE(save);
    // The file is returned as chosen, with no suffix from the second filter added.
    EXPECT_EQ(save->file_name, dir + "b");
    EXPECT_EQ(save->filter_index, 2);
    // The name passed to save is the dialog's first selected file when it opens.
    EXPECT_EQ(proposed.toStdString(), dir + "a");
}

TEST(QtFileDialog, CancelGivesNothing) {
    filedialog::QtFileDialog qt;
    filedialog::ScopedBackend guard(&qt);
    QTimer::singleShot(0, [] {
        // reject is the user's cancel, and open then returns an empty optional.
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    EXPECT_FALSE(filedialog::open("x|*.x"));
}

} // namespace
