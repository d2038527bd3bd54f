#pragma once

#include "platform/locale_text.h"
#include "records/record_fields.h"
#include "ui/numeric_input.h"
#include "ui/window_style.h"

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

    // The row of the record field `name`; a name outside the table is a
    // programming fault.
    const Row& row(std::string_view name) const {
        for (const Row& r : rows_) {
            if (r.field->name == name) return r;
        }
        throw std::logic_error("no numeric field " + std::string(name));
    }
    QLabel* label(std::string_view name) const { return row(name).label; }

    // The name of the row's field in messages: the label's text as it
    // stands (a window may change it, as the main window names the left
    // spacing of an edge beam the slab's overhang), or the whole caption
    // where the window draws a letter of it separately.
    static QString caption(const Row& r) {
        const std::string_view whole = r.field->caption;
        if (!r.field->label_text.empty()) return QString::fromUtf8(whole.data(), qsizetype(whole.size()));
        return r.label->text();
    }
    QLineEdit* edit(std::string_view name) const { return row(name).edit; }

    // Every edit shows its field in the general number form.
    void fill(const Record& record) const {
        for (const Row& r : rows_) r.edit->setText(format_general(record.*(r.field->member)));
    }

    // Every field the user can type takes the value its text evaluates to,
    // unchecked; a text that is no number leaves the field as it was. The
    // read-only fields are shown only, so the record stays their source.
    void gather(Record& record) const {
        for (const Row& r : rows_) {
            if (r.field->read_only) continue;
            if (const std::optional<double> value = field_value(r.edit->text())) record.*(r.field->member) = *value;
        }
    }

    // The checks in table order, each named by its label's caption; the
    // first refusal has shown its message and throws FieldRefused.
    void validate() const {
        for (const Row& r : rows_) {
            if (r.field->read_only) continue;
            double value = 0;
            if (r.field->check == NumberCheck::positive) {
                require_positive_field(caption(r), r.edit->text(), value);
            } else {
                require_non_negative_field(caption(r), r.edit->text(), value);
            }
        }
    }

private:
    std::vector<Row> rows_;
};

}  // namespace qv
