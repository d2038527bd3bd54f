/*
 * Declares the reinforcement dialog, a PropertyDialog holding one RebarRecord. The main window
 * reads and replaces that record through record(), for example when a project is loaded.
 */
#pragma once

#include "records/records.h"
#include "ui/property_dialog.h"

namespace qv {

class TRebarDefinitionForm final : public PropertyDialog {
    Q_OBJECT

public:
    explicit TRebarDefinitionForm(QWidget* parent = nullptr);

    void fill_controls() override;
    void gather_controls() override;
    void validate_controls() override;
    QString get_summary() const override;

    RebarRecord& record() { return record_; }
    const RebarRecord& record() const { return record_; }

private:
    RebarRecord record_;
};

}  // namespace qv
