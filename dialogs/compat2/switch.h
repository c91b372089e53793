#pragma once
// The compatibility-switch dialogs (four layouts, SwitchLayout, for five dialogs of
// this folder): numbered lock and page slots, item lists that write "n" for their n-th
// entry, and, in the first three layouts, the compatibility boxes that switch the chip into the
// mode of an older model and show that mode's controls.
#include "dialogs/compat2/compat2.h"

#include <QCheckBox>
#include <QLabel>
#include <functional>
#include <memory>

namespace optdlg {

// A field encoded only while a condition holds; show always runs.
class WhenField : public Field {
public:
    WhenField(std::function<bool()> when, std::unique_ptr<Field> field)
        : when_(std::move(when)), field_(std::move(field)) {}
    void show() override { field_->show(); }
    void show_stored() override { field_->show_stored(); }
    void encode(EncodeContext& ctx) override {
        if (when_()) field_->encode(ctx);
    }
private:
    std::function<bool()> when_;
    std::unique_ptr<Field> field_;
};

// The switch form with the first and third compatibility boxes, with all three, without
// compatibility modes (page, oscillator, CPU clock), or with drive strengths and internal
// clock modes (its boxes hidden).
enum class SwitchLayout { TwoBoxes, ThreeBoxes, NoBoxes, DriveModes };

class SwitchDialog : public Compat2Dialog {
public:
    SwitchDialog(const char* class_name, Model model, SwitchLayout kind);

    // The mode the boxes choose: 0 own, 1 to 3 that of Checkbox_7575, Checkbox_7505,
    // Checkbox_7545 (each box names its older model).
    int mode() const;

    QComboBox *VLVRS = nullptr, *WDTT = nullptr, *HIRCFS = nullptr, *HIRCDS = nullptr, *OSCM = nullptr,
              *OSCM_7575 = nullptr, *OSCM_7545 = nullptr, *Page = nullptr, *PAGE = nullptr, *DRVS0 = nullptr,
              *DRVS1 = nullptr;
    QCheckBox *Checkbox_7575 = nullptr, *Checkbox_7505 = nullptr, *Checkbox_7545 = nullptr;
    QRadioButton *FCPUS_0 = nullptr, *FCPUS_1 = nullptr;
    QRadioButton *MCUSEL_0 = nullptr, *MCUSEL_1 = nullptr, *MCUSEL_00 = nullptr, *MCUSEL_01 = nullptr;

    // The click handlers of the compatibility boxes.
    void compatibilityClick(QCheckBox* box);

protected:
    void show_extra() override;
    void checks(Checks& c) override;

private:
    void build_switch(Model model);
    void build_7358();
    void build_7685();
    // A list field whose entry n writes "n" and the bits of rows[n-1]; no entry writes nothing.
    Field& numbered(SlotRef slot, QComboBox* box, std::vector<BitsList> rows, std::function<bool()> when = {});
    // A radio pair: "1" and value 0 for the first radio, "2" and 1 for the second.
    Field& pair12(SlotRef slot, std::pair<QRadioButton*, QRadioButton*> r, int byte, int bit_no,
                  std::function<bool()> when = {});
    void apply_mode();
    void check_switch(Checks& c);
    void check_7358(Checks& c);
    void check_7685(Checks& c);

    SwitchLayout kind_;
    std::vector<QCheckBox*> boxes_;
    std::vector<std::vector<QWidget*>> sets_;  // per mode
};

} // namespace optdlg
