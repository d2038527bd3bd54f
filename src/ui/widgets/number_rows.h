#pragma once

#include "platform/locale_text.h"
#include "records/record_fields.h"
#include "ui/widgets/numeric_input.h"
#include "ui/widgets/window_style.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The numeric rows of a window built from the record's field table: one label
// (its caption names the field in every message) and one edit per field, and
// the fill, gather and check of all of them, so that no field can be shown
// and forgotten in the checks or the other way round.

namespace qv {

template <class Record>
class NumberRows {
public:
    struct Row {
        const NumberField<Record>* field;
        QLabel* label;
        QLineEdit* edit;
    };

    // Creates the label and the edit of every field, named after the table;
    // the owner places them in its layouts.
    NumberRows(std::span<const NumberField<Record>> fields, QWidget* parent) {
        rows_.reserve(fields.size());
        for (const NumberField<Record>& field : fields) {
            const std::string_view text = field.label_text.empty() ? field.caption : field.label_text;
            auto* label = new QLabel(QString::fromUtf8(text.data(), qsizetype(text.size())), parent);
            label->setObjectName(QString::fromUtf8(field.label.data(), qsizetype(field.label.size())));
            auto* edit = new QLineEdit(parent);
            edit->setObjectName(QString::fromUtf8(field.control.data(), qsizetype(field.control.size())));
            if (field.read_only) make_read_only(*edit);
            label->setBuddy(edit);
            rows_.push_back({&field, label, edit});
        }
    }

    const std::vector<Row>& rows() const { return rows_; }

    // The row of the record field `member`; a member outside the table is a
    // programming fault.
    const Row& row(double Record::*member) const {
        for (const Row& r : rows_) {
            if (r.field->member == member) return r;
        }
        throw std::logic_error("no numeric row for this member");
    }
    QLabel* label(double Record::*member) const { return row(member).label; }
    QLineEdit* edit(double Record::*member) const { return row(member).edit; }

    // The name of the row's field in messages: the label's text as it
    // stands (a window may change it, as the main window names the left
    // spacing of an edge beam the slab's overhang), or the whole caption
    // where the window draws a letter of it separately.
    static QString caption(const Row& r) {
        const std::string_view whole = r.field->caption;
        if (!r.field->label_text.empty()) return QString::fromUtf8(whole.data(), qsizetype(whole.size()));
        return r.label->text();
    }

    // Every edit shows its field in the general number form.
    void fill(const Record& record) const {
        for (const Row& r : rows_) r.edit->setText(format_general(record.*(r.field->member)));
    }

    // The row's field takes the value its text evaluates to, which must lie
    // in the field's range: a refusal, named by the row's caption, shows its
    // message and throws FieldRefused (the field then holds the refused
    // value). A read-only field is shown only, so the record stays its
    // source.
    void read_row(const Row& r, Record& record) const {
        if (r.field->read_only) return;
        require_field(r.field->check, caption(r), r.edit->text(), record.*(r.field->member));
    }

    // True when every row that is read holds a number in its field's range;
    // nothing is said.
    bool all_accepted() const {
        for (const Row& r : rows_) {
            if (r.field->read_only) continue;
            const std::optional<double> value = field_value(r.edit->text());
            if (!value || !number_accepted(r.field->check, *value)) return false;
        }
        return true;
    }

    // read_row of every row in table order.
    void read(Record& record) const {
        for (const Row& r : rows_) read_row(r, record);
    }

private:
    std::vector<Row> rows_;
};

}  // namespace qv
