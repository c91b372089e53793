#pragma once
// Chip selection driven as a user does it, for the dialog tests: the selection
// dialog opened while another model is selected, the model's node clicked in its
// tree; pressing the selection's OK (BitBtn1) then opens the model's option dialog,
// which the test scripts with on_modal beforehand.
#include "catalogue/UnitCatalogue.h"
#include "catalogue/gui/UnitDevSel.h"
#include "tests/dialogs/dialog_fixture.h"

#include <QPushButton>
#include <QTreeWidget>

namespace dialog_testing {

class SelectionTest : public DialogTest {
protected:
    void TearDown() override {
        delete frmDevSel;
        frmDevSel = nullptr;
        DialogTest::TearDown();
    }
    // Opens the chip selection (from QX63P0688) and clicks the model's node; false,
    // with the failure recorded, when that cannot be done.
    bool pick_chip(Model m) {
        testing_support::select_model(Model::QX63P0688);
        open_chip_selection();
        if (!frmDevSel || !QTest::qWaitForWindowExposed(frmDevSel)) {
            ADD_FAILURE() << "the chip selection did not come up";
            return false;
        }
        const int node = catalogue::node_of_chip(std::string(model_name(m)));
        if (node < 0) {
            ADD_FAILURE() << "no node for " << model_name(m);
            return false;
        }
        QTreeWidgetItem* item = frmDevSel->node(node);
        if (item->parent()) item->parent()->setExpanded(true);
        frmDevSel->TreeView1->scrollToItem(item);
        QTest::mouseClick(frmDevSel->TreeView1->viewport(), Qt::LeftButton, {},
                          frmDevSel->TreeView1->visualItemRect(item).center());
        return true;
    }
};

} // namespace dialog_testing
