#pragma once
// Programming target of the flash dialogs: which memories a download writes. The
// choice lives in the dialog's target slot, in the working state's download
// targets (set_download_targets) and in the program-target byte (special
// configuration area +6); show sets the targets from the slot, OK writes all three.
#include "dialogs/frame/bindings.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;

namespace optdlg {

// Address of the program-target byte.
int target_byte_address();

// The list MTP_MODE: item 0 flash only ("1"), 1 EEPROM only ("2"), 2 both ("3").
class TargetList : public Field {
public:
    enum class Rule {
        WholeText,       // slot "3" / "2" / anything else
        FirstCharacter,  // first character '1' / '2' / '3' (TfrmCfgQX63F0526)
    };
    TargetList(SlotRef slot, QComboBox* list, Rule rule = Rule::WholeText);
    void show() override;
    void encode(EncodeContext& ctx) override;
private:
    SlotRef slot_;
    QComboBox* list_;
    Rule rule_;
};

// The invisible PDO list of TFrmCfgQX63F0696: slot "2" shows "NO"; OK with "NO"
// clears bit 2 of the program-target byte. Runs after the TargetList.
class PdoField : public Field {
public:
    PdoField(SlotRef slot, QComboBox* list);
    void show() override;
    void encode(EncodeContext& ctx) override;
private:
    SlotRef slot_;
    QComboBox* list_;
};

// The three boxes of the boot-loader dialogs, one slot each ("1" write, "2" not),
// with the boot-loader size rule checked after every option byte is built.
class TargetBoxes : public Field {
public:
    TargetBoxes(QCheckBox* flash, QCheckBox* eeprom, QCheckBox* boot, QAbstractButton* blsize0);
    void show() override;
    void encode(EncodeContext& ctx) override;
    void after_encode(EncodeContext& ctx) override;
private:
    DownloadTargets ticked() const;
    QCheckBox* boxes_[3];
    QAbstractButton* blsize0_;
};

inline constexpr const char* kBootSizeNote = "注意：当BootLoader选择0K时，烧写模式勾选BootLoader无效。";

} // namespace optdlg
