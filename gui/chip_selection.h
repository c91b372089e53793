#pragma once
// Chip selection dialog TfrmDevSel: the catalogue tree beside the package picture;
// OK applies the chosen model to the whole working state and opens its option dialog.
#include "platform/widgets/local_dialog.h"
#include <QString>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmDevSel : public widgets::LocalDialog {
    Q_OBJECT
public:
    explicit TfrmDevSel(QWidget* parent = nullptr);

    QLabel* StaticText1;
    QTreeWidget* TreeView1;
    QLabel* ImageSocket;
    QPushButton* BitBtn1;  // 确定
    QPushButton* BitBtn2;  // 取消

    void FormShow();
    void TreeView1Onchange();
    void Display();
    void TreeView1DblClick();
    void BitBtn1Click();
    void SelOk();
    void BitBtn2Click();

    // Tree node by absolute index, and the index of the selected node (-1: none).
    QTreeWidgetItem* node(int index) const;
    int selectedNode() const;
    void selectNode(int index);
    // Full path of the picture that Display loaded last (empty before the first).
    QString picturePath() const { return picture_; }

    // Leaving the dialog only through OK or Cancel.
    void reject() override {}

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::vector<QTreeWidgetItem*> nodes_;
    QString picture_;
    bool shown_ = false;
};
extern TfrmDevSel* frmDevSel;

// Opening the chip selection dialog (btnDevSel): create, store in frmDevSel, show
// without waiting, main window disabled. The file names stay with their images:
// only OK, which makes a fresh program and EEPROM image, says no file is open.
void open_chip_selection();
