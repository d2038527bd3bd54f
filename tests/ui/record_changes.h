#pragma once

// Sets fields of a property dialog's record the way the program does: the
// whole record is replaced, and the store announced.

namespace qv::testing {

template <class Dialog, class Change>
void change_record(Dialog& dialog, Change change) {
    auto values = dialog.record();
    change(values);
    dialog.replace_record(values);
}

}  // namespace qv::testing
