#include "platform/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qv {
namespace {

// Qt asks for the type names of its file lists ("Folder", "Drive", …) under a
// context that its Russian catalogue does not know yet; the catalogue holds
// the same texts under the file dialog's context.
class RenamedContexts final : public QTranslator {
public:
    RenamedContexts(const QTranslator& catalogue, QObject* parent) : QTranslator(parent), catalogue_(catalogue) {}

    QString translate(const char* context, const char* source_text, const char*, int n) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return QString();
        return catalogue_.translate("QFileDialog", source_text, nullptr, n);
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator& catalogue_;
};

}  // namespace

void use_russian_qt_texts() {
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QCoreApplication* application = QCoreApplication::instance();
    auto* catalogue = new QTranslator(application);
    if (catalogue->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(catalogue);
        QCoreApplication::installTranslator(new RenamedContexts(*catalogue, application));
    } else {
        delete catalogue;
    }
    QLocale::setDefault(russian);
}

}  // namespace qv
