/*
 * Declares the steel grade dialog, a property dialog that owns its SteelRecord for its whole life;
 * callers read and change the record through record().
 */
#pragma once

#include "records/records.h"
#include "ui/property_dialog.h"

namespace qv {

class TDefineSteelForm final : public PropertyDialog {
    Q_OBJECT

public:
    explicit TDefineSteelForm(QWidget* parent = nullptr);

    void fill_controls() override;
    void gather_controls() override;
    void validate_controls() override;
    QString get_summary() const override;

    SteelRecord& record() { return record_; }
    const SteelRecord& record() const { return record_; }

private:
    SteelRecord record_;
};

}  // namespace qv
