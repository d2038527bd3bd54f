#pragma once

#include "records/records.h"
#include "ui/property_dialog.h"

namespace qv {

class TStudDefinitionForm final : public PropertyDialog {
    Q_OBJECT

public:
    explicit TStudDefinitionForm(QWidget* parent = nullptr);

    void fill_controls() override;
    void gather_controls() override;
    void validate_controls() override;
    QString get_summary() const override;

    // The per-corrugation check boxes are offered under SP266 only.
    void set_code_sp266();
    void set_code_sp35();
    // The beam span (mm) the stud layout picture is drawn for; the main
    // window hands it over before each showing.
    void set_beam_span(double span);

    StudRecord& record() { return record_; }
    const StudRecord& record() const { return record_; }

private:
    StudRecord record_;
};

}  // namespace qv
