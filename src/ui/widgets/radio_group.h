#pragma once

#include <QGroupBox>
#include <QString>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QRadioButton;

// A framed group of radio buttons laid out in columns, one of which (or none)
// is selected. Like the input controls it stands beside, it reports every
// change of the selection, whether the user clicked or the program set it.

namespace qv {

class RadioGroup final : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent = nullptr);

    // The selected item, -1 when none is.
    int item_index() const;
    // Selects an item (-1: none); emits clicked() when the selection changes.
    void set_item_index(int index);

    int item_count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* button(int index) const;

signals:
    // The selection changed to `index`.
    void clicked(int index);

private:
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
};

}  // namespace qv
