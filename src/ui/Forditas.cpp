#include "ui/Forditas.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

bool MagyarForditasBetolt(const QString& mappa) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    const QString hol = mappa.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : mappa;
    // The application owns it: it must outlive every dialog that looks its texts up.
    auto* t = new QTranslator(app);
    if (!t->load(QLocale(QLocale::Hungarian, QLocale::Hungary), QStringLiteral("qtbase"), QStringLiteral("_"),
                 hol)) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    return true;
}

} // namespace ui
