#pragma once

// Qt's own texts in the program's language.

namespace qv {

// Makes Qt's own texts (file dialogs, standard buttons) Russian whatever the
// system's language: Qt's Russian catalogue where it is installed, including
// the texts it still files under their earlier names, and Russian as the
// default locale, so that the descriptions of file types come in Russian too.
// Numbers the user reads and types keep following the user's locale settings
// (locale_text). Call once, after the application object is made and before
// other threads start.
void use_russian_qt_texts();

}  // namespace qv
