/*
 * Declares the steel section dialog, a property dialog that owns its SteelSectionRecord for its
 * whole life; callers read and change the record through record().
 */
#pragma once

#include "records/records.h"
#include "ui/property_dialog.h"

namespace qv {

class TSteelSectionForm final : public PropertyDialog {
    Q_OBJECT

public:
    explicit TSteelSectionForm(QWidget* parent = nullptr);

    void fill_controls() override;
    void gather_controls() override;
    void validate_controls() override;
    QString get_summary() const override;

    SteelSectionRecord& record() { return record_; }
    const SteelSectionRecord& record() const { return record_; }

private:
    SteelSectionRecord record_;
};

}  // namespace qv
