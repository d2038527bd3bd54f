#pragma once

#include "records/records.h"
#include "ui/property_dialog.h"

namespace qv {

class TConcreteDefinitionForm final : public PropertyDialog {
    Q_OBJECT

public:
    explicit TConcreteDefinitionForm(QWidget* parent = nullptr);

    void fill_controls() override;
    void gather_controls() override;
    void validate_controls() override;
    QString get_summary() const override;

    // The class list and the shown values of one design code; the first
    // class of the code's table is selected (not yet stored).
    void set_code_sp266();
    void set_code_sp35();

    ConcreteRecord& record() { return record_; }
    const ConcreteRecord& record() const { return record_; }

private:
    ConcreteRecord record_;
};

}  // namespace qv
